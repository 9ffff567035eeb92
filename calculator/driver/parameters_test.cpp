#include "driver/parameters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "testing/parameter_files.h"

namespace mirzel {

namespace {

using Lines = std::array<std::string, ParameterLineCount>;

// The ten lines of examples/sample.in: Sample, 12 03 1975, 14 30, 3, Moscow,
// 55 45, 37 37, 3, p, sample.out.
Lines GoodLines() {
    // A sample of the wrong length is reported but does not stop the helper, since the ASSERT
    // macros can't be used in a function that returns a value. The smaller of the two sizes
    // therefore bounds the copy, so a longer sample can't write past the array.
    const std::vector<std::string> sample = SampleLines();
    Lines lines;
    EXPECT_EQ(sample.size(), lines.size());
    std::copy_n(sample.begin(), std::min(sample.size(), lines.size()), lines.begin());
    return lines;
}

TEST(SplitParameterLinesTest, FollowsTheLineRules) {
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> lines;  // the first ones; the rest must be empty
    };
    // Longer than the 255 bytes a line keeps, so the case below shows both the cut and that the
    // next line still starts at its own first byte.
    const std::string x300(300, 'x');
    // The Ctrl-Z cases break their literals right after \x1a on purpose: a hex escape takes all
    // hex digits that follow, so "\x1ac" in one piece would be a single escape and not Ctrl-Z and
    // a c.
    const Case cases[] = {
        {"CR LF lines", "a\r\nb\r\n", {"a", "b"}},
        {"a lone LF is an ordinary byte", "a\nb\r\nc", {"a\nb", "c"}},
        {"a lone CR ends a line", "a\rb\r", {"a", "b"}},
        {"only the LF right after a CR is swallowed", "a\r\n\nb\r\n", {"a", "\nb"}},
        {"CR CR LF is an empty line between", "a\r\r\nb", {"a", "", "b"}},
        {"Ctrl-Z ends the text",
         "a\r\nb\x1a"
         "c\r\nd\r\n",
         {"a", "b"}},
        {"Ctrl-Z at the start of a line",
         "a\r\n\x1a"
         "b\r\n",
         {"a"}},
        {"a line keeps its first 255 bytes", x300 + "\r\nnext", {x300.substr(0, 255), "next"}},
        {"no line end at the end", "a\r\nlast", {"a", "last"}},
        {"nothing after line 10",
         ParameterFileText({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}),
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
        {"an empty file", "", {}},
    };
    for (const Case& c : cases) {
        // Starts as ten empty strings, so lines that a case doesn't list are compared with empty
        // text. The copy has no bound of its own: a case may list ten lines at most.
        Lines expected;
        std::copy(c.lines.begin(), c.lines.end(), expected.begin());
        EXPECT_EQ(SplitParameterLines(c.bytes).lines, expected) << c.what;

        // A reader feeds whatever pieces its reads give: byte by byte must
        // split the same, a CR LF torn apart included.
        ParameterLines split;
        // One split object takes all the pieces, as the place within the text has to survive from
        // call to call in its fields. For "a\r\nb" the third call sees only the LF and must drop
        // it because skipLineFeed was set by the second.
        for (const char byte : c.bytes) {
            FeedParameterBytes(split, std::string_view(&byte, 1));
        }
        EXPECT_EQ(split.lines, expected) << c.what << " (byte by byte)";
    }
}

TEST(SplitParameterLinesTest, FinishesOnceLineElevenIsKnownOrAtCtrlZ) {
    const std::string ten = ParameterFileText({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
    EXPECT_FALSE(SplitParameterLines(ParameterFileText({"1", "2", "3"})).finished);
    EXPECT_TRUE(SplitParameterLines("1\x1a").finished);
    // After line 10 the reader waits for line 11 only while it may be a choice.
    EXPECT_FALSE(SplitParameterLines(ten).finished);
    // The tenth line end has been counted here, yet finished is still false: the count alone
    // doesn't tell a reader to stop.
    EXPECT_EQ(SplitParameterLines(ten).ended, 10u);
    // "RULE" is still a beginning of "RULE=", so more bytes are needed to decide.
    EXPECT_FALSE(SplitParameterLines(ten + "RULE").finished);
    EXPECT_TRUE(SplitParameterLines(ten + "RULE=SKY\r").finished);
    EXPECT_TRUE(SplitParameterLines(ten + "RULE=SKY\x1a").finished);
    EXPECT_TRUE(SplitParameterLines(ten + "RULX").finished);
    EXPECT_TRUE(SplitParameterLines(ten + "x").finished);
    EXPECT_TRUE(SplitParameterLines(ten + "\r").finished);
}

// Line 11 after the sample's ten lines: only the exact bytes "RULE=" make it
// a choice, so every older file, whatever follows its line 10, keeps its rule.
TEST(CheckRuleLineTest, OnlyARuleLineChooses) {
    struct Case {
        std::string after;  // the bytes after line 10's CR LF
        DayRule rule;
        bool refused;
    };
    const std::string megabyte(1024 * 1024, 'S');
    const Case cases[] = {
        {"", DayRule::Ascendant, false},
        {"RULE=SKY", DayRule::Sky, false},
        {"RULE=SKY\r\n", DayRule::Sky, false},
        {"RULE=sky\rmore lines\r\n", DayRule::Sky, false},
        {"RULE=sKy\x1a", DayRule::Sky, false},
        {"RULE=ASCENDANT\r\n", DayRule::Ascendant, false},
        {"RULE=ascendant", DayRule::Ascendant, false},
        {"RULE=MOON\r\n", DayRule::Ascendant, true},
        {"RULE=\r\n", DayRule::Ascendant, true},
        {"RULE= SKY\r\n", DayRule::Ascendant, true},
        {"RULE=SKY \r\n", DayRule::Ascendant, true},
        {"RULE=SKY\n", DayRule::Ascendant, true},  // a lone LF is part of the line
        {"RULE=SKYSKY", DayRule::Ascendant, true},
        {"RULE=" + megabyte, DayRule::Ascendant, true},
        // Not a choice: ignored as by every version before it.
        {"rule=SKY\r\n", DayRule::Ascendant, false},
        {" RULE=SKY\r\n", DayRule::Ascendant, false},
        {"RULE:SKY\r\n", DayRule::Ascendant, false},
        {"RUL\r\n", DayRule::Ascendant, false},
        {"\r\nRULE=SKY\r\n", DayRule::Ascendant, false},  // that is line 12
        {"\nRULE=SKY\r\n", DayRule::Ascendant, false},
        {"11\r\n12\r\n", DayRule::Ascendant, false},
        {megabyte, DayRule::Ascendant, false},
    };
    for (const Case& c : cases) {
        // Cut so that a failing case doesn't print a megabyte.
        const std::string shown = c.after.substr(0, 20);
        const ParameterLines split = SplitParameterLines(SampleParameterFile() + c.after);
        // One byte above the limit is enough to tell a line that is too long from one that just
        // fits, so the splitter may keep that much and no more.
        EXPECT_LE(split.ruleLine.size(), MaxRuleLineBytes + 1) << shown;
        RunParameters parameters;
        parameters.parameterFileName = "in/p.in";
        parameters.subject.birth.Init();
        ASSERT_EQ(CheckParameterLines(split.lines, parameters), "") << shown;
        parameters.rule = DayRule::Sky;  // a check sets it either way
        EXPECT_EQ(CheckRuleLine(split, parameters),
                  c.refused ? "Error in file in/p.in: bad RULE defined in line 11" : "")
            << shown;
        // Refused lines must end at Ascendant as well, although the field held Sky before the
        // check. A check that merely left it alone would fail here.
        EXPECT_EQ(parameters.rule, c.rule) << shown;
    }
}

TEST(CheckParameterLinesTest, FirstBadLineGivesItsMessage) {
    struct Case {
        std::vector<std::pair<int, std::string>> changes;  // line number (1..10), text
        const char* suffix;                                // nullptr: every line passes
    };
    const Case cases[] = {
        {{}, nullptr},
        {{{1, ""}, {2, "x"}, {8, "0"}, {10, ""}}, ": NAME must be defined in line 1"},
        {{{2, "12 13 1975"}}, ": bad DATE defined in line 2"},
        {{{2, "123 03 1975"}, {3, "1430"}}, ": bad DATE defined in line 2"},
        {{{3, "1430"}}, ": bad TIME defined in line 3"},
        {{{3, "24 00"}}, ": bad TIME defined in line 3"},
        // A dated birth needs a time of day, a latitude and a longitude.
        {{{3, ""}}, ": bad TIME defined in line 3"},
        {{{3, "25"}}, ": bad TIME defined in line 3"},
        {{{3, ""}, {6, ""}}, ": bad TIME defined in line 3"},
        {{{6, ""}}, ": bad LATITUDE defined in line 6"},
        {{{6, "91"}}, ": bad LATITUDE defined in line 6"},
        {{{6, "-100"}}, ": bad LATITUDE defined in line 6"},
        {{{7, ""}}, ": bad LONGITUDE defined in line 7"},
        {{{7, "1000"}}, ": bad LONGITUDE defined in line 7"},
        {{{7, "1800"}}, ": bad LONGITUDE defined in line 7"},
        // Without a date these lines may stay empty.
        {{{2, ""}, {3, ""}, {4, ""}, {6, ""}, {7, ""}}, nullptr},
        {{{2, ""}, {3, "25"}, {7, "1000"}}, nullptr},  // the "no value" markers
        {{{4, "17"}}, ": bad TIME_ZONE defined in line 4"},
        {{{4, "-16:01"}}, ": bad TIME_ZONE defined in line 4"},
        {{{4, "13"}}, nullptr},
        {{{4, "-15:56"}}, nullptr},
        {{{4, "3h"}}, ": bad TIME_ZONE defined in line 4"},
        {{{4, "3 "}}, ": bad TIME_ZONE defined in line 4"},
        {{{4, "abc"}}, ": bad TIME_ZONE defined in line 4"},
        {{{4, " +3"}}, nullptr},
        {{{5, ""}}, nullptr},
        {{{8, "120"}}, nullptr},
        {{{8, " 7"}}, nullptr},
        {{{8, "+7"}}, nullptr},
        {{{8, "0"}}, ": bad NUMBER_OF_MONTH defined in line 8"},
        {{{8, "121"}}, ": bad NUMBER_OF_MONTH defined in line 8"},
        {{{8, "12 "}}, ": bad NUMBER_OF_MONTH defined in line 8"},
        {{{8, "7a"}}, ": bad NUMBER_OF_MONTH defined in line 8"},
        {{{8, ""}}, ": bad NUMBER_OF_MONTH defined in line 8"},
        {{{8, "-1"}}, ": bad NUMBER_OF_MONTH defined in line 8"},
        {{{9, "x"}}, ": bad PROGR_FLAG defined in line 9"},
        {{{9, " p"}}, ": bad PROGR_FLAG defined in line 9"},
        {{{9, ""}}, ": bad PROGR_FLAG defined in line 9"},
        {{{10, ""}}, ": OUT_FILE_NAME must be defined in line 10"},
        {{{9, ""}, {10, ""}}, ": bad PROGR_FLAG defined in line 9"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so that one case's changes don't leak into the next.
        Lines lines = GoodLines();
        std::string described;
        for (const auto& [number, text] : c.changes) {
            lines[static_cast<std::size_t>(number - 1)] = text;
            described += std::to_string(number) + "=\"" + text + "\" ";
        }
        RunParameters parameters;
        parameters.parameterFileName = "in/p.in";
        parameters.subject.birth.Init();
        const std::string expected =
            c.suffix == nullptr ? std::string() : std::string("Error in file in/p.in") + c.suffix;
        EXPECT_EQ(CheckParameterLines(lines, parameters), expected) << described;
    }
}

// The loader against the table of lines: a bad value in each refusable line
// gives that row's message, the city's line takes anything.
TEST(CheckParameterLinesTest, EveryRowsRefusalIsTheLoaders) {
    // Walking the table itself means that a row added to it is tested here without a new case.
    for (const ParameterLineRow& row : ParameterLineRows) {
        // The name and the result file refuse only missing text, so their bad value is the empty
        // one. For the others "x" is used; the city accepts it, which its row shows by an empty
        // suffix.
        const std::string bad =
            row.id == ParameterLine::Name || row.id == ParameterLine::ResultFile ? "" : "x";
        std::string file = SampleParameterFile();
        if (row.optional) {
            file += std::string(RuleLinePrefix) + bad + "\r\n";
        } else {
            file = SampleParameterFile({{row.number, bad}});
        }
        const ParameterLines split = SplitParameterLines(file);
        RunParameters parameters;
        parameters.parameterFileName = "p";
        parameters.subject.birth.Init();
        std::string message = CheckParameterLines(split.lines, parameters);
        // The rule line is looked at only when the ten lines gave no message, so the first failure
        // in line order is the one compared.
        if (message.empty()) {
            message = CheckRuleLine(split, parameters);
        }
        EXPECT_EQ(message, row.suffix.empty() ? "" : "Error in file p" + std::string(row.suffix))
            << row.keyword;
    }
}

TEST(CheckParameterLinesTest, ChecksOnlyTheLinesAskedFor) {
    Lines lines = GoodLines();
    lines[2] = "1430";
    RunParameters parameters;
    parameters.parameterFileName = "p";
    EXPECT_EQ(CheckParameterLines(lines, parameters, 2), "");
    EXPECT_EQ(CheckParameterLines(lines, parameters, 3),
              "Error in file p: bad TIME defined in line 3");
}

TEST(CheckParameterLinesTest, StoresTheValues) {
    Lines lines = GoodLines();
    // Name and city are filled exactly to their limits of 37 and 36 bytes and then overrun, so the
    // comparisons below show that the excess is cut and not refused.
    lines[0] = std::string(37, 'n') + "CUT-OFF-PART";
    lines[2] = "14:30:15";
    lines[3] = "-5";
    lines[4] = std::string(36, 'c') + "cut!";
    lines[5] = "-33 52";
    lines[6] = "151 12 30";
    // A dollar sign starts a hexadecimal number: $1A is 1 * 16 + 10 = 26, the month count expected
    // below.
    lines[7] = "$1A";
    // Accepted as a flag, but leaves progressions off; "pr" further down turns them on.
    lines[8] = "ABC";
    lines[9] = "out dir/t.out";
    RunParameters parameters;
    parameters.parameterFileName = "p";
    parameters.subject.birth.Init();
    ASSERT_EQ(CheckParameterLines(lines, parameters), "");

    const Subject& subject = parameters.subject;
    EXPECT_EQ(subject.name, std::string(37, 'n'));
    EXPECT_EQ(subject.city, std::string(36, 'c'));
    EXPECT_TRUE(subject.birth.hasDate);
    std::int32_t day = 0;
    // The expected day number comes from the calendar function, so the test doesn't depend on
    // where the day count starts.
    ASSERT_EQ(DateToDay(12, 3, 1975, day), DateCode::Valid);
    EXPECT_EQ(subject.birth.dayNumber, day);
    // 14:30:15 as seconds of the day: 14 * 3600 + 30 * 60 + 15 = 50400 + 1800 + 15.
    EXPECT_EQ(subject.birth.seconds, 52215);
    // The precision tells how far the text went: 2 when seconds were given, 1 when it stopped at
    // minutes, as the latitude does.
    EXPECT_EQ(subject.birth.timePrecision, 2);
    EXPECT_EQ(subject.birth.zone, -5);
    // The minus sign covers the minutes too: -33 52 is -(118800 + 3120) = -121920 seconds of arc,
    // not -118800 + 3120.
    EXPECT_EQ(subject.birth.place.latitude, -(33 * 3600 + 52 * 60));
    EXPECT_EQ(subject.birth.place.latitudePrecision, 1);
    EXPECT_EQ(subject.birth.place.longitude, 151 * 3600 + 12 * 60 + 30);
    EXPECT_EQ(subject.birth.place.longitudePrecision, 2);
    EXPECT_EQ(parameters.monthCount, 26);
    EXPECT_FALSE(parameters.progressions);
    EXPECT_EQ(parameters.resultFileName, "out dir/t.out");

    // The same parameters are checked again, so the earlier false must be overwritten by the new
    // flag.
    lines[8] = "pr";
    ASSERT_EQ(CheckParameterLines(lines, parameters), "");
    EXPECT_TRUE(parameters.progressions);
}

TEST(ShownParameterFileNameTest, DefaultsAndCutsTo80Bytes) {
    EXPECT_EQ(ShownParameterFileName(""), "LD.IN");
    EXPECT_EQ(ShownParameterFileName("temp.in"), "temp.in");
    // With "bc" the name has 81 bytes: the b is byte 80 and stays, the c is dropped.
    const std::string longName(79, 'a');
    EXPECT_EQ(ShownParameterFileName(longName + "bc"), longName + "b");
}

}  // namespace

}  // namespace mirzel
