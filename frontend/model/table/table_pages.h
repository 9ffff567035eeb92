// The result text cut into printed pages: the heading (the two lines about
// the person and the place and the column titles) on every page, then as many
// table lines as fit, and a page number under them.
#pragma once

#include <vector>

#include <QString>
#include <QStringList>

namespace vestrel {

struct TablePage {
    QStringList lines;  // heading first
    QString footer;     // "Страница 2 из 5", in the interface's language
};

// The shown text's lines; line ends CR LF or LF. A page takes linesPerPage
// lines besides its footer, and at least one table line whatever the size.
std::vector<TablePage> PaginateTable(const QString& text, int linesPerPage);

QStringList TextLines(const QString& text);

// The printed document's name, which print dialogs offer as the file's:
// "Лунные дни — Пример", in the interface's language, with nothing that a
// file name on Windows cannot hold (such characters of the name become "_").
QString PrintDocumentName(const QString& name);

}  // namespace vestrel
