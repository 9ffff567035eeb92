// The result text on paper and in PDF: A4, a monospaced font sized so the
// widest line fits, the heading on every page and a page number under it.
#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

class QPagedPaintDevice;
class QWidget;

namespace vestrel {

// Paints every page of `text` (the result window's text) on `device`.
// False when the device cannot be painted on.
bool PaintTablePages(QPagedPaintDevice& device, const QString& text);

// The pages as a PDF document, for a file written whole; nothing when they
// cannot be painted.
std::optional<QByteArray> TablePdf(const QString& text, const QString& title);

// The print preview, from which the user prints.
void PrintTableWithPreview(QWidget* parent, const QString& text, const QString& title);

// A4 with 15 mm margins, for printers and PDF writers alike.
void SetTablePageLayout(QPagedPaintDevice& device);

}  // namespace vestrel
