/*
 * Checks the cleaning of field text in two ways: as an edit, where the place of the cursor decides
 * what is cut, and as a whole value. The edit cases run through one loop that compares text and
 * cursor and then confirms that no forbidden character is left.
 */
#include "model/text/field_text.h"

#include <gtest/gtest.h>

#include "testing/model_support.h"

namespace vestrel {

namespace {

TEST(FieldText, AnInsertionKeepsItsFirstLineAndTheTextAroundIt) {
    struct Case {
        const char* what;
        QString text;  // after the insertion
        int cursor;    // after the inserted piece
        QString cleaned;
        int cleanedCursor;
    };
    // In "Bo\r\nsecond" the cursor at 10 is the end of the text, so positions 2 to 9 go. In the
    // zero byte case the NUL at 2 stands before the cursor, which moves from 3 to 2; the Ctrl+Z at
    // 1 does not stand before a cursor at 1, which stays.
    const Case cases[] = {
        {"plain", QStringLiteral("Bob"), 2, QStringLiteral("Bob"), 2},
        {"paste of two lines at the end", QStringLiteral("Bo\r\nsecond"), 10, QStringLiteral("Bo"),
         2},
        {"paste in the middle", QStringLiteral("Xab\ncdY"), 6, QStringLiteral("XabY"), 3},
        {"paste ending in a line break", QStringLiteral("Xab\r\nY"), 5, QStringLiteral("XabY"), 3},
        {"three lines", QStringLiteral("a\rb\nc"), 5, QStringLiteral("a"), 1},
        {"a lone break", QStringLiteral("\n"), 1, QString(), 0},
        {"zero byte", QStringLiteral("Bo") + QChar(u'\0') + QStringLiteral("b"), 3,
         QStringLiteral("Bob"), 2},
        {"Ctrl+Z after the cursor", QStringLiteral("1\x1A"), 1, QStringLiteral("1"), 1},
        {"text set whole", QStringLiteral("a\nb"), 0, QStringLiteral("a"), 0},
    };
    // The case's name goes into each message, since the loop's checks share their line numbers.
    for (const Case& c : cases) {
        QString text = c.text;
        int cursor = c.cursor;
        CleanFieldInput(text, cursor);
        EXPECT_EQ(text, c.cleaned) << c.what;
        EXPECT_EQ(cursor, c.cleanedCursor) << c.what;
        EXPECT_FALSE(HoldsForbiddenFieldChar(text)) << c.what;
    }
}

TEST(FieldText, AWholeValueKeepsItsFirstLineWithoutZeroBytesOrCtrlZ) {
    // The second line must vanish whole: joined to the first or left on its own, it would change
    // what is read from the file.
    EXPECT_EQ(CleanFieldText(QStringLiteral("Москва\r\ndate=1")), QStringLiteral("Москва"));
    EXPECT_EQ(CleanFieldText(QStringLiteral("1\x1A")), QStringLiteral("1"));
    // Spaces at both ends stay: cleaning does not trim.
    EXPECT_EQ(CleanFieldText(QStringLiteral(" 55 45 ")), QStringLiteral(" 55 45 "));
    EXPECT_TRUE(HoldsForbiddenFieldChar(QStringLiteral("a") + QChar(u'\0')));
    // A tab is a control character too, but not a forbidden one.
    EXPECT_FALSE(HoldsForbiddenFieldChar(QStringLiteral("a\tb")));
}

}  // namespace

}  // namespace vestrel
