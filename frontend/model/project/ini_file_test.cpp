/*
 * Checks the INI layer from outside, through its four public functions, mostly with tables of
 * cases that are run in one loop. Reading tests parse a text and look up one key; writing tests
 * compare the whole resulting text, so a change to any other byte fails too. The last test joins
 * both directions by writing several keys in a row, writing them again and reading them back.
 */
#include "model/project/ini_file.h"

#include <gtest/gtest.h>

#include "testing/model_support.h"

namespace vestrel {

namespace {

// Parses anew for each lookup, so no case depends on another.
std::optional<QByteArray> Read(const QByteArray& text, const QByteArray& section,
                               const QByteArray& key) {
    return FindIniValue(ParseIniText(text), section, key);
}

// The expected value is an optional because two results must stay apart: "nick=" gives an empty
// value, while a missing key, section or equals sign gives nothing.
TEST(IniFile, ReadsValuesByTheProfileRules) {
    struct Case {
        const char* what;
        QByteArray text;
        QByteArray section;
        QByteArray key;
        std::optional<QByteArray> value;
    };
    const Case cases[] = {
        {"plain", "[data]\r\nnick=Ivan\r\n", "data", "nick", "Ivan"},
        {"names in capitals", "[DATA]\r\nNICK=Ivan\r\n", "data", "nick", "Ivan"},
        {"names asked in capitals", "[data]\r\nnick=Ivan\r\n", "Data", "NiCk", "Ivan"},
        {"blanks around everything", "  [ data ]  \r\n\t nick \t=  Ivan Petrov \t\r\n", "data",
         "nick", "Ivan Petrov"},
        {"double quotes", "[data]\r\nnick=\"  quoted  \"\r\n", "data", "nick", "  quoted  "},
        {"single quotes", "[data]\r\nnick='x'\r\n", "data", "nick", "x"},
        {"only one pair of quotes", "[data]\r\nnick=\"\"x\"\"\r\n", "data", "nick", "\"x\""},
        {"quotes that do not match", "[data]\r\nnick=\"x'\r\n", "data", "nick", "\"x'"},
        {"a lone quote", "[data]\r\nnick=\"\r\n", "data", "nick", "\""},
        {"empty value", "[data]\r\nnick=\r\n", "data", "nick", ""},
        {"equals sign in the value", "[data]\r\nnick=a=b\r\n", "data", "nick", "a=b"},
        {"first of two keys", "[data]\r\nnick=first\r\nnick=second\r\n", "data", "nick", "first"},
        {"key order does not matter", "[data]\r\ndate=1\r\nnick=n\r\n", "data", "nick", "n"},
        {"line feeds alone end lines", "[data]\nnick=lf\ndate=d\n", "data", "date", "d"},
        {"carriage returns alone end lines", "[data]\rnick=cr", "data", "nick", "cr"},
        {"code page bytes", "[data]\r\ncity=\xCC\xEE\xF1\xEA\xE2\xE0\r\n", "data", "city",
         "\xCC\xEE\xF1\xEA\xE2\xE0"},
        {"other sections are ignored", "[other]\r\nnick=no\r\n[data]\r\ndate=1\r\n", "data", "nick",
         std::nullopt},
        {"key of a later section", "[data]\r\ndate=1\r\n[more]\r\nnick=no\r\n", "data", "nick",
         std::nullopt},
        {"lines before any section", "nick=outside\r\n[data]\r\n", "data", "nick", std::nullopt},
        {"a line without equals sign", "[data]\r\nnick\r\n", "data", "nick", std::nullopt},
        {"no section", "[datas]\r\nnick=x\r\n", "data", "nick", std::nullopt},
        {"empty file", "", "data", "nick", std::nullopt},
    };
    // EXPECT_EQ goes on after a failure, so one run shows every failing row, named by its text.
    for (const Case& c : cases)
        EXPECT_EQ(Read(c.text, c.section, c.key), c.value) << c.what;
}

TEST(IniFile, CutsLongValuesAt2047Bytes) {
    // The lengths stand just below, at and just above the limit, and far beyond it; the first two
    // must come back whole.
    for (qsizetype length : {2046, 2047, 2048, 5000}) {
        const QByteArray value(length, 'v');
        const std::optional<QByteArray> read =
            Read("[data]\r\nnick=" + value + "\r\n", "data", "nick");
        // This one is an ASSERT because the next line dereferences the optional.
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->size(), std::min<qsizetype>(length, 2047)) << length;
    }
    // Quotes come off before the cut.
    const QByteArray quoted = '"' + QByteArray(2047, 'q') + '"';
    // The line is 2049 bytes of value with its quotes. Cutting first would lose the closing quote,
    // and the opening one would then stay in the result.
    EXPECT_EQ(Read("[data]\r\nnick=" + quoted, "data", "nick"), QByteArray(2047, 'q'));
}

TEST(IniFile, ReadsWholeNumbers) {
    struct Case {
        QByteArray text;
        std::optional<qint32> value;
    };
    // The lowest number is written as -2147483647 - 1 because 2147483648 does not fit a 32-bit int
    // before the minus is applied. The rows with 2147483647, 2147483648, "$FFFFFFFF" and
    // "$100000000" stand on both sides of the decimal and hexadecimal limits.
    const Case cases[] = {
        {"0", 0},
        {"1", 1},
        {"2", 2},
        {"-1", -1},
        {"+7", 7},
        {"0x10", 16},
        {"0X10", 16},
        {"$10", 16},
        {"$ff", 255},
        {"-$10", -16},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"$FFFFFFFF", -1},
        {"2147483648", std::nullopt},
        {"$100000000", std::nullopt},
        {"", std::nullopt},
        {"yes", std::nullopt},
        {"12a", std::nullopt},
        {"0x", std::nullopt},
        {"$", std::nullopt},
        {"-", std::nullopt},
        {"0x1G", std::nullopt},
        {"1 2", std::nullopt},
        {"1.0", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseIniInteger(c.text), c.value) << c.text.constData();
}

TEST(IniFile, WritesOnlyTheLineOfItsKey) {
    struct Case {
        const char* what;
        QByteArray before;
        QByteArray key;
        QByteArray value;
        QByteArray after;
    };
    // One text with several traps: the same key in an earlier section, a header in capitals, a key
    // with blanks and a capital, a blank line before the next section, and a last line without an
    // end.
    const QByteArray mixed =
        "; notes\r\n[Other]\r\nnick=keep\r\n\r\n[DATA]\r\nNick = old "
        "\r\ndate=1\r\n\r\n[tail]\r\nz=1";
    const Case cases[] = {
        {"a missing file is created", "", "nick", "v", "[data]\r\nnick=v\r\n"},
        {"a key is replaced where it stands", mixed, "nick", "new",
         "; "
         "notes\r\n[Other]\r\nnick=keep\r\n\r\n[DATA]\r\nnick=new\r\ndate=1\r\n\r\n[tail]\r\nz=1"},
        {"a new key goes after the section's last line", mixed, "time", "5",
         "; notes\r\n[Other]\r\nnick=keep\r\n\r\n[DATA]\r\nNick = old \r\ndate=1\r\ntime=5\r\n\r\n"
         "[tail]\r\nz=1"},
        {"a missing section goes at the end", "[a]\r\nx=1\r\n", "nick", "v",
         "[a]\r\nx=1\r\n[data]\r\nnick=v\r\n"},
        {"an unended last line is ended first", "[a]\r\nx=1", "nick", "v",
         "[a]\r\nx=1\r\n[data]\r\nnick=v\r\n"},
        {"a bare header at the end", "[data]", "nick", "v", "[data]\r\nnick=v\r\n"},
        {"line feeds of other lines are kept", "[data]\nnick=a\ndate=b\n", "nick", "c",
         "[data]\nnick=c\ndate=b\n"},
        {"an empty value", "[data]\r\nnick=a\r\n", "nick", "", "[data]\r\nnick=\r\n"},
        {"only the first of two sections", "[data]\r\n[data]\r\nnick=x\r\n", "nick", "v",
         "[data]\r\nnick=v\r\n[data]\r\nnick=x\r\n"},
    };
    // The section asked for is "data" in every row, so the rows on the mixed text also check that
    // "[DATA]" is found without regard to case.
    for (const Case& c : cases)
        EXPECT_EQ(WriteIniValue(c.before, "data", c.key, c.value), c.after) << c.what;
}

// The first pass adds the section and then its keys one after another; the second finds each key
// present and replaces its line with the same bytes, so the text must not grow or change order.
TEST(IniFile, WrittenValuesReadBackAndRewritingChangesNothing) {
    // A key of the same name in another section shows whether a write strays out of its own
    // section; the last check reads it back.
    QByteArray text = "[other]\r\nnick=keep\r\n";
    // The entries include bytes above 127, a value with inner blanks and an empty value, which
    // must read back as present but empty.
    const std::pair<QByteArray, QByteArray> entries[] = {
        {"nick", "\xC8\xE2\xE0\xED"}, {"date", "12 03 1975"}, {"months", ""}, {"progressii", "1"}};
    for (const auto& [key, value] : entries)
        text = WriteIniValue(text, "data", key, value);
    QByteArray again = text;
    for (const auto& [key, value] : entries)
        again = WriteIniValue(again, "data", key, value);
    EXPECT_EQ(again, text);

    const std::vector<IniSection> sections = ParseIniText(text);
    for (const auto& [key, value] : entries)
        EXPECT_EQ(FindIniValue(sections, "data", key), value) << key.constData();
    EXPECT_EQ(FindIniValue(sections, "other", "nick"), QByteArray("keep"));
}

}  // namespace

}  // namespace vestrel
