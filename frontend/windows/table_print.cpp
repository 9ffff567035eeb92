/*
 * Lays the result text out on A4 pages, with one painting routine for both paper and PDF.
 * PaintTablePages measures the text in the device's own units, picks the font size, lets
 * PaginateTable split the lines and draws page after page. TablePdf runs it on a PDF writer over a
 * memory buffer, PrintTableWithPreview on the printer that the preview hands over. The page layout
 * has to be set before painting, because the page size is read from the device.
 */
#include "table_print.h"

#include <QCoreApplication>
#include <algorithm>

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "model/table/table_pages.h"

namespace vestrel {

namespace {

constexpr qreal LargestPoints = 10.0;

QFont TableFont(qreal points) {
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSizeF(points);
    return font;
}

}  // namespace

void SetTablePageLayout(QPagedPaintDevice& device) {
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
}

bool PaintTablePages(QPagedPaintDevice& device, const QString& text) {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const QRectF page(QPointF(0, 0), QSizeF(device.width(), device.height()));

    // Starting at 1 keeps the sample measured below from being an empty string when the text has
    // no characters.
    qsizetype widest = 1;
    for (const QString& line : TextLines(text))
        widest = std::max(widest, line.size());
    QFont font = TableFont(LargestPoints);
    const qreal width = QFontMetricsF(font, &device).horizontalAdvance(QString(widest, u'M'));
    if (width > page.width())
        font = TableFont(LargestPoints * page.width() / width);
    painter.setFont(font);
    const QFontMetricsF metrics(font, &device);
    // A page 60.5 steps high takes int(60.5) - 2 = 58 table lines; the maximum below keeps one
    // line even on a tiny page.
    const qreal step = metrics.lineSpacing();
    // Two lines below the table: a gap and the page number.
    const int linesPerPage = std::max(1, int(page.height() / step) - 2);

    const std::vector<TablePage> pages = PaginateTable(text, linesPerPage);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // The device starts out on its first page, so a new one is asked for from the second on.
        if (i > 0 && !device.newPage())
            return false;
        // drawText with a point places the baseline there, hence the first line lies one ascent
        // below the top edge.
        qreal y = metrics.ascent();
        for (const QString& line : pages[i].lines) {
            painter.drawText(QPointF(0, y), line);
            y += step;
        }
        painter.drawText(QRectF(0, page.height() - step, page.width(), step),
                         Qt::AlignHCenter | Qt::AlignBottom, pages[i].footer);
    }
    return painter.end();
}

std::optional<QByteArray> TablePdf(const QString& text, const QString& title) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    bool painted = false;
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Vestrel"));
        writer.setResolution(300);
        SetTablePageLayout(writer);
        painted = PaintTablePages(writer, text);
    }  // the writer finishes the document when it goes
    if (!painted)
        return std::nullopt;
    return buffer.data();
}

void PrintTableWithPreview(QWidget* parent, const QString& text, const QString& title) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(title);
    SetTablePageLayout(printer);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setObjectName(QStringLiteral("PrintPreview"));
    preview.setWindowTitle(QCoreApplication::translate("vestrel::TablePrint", "Печать результата"));
    // The preview asks for painting again when its settings change, and the pages are then laid
    // out anew. Holding the text by reference works because exec() returns after the preview has
    // closed.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&text](QPrinter* target) { PaintTablePages(*target, text); });
    preview.exec();
}

}  // namespace vestrel
