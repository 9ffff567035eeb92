/*
 * Cuts a result text into printed pages and names the document for the print dialog. PaginateTable
 * splits the text with TextLines, puts the first three lines on each page and adds the footers
 * last, once the page count is known.
 */
#include "model/table/table_pages.h"

#include <algorithm>

#include <QCoreApplication>

namespace vestrel {

namespace {

constexpr qsizetype HeadingLines = 3;

}  // namespace

QStringList TextLines(const QString& text) {
    QStringList lines =
        QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(u'\n');
    // A final line break leaves an empty last piece, which is not a line of the table.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

std::vector<TablePage> PaginateTable(const QString& text, int linesPerPage) {
    const QStringList lines = TextLines(text);
    const QStringList heading = lines.mid(0, HeadingLines);
    const QStringList body = lines.mid(HeadingLines);
    // With 12 lines a page and a heading of three, nine table lines fit. The floor of 1 keeps the
    // loop below advancing.
    const qsizetype perPage = std::max<qsizetype>(1, linesPerPage - heading.size());
    std::vector<TablePage> pages;
    qsizetype at = 0;
    // Runs once even without table lines, so a heading alone still makes a page.
    do {
        pages.push_back({heading + body.mid(at, perPage), QString()});
        at += perPage;
    } while (at < body.size());
    for (std::size_t i = 0; i < pages.size(); ++i)
        pages[i].footer = QCoreApplication::translate("vestrel::TablePages", "Страница %1 из %2")
                              .arg(i + 1)
                              .arg(pages.size());
    return pages;
}

QString PrintDocumentName(const QString& name) {
    if (name.isEmpty())
        return QCoreApplication::translate("vestrel::TablePages", "Лунные дни");
    QString safe = name;
    for (QChar& c : safe)
        if (c.unicode() < 0x20 || QStringView(u"\\/:*?\"<>|").contains(c))
            c = u'_';
    return QCoreApplication::translate("vestrel::TablePages", "Лунные дни — %1").arg(safe);
}

}  // namespace vestrel
