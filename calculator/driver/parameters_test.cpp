/*
 * These tests feed whole parameter files, as bytes or as prepared line arrays, through the
 * splitter and the two checkers and compare the results with tables of cases. The splitter tests
 * settle where lines end and when reading may stop. The tests of the optional lines and of the row
 * table run in the order split, check the ten lines, check the optional ones, sharing a single
 * RunParameters per case. Most failures are compared as full message texts, so the wording and the
 * line numbers are part of what is tested. Nothing here opens a file or reaches the exit path.
 */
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
    // The size check only reports a mismatch and the test goes on, so the copy is bounded by the
    // shorter of the two. With nine sample lines the tenth would stay empty instead of being read
    // past the end.
    const std::vector<std::string> sample = SampleLines();
    Lines lines;
    EXPECT_EQ(sample.size(), lines.size());
    std::copy_n(sample.begin(), std::min(sample.size(), lines.size()), lines.begin());
    return lines;
}

// Each case is split twice, once as a whole and once byte by byte. Both must give the same ten
// lines, which holds only if the state kept between two calls is complete.
TEST(SplitParameterLinesTest, FollowsTheLineRules) {
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> lines;  // the first ones; the rest must be empty
    };
    // Longer than the 255 bytes a line keeps, so 45 bytes must be dropped without spilling into
    // the line after it.
    const std::string x300(300, 'x');
    // The literals with Ctrl-Z are broken right after \x1a because a hex escape takes in all hex
    // digits that follow. Written in one piece, "\x1ac" would be a single escape with the value
    // 1AC and not Ctrl-Z followed by c.
    const Case cases[] = {
        {"CR LF lines", "a\r\nb\r\n", {"a", "b"}},
        {"LF lines", "a\nb\nc", {"a", "b", "c"}},
        {"a lone LF among CR LF ends a line", "a\nb\r\nc", {"a", "b", "c"}},
        {"a lone CR ends a line", "a\rb\r", {"a", "b"}},
        {"only the LF right after a CR is swallowed", "a\r\n\nb\r\n", {"a", "", "b"}},
        {"LF CR is two line ends", "a\n\rb", {"a", "", "b"}},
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
        // Starts as ten empty strings, so a line that a case does not list is expected to be
        // empty.
        Lines expected;
        // The copy has no bound of its own: a case may list at most ten lines.
        std::copy(c.lines.begin(), c.lines.end(), expected.begin());
        EXPECT_EQ(SplitParameterLines(c.bytes).lines, expected) << c.what;

        // A reader feeds whatever pieces its reads give: byte by byte must
        // split the same, a CR LF torn apart included.
        ParameterLines split;
        // For "a\r\nb" the CR arrives in one call and the LF in the next, so the split has to
        // remember that the last byte was a CR. Forgetting it would put an empty line between a
        // and b.
        for (const char byte : c.bytes) {
            FeedParameterBytes(split, std::string_view(&byte, 1));
        }
        // Only the ten kept lines are compared here; the optional lines and the finished flag have
        // their own test below.
        EXPECT_EQ(split.lines, expected) << c.what << " (byte by byte)";
    }
}

// Pins down when a reader may stop. Stopping late costs needless reading, while stopping early
// would lose an optional line that was still to come.
TEST(SplitParameterLinesTest, FinishesOnceTheOptionalLinesAreKnownOrAtCtrlZ) {
    const std::string ten = ParameterFileText({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
    EXPECT_FALSE(SplitParameterLines(ParameterFileText({"1", "2", "3"})).finished);
    EXPECT_TRUE(SplitParameterLines("1\x1a").finished);
    // After line 10 the reader waits for an optional line only while it may
    // be a choice, and for the next one only after a line of its key.
    const struct {
        std::string after;
        bool finished;
    } cases[] = {
        {"", false},
        {"RULE", false},
        {" \trule \t", false},
        {"RULE=SKY\r", false},
        {"RULE=SKY\x1a", true},
        {"RULX", true},
        {"x", true},
        {"\r", true},
        {"RULE=x\rEVENTS=a b\r", false},
        {"RULE=x\rEVENT", false},
        {"RULE=x\rEVENTX", true},
        {"RULE=x\r\r", true},
        {"RULE=x\nEVENTS=\nVOID", false},
        {"RULE=x\nEVENTS=\nVOID=x\n", true},
        {"RULE=x\nEVENTS=\nVOIX", true},
        {"RULE=x" + std::string(MaxOptionalLineBytes, ' '), true},
    };
    for (const auto& c : cases) {
        const ParameterLines split = SplitParameterLines(ten + c.after);
        EXPECT_GE(split.ended, 10u);
        // The shown text is cut to 30 bytes because the last case is padded with
        // MaxOptionalLineBytes blanks.
        EXPECT_EQ(split.finished, c.finished) << c.after.substr(0, 30);
        for (const std::string& line : split.optionalLines) {
            // The last case holds MaxOptionalLineBytes + 6 bytes and no line end, so it runs into
            // this bound. The one byte above the maximum is what tells a line that is too long
            // from one that just fits.
            EXPECT_LE(line.size(), MaxOptionalLineBytes + 1);
        }
    }
}

// The optional lines after the sample's ten lines: only a line of the key,
// "KEY=value" with blanks or tabs about, makes a choice, so every older
// file, whatever follows its line 10, keeps its table.
TEST(CheckOptionalLinesTest, OnlyALineOfTheKeyChooses) {
    struct Case {
        std::string after;  // the bytes after line 10's CR LF
        DayRule rule;
        const char* refusedLine;  // the keyword of the refused line, or nullptr
        std::string eventsFile = {};
        events::VoidRule voidRule = events::VoidRule::Traditional;
    };
    // Has no line end, so it shows that an endless optional line is cut and then refused or
    // ignored, depending on whether it began with the key.
    const std::string megabyte(1024 * 1024, 'S');
    // The longest name allowed. "EVENTS=" and 255 bytes make 262, which is below the limit of an
    // optional line. The row with one more byte is therefore refused for the length of the name
    // and not because the reader cut the line.
    const std::string name255(MaxLineBytes, 'e');
    const Case cases[] = {
        {"", DayRule::Ascendant, nullptr},
        {"RULE=SKY", DayRule::Sky, nullptr},
        {"RULE=SKY\r\n", DayRule::Sky, nullptr},
        {"RULE=sky\rmore lines\r\n", DayRule::Sky, nullptr},
        {"RULE=sKy\x1a", DayRule::Sky, nullptr},
        {"RULE=ASCENDANT\r\n", DayRule::Ascendant, nullptr},
        {"RULE=ascendant", DayRule::Ascendant, nullptr},
        {"RULE=SKY\n", DayRule::Sky, nullptr},  // an LF ends the line
        // The key in any case, blanks and tabs about the key, '=' and value.
        {"rule=SKY\r\n", DayRule::Sky, nullptr},
        {" RULE=SKY\r\n", DayRule::Sky, nullptr},
        {"RULE = SKY\r\n", DayRule::Sky, nullptr},
        {"RULE=SKY \r\n", DayRule::Sky, nullptr},
        {"\t Rule\t=\t sky \t\r\n", DayRule::Sky, nullptr},
        {"RULE=MOON\r\n", DayRule::Ascendant, "RULE"},
        {"RULE=\r\n", DayRule::Ascendant, "RULE"},
        {"RULE=S KY\r\n", DayRule::Ascendant, "RULE"},
        {"RULE=SKYSKY", DayRule::Ascendant, "RULE"},
        {"RULE==SKY", DayRule::Ascendant, "RULE"},
        {"RULE=" + megabyte, DayRule::Ascendant, "RULE"},
        // Longer than the reader goes: not all of the value is there.
        {"RULE=SKY" + std::string(MaxOptionalLineBytes, ' '), DayRule::Ascendant, "RULE"},
        // Not a choice: ignored as by every version before it.
        {"RULE:SKY\r\n", DayRule::Ascendant, nullptr},
        {"RULES=SKY\r\n", DayRule::Ascendant, nullptr},
        {"RUL\r\n", DayRule::Ascendant, nullptr},
        {"R ULE=SKY\r\n", DayRule::Ascendant, nullptr},
        {"\r\nRULE=SKY\r\n", DayRule::Ascendant, nullptr},  // that is line 12
        {"\nRULE=SKY\r\n", DayRule::Ascendant, nullptr},
        {"11\r\n12\r\n", DayRule::Ascendant, nullptr},
        {megabyte, DayRule::Ascendant, nullptr},
        // Lines 12 and 13, after a line 11 of the rule.
        {"RULE=ASCENDANT\r\nEVENTS=r.events\r\n", DayRule::Ascendant, nullptr, "r.events"},
        {"RULE=SKY\nevents = out dir/r.ev \t\nVOID=MODERN\n", DayRule::Sky, nullptr, "out dir/r.ev",
         events::VoidRule::Modern},
        {"RULE=SKY\r\nEVENTS=e\r\n void = modern\x1a", DayRule::Sky, nullptr, "e",
         events::VoidRule::Modern},
        {"RULE=SKY\r\nEVENTS=e\r\nVOID=Traditional\r\n", DayRule::Sky, nullptr, "e"},
        {"RULE=SKY\r\nEVENTS=" + name255 + "\r\n", DayRule::Sky, nullptr, name255},
        {"RULE=SKY\r\nEVENTS=" + name255 + "e\r\n", DayRule::Sky, "EVENTS"},
        {"RULE=SKY\r\nEVENTS=\r\n", DayRule::Sky, "EVENTS"},
        {"RULE=SKY\r\nEVENTS= \t\r\n", DayRule::Sky, "EVENTS"},
        {"RULE=SKY\r\nEVENTS=a\tb\r\n", DayRule::Sky, "EVENTS"},
        {"RULE=SKY\r\nEVENTS=a\x01"
         "b\r\n",
         DayRule::Sky, "EVENTS"},
        {"RULE=SKY\r\nEVENTS=e\r\nVOID=\r\n", DayRule::Sky, "VOID"},
        {"RULE=SKY\r\nEVENTS=e\r\nVOID=NEW\r\n", DayRule::Sky, "VOID"},
        {"RULE=SKY\r\nEVENTS=e\r\nVOID=" + megabyte, DayRule::Sky, "VOID"},
        // Asking for nothing: no line of the key, or one after such a line.
        {"RULE=SKY\r\nEVENT=e\r\n", DayRule::Sky, nullptr},
        {"RULE=SKY\r\n\r\nEVENTS=e\r\n", DayRule::Sky, nullptr},
        {"RULE=SKY\r\nx\r\nVOID=bad\r\n", DayRule::Sky, nullptr},
        {"RULE=SKY\r\nEVENTS=e\r\nVOIDS=bad\r\n", DayRule::Sky, nullptr, "e"},
        {"x\r\nEVENTS=e\r\n", DayRule::Ascendant, nullptr},
        {"RULE=SKY\r\nEVENTS=e\r\nVOID=MODERN\r\nEVENTS=f\r\nanything", DayRule::Sky, nullptr, "e",
         events::VoidRule::Modern},
    };
    for (const Case& c : cases) {
        // Keeps the rows of a megabyte out of the failure output.
        const std::string shown = c.after.substr(0, 60);
        const ParameterLines split = SplitParameterLines(SampleParameterFile() + c.after);
        RunParameters parameters;
        parameters.parameterFileName = "in/p.in";
        parameters.subject.birth.Init();
        // An assertion that ends the whole test: if the sample's own ten lines fail, no row below
        // can tell anything about the optional ones.
        ASSERT_EQ(CheckParameterLines(split.lines, parameters), "") << shown;
        // A check sets every value either way.
        parameters.rule = DayRule::Sky;
        parameters.eventsFileName = "stale";
        parameters.voidRule = events::VoidRule::Modern;
        const std::string message = CheckOptionalLines(split, parameters);
        if (c.refusedLine != nullptr) {
            const std::size_t number = c.refusedLine == std::string("RULE")     ? 11
                                       : c.refusedLine == std::string("EVENTS") ? 12
                                                                                : 13;
            EXPECT_EQ(message, "Error in file in/p.in: bad " + std::string(c.refusedLine) +
                                   " defined in line " + std::to_string(number))
                << shown;
            // The values are not compared after a refusal, so the rule given in a refused row is
            // not tested.
            continue;
        }
        EXPECT_EQ(message, "") << shown;
        EXPECT_EQ(parameters.rule, c.rule) << shown;
        EXPECT_EQ(parameters.eventsFileName, c.eventsFile) << shown;
        EXPECT_EQ(parameters.voidRule, c.voidRule) << shown;
    }
}

// Covers the refusals of the ten lines, the limits on either side, and the order: when several
// lines are bad, the lowest number gives the message.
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
        // A control character names no file the user meant.
        {{{10, "r.out\nRULE=SKY"}}, ": bad OUT_FILE_NAME defined in line 10"},
        {{{10, "r\tout"}}, ": bad OUT_FILE_NAME defined in line 10"},
        {{{10, std::string("r\0out", 5)}}, ": bad OUT_FILE_NAME defined in line 10"},
        {{{10, "r\x7f"}}, ": bad OUT_FILE_NAME defined in line 10"},
        {{{10, "r\xe0.out"}}, nullptr},  // a letter of code page 1251
        {{{9, ""}, {10, ""}}, ": bad PROGR_FLAG defined in line 9"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each row, so that one row's changes do not reach the next.
        Lines lines = GoodLines();
        std::string described;
        for (const auto& [number, text] : c.changes) {
            lines[static_cast<std::size_t>(number - 1)] = text;
            described += std::to_string(number) + "=\"" + text + "\" ";
        }
        RunParameters parameters;
        parameters.parameterFileName = "in/p.in";
        parameters.subject.birth.Init();
        // A row without a suffix expects the empty text, which is how the check says that all
        // lines passed.
        const std::string expected =
            c.suffix == nullptr ? std::string() : std::string("Error in file in/p.in") + c.suffix;
        EXPECT_EQ(CheckParameterLines(lines, parameters), expected) << described;
    }
}

// The loader against the table of lines: a bad value in each refusable line
// gives that row's message, the city's line takes anything.
TEST(CheckParameterLinesTest, EveryRowsRefusalIsTheLoaders) {
    for (const ParameterLineRow& row : ParameterLineRows) {
        // For these three rows "x" would be a good value, since they hold a free name. Their bad
        // value is the empty one.
        const bool named = row.id == ParameterLine::Name || row.id == ParameterLine::ResultFile ||
                           row.id == ParameterLine::Events;
        const std::string bad = named ? "" : "x";
        std::string file = SampleParameterFile();
        if (row.optional) {
            // The optional lines before this one, each a good choice.
            const char* before[] = {"RULE=SKY", "EVENTS=e", "VOID=MODERN"};
            // Adds the optional lines with numbers below this row's, because an optional line is
            // read only after a line of the key before it. For row 13 the index runs over 10 and
            // 11 and adds RULE=SKY and EVENTS=e; for row 11 nothing is added.
            for (std::size_t i = ParameterLineCount; i + 1 < row.number; ++i) {
                file += std::string(before[i - ParameterLineCount]) + "\r\n";
            }
            file += std::string(row.keyword) + "=" + bad + "\r\n";
        } else {
            // One of the ten required lines is replaced in the sample and the other nine stay
            // good, so the message can only come from this row.
            file = SampleParameterFile({{row.number, bad}});
        }
        const ParameterLines split = SplitParameterLines(file);
        RunParameters parameters;
        parameters.parameterFileName = "p";
        parameters.subject.birth.Init();
        std::string message = CheckParameterLines(split.lines, parameters);
        // The optional lines are checked only when the ten have passed, so the first bad line of
        // the file gives the message.
        if (message.empty()) {
            message = CheckOptionalLines(split, parameters);
        }
        // A row with an empty suffix expects no message at all: its "x" must pass both checks.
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

// Uses texts that differ from the sample in most lines, so that a value that was not stored cannot
// pass by chance.
TEST(CheckParameterLinesTest, StoresTheValues) {
    Lines lines = GoodLines();
    // Names and cities that are too long are cut and not refused: 49 bytes go in here and the
    // first 37 stay.
    lines[0] = std::string(37, 'n') + "CUT-OFF-PART";
    lines[2] = "14:30:15";
    lines[3] = "-5";
    lines[4] = std::string(36, 'c') + "cut!";
    lines[5] = "-33 52";
    lines[6] = "151 12 30";
    // Hexadecimal after the dollar sign: 1 * 16 + 10 gives the 26 months expected below.
    lines[7] = "$1A";
    // Passes as a flag that leaves progressions off; "pr" near the end of the test turns them on.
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
    // The expected day comes from the calendar's own conversion, so this test covers how the date
    // is read from its line and not the day count itself.
    ASSERT_EQ(DateToDay(12, 3, 1975, day), DateCode::Valid);
    EXPECT_EQ(subject.birth.dayNumber, day);
    // 14 * 3600 + 30 * 60 + 15 seconds. The precision of 2 goes with a text that gives seconds.
    EXPECT_EQ(subject.birth.seconds, 52215);
    EXPECT_EQ(subject.birth.timePrecision, 2);
    EXPECT_EQ(subject.birth.zone, -5);
    // The minus sign covers the minutes as well: -(118800 + 3120) = -121920. With no seconds in
    // the text the precision is 1, while the longitude's three numbers give 2.
    EXPECT_EQ(subject.birth.place.latitude, -(33 * 3600 + 52 * 60));
    EXPECT_EQ(subject.birth.place.latitudePrecision, 1);
    EXPECT_EQ(subject.birth.place.longitude, 151 * 3600 + 12 * 60 + 30);
    EXPECT_EQ(subject.birth.place.longitudePrecision, 2);
    EXPECT_EQ(parameters.monthCount, 26);
    EXPECT_FALSE(parameters.progressions);
    EXPECT_EQ(parameters.resultFileName, "out dir/t.out");

    // The same parameters are checked a second time, so the flag stored as false before has to be
    // overwritten.
    lines[8] = "pr";
    ASSERT_EQ(CheckParameterLines(lines, parameters), "");
    EXPECT_TRUE(parameters.progressions);
}

TEST(ShownParameterFileNameTest, DefaultsAndCutsTo80Bytes) {
    EXPECT_EQ(ShownParameterFileName(""), "LD.IN");
    EXPECT_EQ(ShownParameterFileName("temp.in"), "temp.in");
    // With "bc" added the argument has 81 bytes, one more than is shown, so only the c is lost.
    const std::string longName(79, 'a');
    EXPECT_EQ(ShownParameterFileName(longName + "bc"), longName + "b");
}

}  // namespace

}  // namespace mirzel
