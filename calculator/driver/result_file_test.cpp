/*
 * Checks the result file's texts and its file operations. The pure functions are first compared
 * with strings spelled out in full, so that a change of one blank or byte shows. The same
 * functions are then taken apart piece by piece with the constants of the shared layout, which
 * ties the literal texts to what a reader of the file expects. The last tests open, write and
 * close real files in a folder of their own and compare the bytes with what the pure functions
 * give, or look at the error number of a forced failure.
 */
#include "driver/result_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

#include "testing/files.h"
#include "testing/moments.h"
#include "testing/sample_run.h"
#include "textfields/result_layout.h"

namespace mirzel {

namespace {

// Gives whole arc seconds, the unit of ArcPosition::angle: Arc(12, 34, 59) is (12 * 60 + 34) * 60
// + 59 = 45299. Minutes and seconds are added as they are, so a negative place needs the minus on
// the whole result.
constexpr std::int32_t Arc(int degrees, int minutes, int seconds = 0) {
    return (degrees * 60 + minutes) * 60 + seconds;
}

// Set marks the angle valid, without which MoonText gives blanks. The second value is the daily
// motion in arc seconds, here 13 degrees; the texts do not depend on it.
ArcPosition MoonAt(std::int32_t angle) {
    ArcPosition moon;
    moon.Set(angle, 46800);
    return moon;
}

// The sample person of examples/sample.in: Moscow, 12 March 1975 14:30 in
// zone 3.
RunParameters Sample(bool progressions) {
    RunParameters parameters = SampleRun();
    parameters.progressions = progressions;
    return parameters;
}

TEST(MoonTextTest, DegreesInSignSignAndMinutes) {
    struct Case {
        // Bit 0 stands for a valid angle: 3 and 1 give a text, 0 and 2 give blanks although the
        // angle is filled in.
        std::uint8_t flags;
        std::int32_t angle;
        const char* text;
    };
    const Case cases[] = {
        {3, Arc(12, 34, 59), "12Ar34"},  // seconds are dropped, not rounded
        {3, Arc(330 + 5, 7), " 5Pi07"},
        {3, 0, " 0Ar00"},
        {3, Arc(30, 0), " 0Ta00"},
        {3, Arc(29, 59, 59), "29Ar59"},
        {3, Arc(90 + 15, 0), "15Cn00"},
        {3, Arc(270 + 1, 9), " 1Cp09"},
        {3, 1295999, "29Pi59"},
        {3, -1, "29Pi59"},  // brought into the circle first
        {3, FullCircle, " 0Ar00"},
        {3, 3 * FullCircle + Arc(200, 10), "20Li10"},
        {3, -2 * FullCircle + Arc(45, 0), "15Ta00"},
        {1, Arc(100, 0), "10Cn00"},  // only the angle needs to be valid
        {0, Arc(100, 0), "      "},
        {2, Arc(100, 0), "      "},
    };
    for (const Case& c : cases) {
        ArcPosition moon;
        // The fields are filled directly, not through Set, so that angles outside the circle and
        // odd flags reach MoonText just as the table has them. For instance -2 circles + 45
        // degrees comes back to 45 degrees, which is 15 degrees into the second sign.
        moon.flags = c.flags;
        moon.angle = c.angle;
        // The cast makes the flags print as a number; a std::uint8_t would be streamed as a
        // character.
        EXPECT_EQ(MoonText(moon), c.text) << c.angle << " flags " << int(c.flags);
    }
}

TEST(ResultTableLineTest, PiecesSitInTheirColumns) {
    const Moment current = At(5, 3, 1975, 14, 30, 15);
    const Moment progression = At(1, 1, 2001);
    EXPECT_EQ(ResultTableLine(current, progression, MoonAt(Arc(12, 34)), 1, true),
              "   5.03.1975 We   14:30:15          1            12Ar34        1.01.2001 Mo\r\n");
    // With progressions off the line ends right after the Moon, without the blanks that lead to
    // the progression column.
    EXPECT_EQ(ResultTableLine(current, progression, MoonAt(Arc(12, 34)), 1, false),
              "   5.03.1975 We   14:30:15          1            12Ar34\r\n");

    // Columns counted from 1: date 3-15, time 19-26, day 36-37, Moon 50-55,
    // progression date 63-75.
    const std::string line =
        ResultTableLine(At(25, 12, 2000, 9, 5, 7), At(31, 7, 1999), MoonAt(Arc(335, 7)), 30, true);
    // substr counts from 0, so column 3 is offset 2; the 13 characters are ten of date, a blank
    // and two of weekday.
    EXPECT_EQ(line.substr(2, 13), "25.12.2000 Mo");
    EXPECT_EQ(line.substr(18, 8), " 9:05:07");
    EXPECT_EQ(line.substr(35, 2), "30");
    EXPECT_EQ(line.substr(49, 6), " 5Pi07");
    EXPECT_EQ(line.substr(62), "31.07.1999 Sa\r\n");
    // Offset 55 is the first after the Moon's text and 62 the first of the progression date: seven
    // blanks and nothing else between them.
    EXPECT_EQ(line.find_first_not_of(' ', 55), 62u);
}

TEST(ResultTableLineTest, MissingPartsLeaveTheirColumnsEmpty) {
    // A Moment after Init holds no date. With progressions on, the blanks before that column are
    // still written while the date itself adds nothing, so the line ends in blanks.
    Moment noDate;
    noDate.Init();
    const Moment current = At(5, 3, 1975, 14, 30, 15);
    // Day gap 12, Moon 6 blanks, progression gap 7, no progression date.
    EXPECT_EQ(ResultTableLine(current, noDate, ArcPosition{}, 9, true),
              "   5.03.1975 We   14:30:15          9" + std::string(12 + 6 + 7, ' ') + "\r\n");
}

TEST(ResultHeadingTest, BothForms) {
    // The degree sign is joined on as a string of its own because a hex escape takes in all hex
    // digits after it: written inside the literal, the 45 of the minutes would become part of the
    // escape.
    const std::string degree(1, '\xF8');
    EXPECT_EQ(ResultHeading(Sample(true)),
              "          Sample, 12.03.1975 We, 14:30(3)\r\n"
              "           Moscow,   55" +
                  degree + "45'/37" + degree +
                  "37'\r\n"
                  "    Date            Time         Moon day        Moon         Progr date\r\n");
    // Without progressions the first line holds the name alone, and the zone moves from the
    // brackets there to the end of the second line.
    EXPECT_EQ(ResultHeading(Sample(false)),
              "          Sample\r\n"
              "           Moscow,   55" +
                  degree + "45'/37" + degree +
                  "37', Time_zone = 3\r\n"
                  "    Date            Time         Moon day        Moon\r\n");

    const std::vector<std::string> lines = SplitCrLf(ResultHeading(Sample(true)));
    ASSERT_EQ(lines.size(), 3u);
    for (const auto& [title, column] :
         {std::pair{"Date", 5}, {"Time", 21}, {"Moon day", 34}, {"Moon", 50}, {"Progr date", 63}}) {
        // The search starts three characters before the expected place, not at the line's start,
        // since "Moon" would otherwise be found in "Moon day" at column 34.
        EXPECT_EQ(lines[2].find(title, static_cast<std::size_t>(column - 4)),
                  static_cast<std::size_t>(column - 1))
            << title;
    }
}

// The writer against the one description of the layout (result_layout.h),
// which the front end's reader reads too: every weekday name and sign
// abbreviation in its column, the columns' blanks and widths, and the
// heading's pieces in their order, in both forms and under the sky rule.
TEST(ResultLayoutTest, TheWriterFollowsTheLayout) {
    const Moment progression = At(7, 8, 2003);
    for (int i = 0; i < 12; ++i) {
        // Twelve days in a row meet all seven weekdays, while the Moon steps through the twelve
        // signs, 15 degrees into each.
        const Moment current = At(10 + i, 3, 1975, 14, 30, 15);  // Mo 10.03 .. Fr 21.03
        const std::string line =
            ResultTableLine(current, progression, MoonAt(Arc(30 * i + 15, 7)), 12, true);
        SCOPED_TRACE(line);
        // The offset moves on by each column's blanks and width, so one wrong number in the layout
        // also upsets the columns after it.
        std::size_t at = 0;
        for (const TableColumnRow& column : TableColumns) {
            EXPECT_EQ(line.substr(at, column.blanksBefore), std::string(column.blanksBefore, ' '));
            at += column.blanksBefore;
            const std::string piece = line.substr(at, column.width);
            at += column.width;
            switch (column.id) {
            case TableColumn::Date:
                // The names begin with Sunday: i = 0 is a Monday and takes index 1, i = 6 takes
                // index 0.
                EXPECT_EQ(piece.substr(11), WeekDayNames[static_cast<std::size_t>(1 + i) % 7]);
                break;
            case TableColumn::Progression:
                EXPECT_EQ(piece.substr(11), WeekDayNames[4]);  // a Thursday
                break;
            case TableColumn::Moon:
                EXPECT_EQ(
                    piece,
                    "15" + std::string(SignAbbreviations[static_cast<std::size_t>(i)]) + "07");
                break;
            case TableColumn::Time:
                EXPECT_EQ(piece, "14:30:15");
                break;
            case TableColumn::LunarDay:
                EXPECT_EQ(piece, "12");
                break;
            }
        }
        // What is left must be the line end alone, so the layout accounts for the whole line.
        EXPECT_EQ(line.substr(at), ResultLineEnd);
    }

    const std::string degree(1, '\xF8');
    const std::string place = std::string(PlaceIndent, ' ') + "Moscow" +
                              std::string(HeadingSeparator) + "  55" + degree + "45'" +
                              std::string(PlaceSeparator) + "37" + degree + "37'";
    const std::string end(ResultLineEnd);
    for (const bool sky : {false, true}) {
        RunParameters parameters = Sample(true);
        parameters.rule = sky ? DayRule::Sky : DayRule::Ascendant;
        const std::string mark = sky ? std::string(SkyRuleMark) : std::string();
        const std::string separator(HeadingSeparator);
        EXPECT_EQ(ResultHeading(parameters),
                  std::string(NameIndent, ' ') + "Sample" + separator + "12.03.1975 We" +
                      separator + "14:30" + std::string(ZoneOpen) + "3" + std::string(ZoneClose) +
                      end + place + mark + end + std::string(ColumnTitles) +
                      std::string(ProgressionTitle) + end);
        // The rule set above stays, so this form is checked with and without the mark too; the
        // mark follows the zone.
        parameters.progressions = false;
        EXPECT_EQ(ResultHeading(parameters), std::string(NameIndent, ' ') + "Sample" + end + place +
                                                 std::string(ZoneLead) + "3" + mark + end +
                                                 std::string(ColumnTitles) + end);
    }
}

TEST(ResultHeadingTest, PiecesFollowTheBirth) {
    const std::string degree(1, '\xF8');
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*change)(RunParameters&);
        bool progressions;
        std::string line1, line2;
    };
    const Case cases[] = {
        {"empty city", [](RunParameters& p) { p.subject.city.clear(); }, false, "          Sample",
         "             55" + degree + "45'/37" + degree + "37', Time_zone = 3"},
        {"west and south, zone -5, seconds",
         [](RunParameters& p) {
             // This replaces the whole birth, so it has to come before the zone and the place are
             // set.
             p.subject.birth = At(12, 3, 1975, 14, 30, 15);
             p.subject.birth.zone = -5;
             // The last argument picks latitude (true) or longitude (false). NotGiven seconds are
             // left out of the text, while the 30 given below are shown.
             p.subject.birth.place.SetAngle(-5, 0, NotGiven, true);
             p.subject.birth.place.SetAngle(-122, 25, 30, false);
         },
         true, "          Sample, 12.03.1975 We, 14:30:15(-5)",
         "           Moscow,   -5" + degree + "00'/-122" + degree + "25'30\""},
        {"one-digit longitude keeps no blanks, latitude keeps them",
         [](RunParameters& p) {
             // The latitude's degrees are set to the right in four characters, so 5 gets three
             // blanks where 55 gets two.
             p.subject.birth.place.SetAngle(5, 0, NotGiven, true);
             p.subject.birth.place.SetAngle(7, 5, NotGiven, false);
         },
         false, "          Sample",
         "           Moscow,    5" + degree + "00'/7" + degree + "05', Time_zone = 3"},
        {"zone with minutes, both heading forms",
         [](RunParameters& p) {
             p.subject.birth.zone = 5;
             p.subject.birth.zoneMinutes = 30;
         },
         true, "          Sample, 12.03.1975 We, 14:30(5:30)",
         "           Moscow,   55" + degree + "45'/37" + degree + "37'"},
        {"west zone with minutes, no progressions",
         [](RunParameters& p) {
             p.subject.birth.zone = -3;
             // Hours and minutes of a west zone both carry the minus, yet the text shows it once:
             // -3:30.
             p.subject.birth.zoneMinutes = -30;
         },
         false, "          Sample",
         "           Moscow,   55" + degree + "45'/37" + degree + "37', Time_zone = -3:30"},
        {"no date: no date and no time", [](RunParameters& p) { p.subject.birth.hasDate = false; },
         true, "          Sample, , (3)",
         "           Moscow,   55" + degree + "45'/37" + degree + "37'"},
        {"no time, no place",
         [](RunParameters& p) {
             // Hour 25 leaves the birth without a time. The time then goes together with its
             // separator, whereas a missing date leaves its separators standing.
             p.subject.birth.SetTime(25, NotGiven, NotGiven);
             p.subject.birth.place.Clear();
             p.subject.birth.zone = 0;
         },
         true, "          Sample, 12.03.1975 We, (0)", "           Moscow, /"},
    };
    for (const Case& c : cases) {
        // Each case changes a fresh sample, so no change carries over to the next.
        RunParameters parameters = Sample(c.progressions);
        c.change(parameters);
        const std::vector<std::string> lines = SplitCrLf(ResultHeading(parameters));
        ASSERT_EQ(lines.size(), 3u) << c.what;
        EXPECT_EQ(lines[0], c.line1) << c.what;
        EXPECT_EQ(lines[1], c.line2) << c.what;
    }
}

class ResultFileTest : public testing::Test {
protected:
    // Must stay declared before folder_, which refers into it: members are initialised in the
    // order of their declaration.
    const Folder folderOwner_;
    const std::filesystem::path& folder_ = folderOwner_.Path();
};

TEST_F(ResultFileTest, WritesHeadingAndLinesOverAnOldFile) {
    RunParameters parameters = Sample(true);
    parameters.resultFileName = (folder_ / "r.out").string();
    // The old content is longer than the new file, so any of it left over would show in the
    // comparison. The unnamed stream closes at the end of this statement, before the file is
    // opened again.
    std::ofstream(parameters.resultFileName) << std::string(5000, 'o');

    ResultFile file;
    ASSERT_TRUE(OpenResultFile(parameters, file).Ok());
    const Moment current = At(5, 3, 1975, 14, 30, 15);
    const Moment progression = At(1, 1, 2001);
    // Whether the progression column is written comes from the ResultFile, which took it from the
    // parameters when it was opened.
    ASSERT_TRUE(WriteResultLine(file, current, progression, MoonAt(Arc(12, 34)), 1).Ok());
    ASSERT_TRUE(WriteResultLine(file, current, progression, MoonAt(Arc(40, 0)), 2).Ok());
    ASSERT_TRUE(CloseResultFile(file).Ok());
    // The null stream is what makes the second close do nothing.
    EXPECT_EQ(file.stream, nullptr);
    EXPECT_TRUE(CloseResultFile(file).Ok());

    EXPECT_EQ(ReadFile(parameters.resultFileName),
              ResultHeading(parameters) +
                  ResultTableLine(current, progression, MoonAt(Arc(12, 34)), 1, true) +
                  ResultTableLine(current, progression, MoonAt(Arc(40, 0)), 2, true));
}

TEST_F(ResultFileTest, ReportsCreateAndWriteFailures) {
    RunParameters parameters = Sample(false);
    // Creating a file does not create its folder, so the open fails with ENOENT.
    parameters.resultFileName = (folder_ / "missing" / "r.out").string();
    ResultFile file;
    const ResultFileStatus create = OpenResultFile(parameters, file);
    EXPECT_EQ(create.fault, ResultFileFault::Create);
    EXPECT_EQ(create.errorNumber, ENOENT);
    EXPECT_EQ(file.stream, nullptr);
    EXPECT_EQ(ResultFileMessage("x/r.out", create),
              "Can not create file x/r.out. Error code = " + std::to_string(ENOENT));
    // A name that ends in a full stop gets no second one.
    const ResultFileStatus folder{ResultFileFault::Create, EISDIR};
    EXPECT_EQ(ResultFileMessage(".", folder),
              "Can not create file . Error code = " + std::to_string(EISDIR));
    EXPECT_EQ(ResultFileMessage("a/..", {ResultFileFault::Write, ENOSPC}),
              "Error write file a/.. Error code = " + std::to_string(ENOSPC));

    // Writes to this device fail for want of space. Where the system has none, the checks above
    // have already run and just the rest is skipped.
    if (!std::filesystem::exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full";
    }
    // The heading fits the stream's buffer: the failure shows at the close.
    parameters.resultFileName = "/dev/full";
    // The same ResultFile can be used again, as the failed open left its stream null.
    ASSERT_TRUE(OpenResultFile(parameters, file).Ok());
    const ResultFileStatus close = CloseResultFile(file);
    EXPECT_EQ(close.fault, ResultFileFault::Write);
    EXPECT_EQ(close.errorNumber, ENOSPC);
    EXPECT_EQ(ResultFileMessage("/dev/full", close),
              "Error write file /dev/full. Error code = " + std::to_string(ENOSPC));
}

}  // namespace

}  // namespace mirzel
