// Cutting the shown result text into printed pages.
#include "model/table/table_pages.h"

#include <gtest/gtest.h>

#include "testing/model_support.h"

namespace vestrel {

namespace {

// With 0 rows this is the bare three-line heading, which the tests use as the expected top of a
// page.
QString Table(int rows) {
    QString text = QStringLiteral("  Name\r\n  Place\r\n..Date..Time\r\n");
    for (int i = 1; i <= rows; ++i)
        text += QStringLiteral("..row.%1\r\n").arg(i);
    return text;
}

TEST(TablePages, HeadingOnEveryPageAndEveryLineOnce) {
    // 47 rows just fill a page of 50 beside the heading, and the 48th opens a second one. Sizes 2
    // and 0 leave no room, so 5 rows take 5 pages.
    const struct {
        int rows, linesPerPage;
        std::size_t pages;
    } cases[] = {{0, 50, 1},   {1, 50, 1}, {47, 50, 1}, {48, 50, 2},
                 {120, 50, 3}, {5, 2, 5},  {5, 0, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.rows << " rows, " << c.linesPerPage << " lines a page");
        const std::vector<TablePage> pages = PaginateTable(Table(c.rows), c.linesPerPage);
        ASSERT_EQ(pages.size(), c.pages);
        QStringList body;
        for (std::size_t i = 0; i < pages.size(); ++i) {
            const QStringList& lines = pages[i].lines;
            ASSERT_GE(lines.size(), 3);
            EXPECT_EQ(lines.mid(0, 3), TextLines(Table(0)));
            // Four is the smallest full page: three heading lines and one row.
            EXPECT_LE(lines.size(), std::max(c.linesPerPage, 4));
            EXPECT_EQ(pages[i].footer,
                      QStringLiteral("Страница %1 из %2").arg(i + 1).arg(pages.size()));
            body += lines.mid(3);
        }
        // Joined in page order, the slices must equal the original rows, so a lost, repeated or
        // misplaced line fails.
        EXPECT_EQ(body, TextLines(Table(c.rows)).mid(3));
    }
}

TEST(TablePages, ShortTextsAndLineEnds) {
    EXPECT_EQ(TextLines(QStringLiteral("a\r\nb\nc")),
              (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    // A one-line message is shorter than the heading, so it is taken as heading and printed on a
    // single page.
    const std::vector<TablePage> one =
        PaginateTable(QStringLiteral("ОШИБКА при чтении файла temp.out"), 60);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].lines, QStringList{QStringLiteral("ОШИБКА при чтении файла temp.out")});
    // Empty text has no lines at all, yet gives one page.
    EXPECT_EQ(PaginateTable(QString(), 60).size(), 1u);
}

}  // namespace

}  // namespace vestrel
