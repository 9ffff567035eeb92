// Reading the result file into rows: the calculator's own files, both heading
// forms with every zone form, the dotted text of the result window, and the
// departures from the layout that must be refused.
#include "model/table/result_table.h"

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>
#include <QDir>

#include "calendar/calendar.h"
#include "model/table/month_calendar.h"
#include "textfields/field_format.h"
#include "textfields/result_layout.h"

#include "model/run/calculation.h"
#include "model/table/table_export.h"
#include "testing/model_support.h"

namespace vestrel {

namespace {

// The blanks are part of what the reader compares, so these titles are spelled out in full. The
// reader tells the two heading forms apart by the third line: the longer titles go with the birth
// and zone on the first line, the shorter with the zone at the end of the second.
const QByteArray Titles("    Date            Time         Moon day        Moon");
const QByteArray ProgressionTitles = Titles + "         Progr date";

// Every line gets its CR LF, the last one too, as in the file. The round-trip checks compare
// bytes, so a last line without its ending would not match what the writer gives.
QByteArray Lines(std::initializer_list<QByteArray> lines) {
    QByteArray text;
    for (const QByteArray& line : lines)
        text += line + "\r\n";
    return text;
}

TEST(ResultTable, ReadsAndRewritesEveryFileOfTheCalculator) {
    const QDir fixtures(QStringLiteral(FIXTURES_DIR));
    const QStringList cases = fixtures.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // A wrong or empty folder would let the loop below pass without reading anything; the lower
    // bound turns that into a failure.
    ASSERT_GE(cases.size(), 7);
    for (const QString& name : cases) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray bytes =
            FileBytes(fixtures.filePath(name + QStringLiteral("/expected.out")));
        QString problem;
        const std::optional<ResultTable> table = ReadResultTable(bytes, &problem);
        ASSERT_TRUE(table) << problem.toStdString();
        // The heading takes three lines and every line after it is one row, so a file with 33 line
        // ends must give 30 rows. A row dropped without a problem text would show here.
        EXPECT_EQ(qsizetype(table->rows.size()), bytes.count('\n') - 3);
        EXPECT_EQ(WriteResultTable(*table), bytes);
        // The result window holds the same text with its blanks dotted.
        EXPECT_EQ(ReadResultTable(DotTableSpaces(bytes)), table);
        // Later rows must be strictly later in universal time, so neither a repeated moment nor a
        // wrong step at midnight or at a month's end gets through.
        for (std::size_t i = 1; i < table->rows.size(); ++i)
            EXPECT_GT(table->rows[i].universalSeconds, table->rows[i - 1].universalSeconds) << i;
    }
}

// The reader and the writer against the one description of the layout
// (textfields/result_layout.h) that the calculator writes by: a file made
// from its pieces, with every weekday name and sign abbreviation, reads
// into the values they stand for and is written back to the same bytes.
TEST(ResultTable, ReadsAndWritesTheOneLayout) {
    // A string_view need not end in a zero byte, so its length is passed along with the pointer.
    const auto text = [](std::string_view piece) {
        return QByteArray(piece.data(), qsizetype(piece.size()));
    };
    // The gap before each column comes from the layout description, not from literals here, so a
    // change of the layout moves this file and the calculator's together.
    const auto blanks = [](mirzel::TableColumn column) {
        return QByteArray(qsizetype(mirzel::ColumnOf(column).blanksBefore), ' ');
    };
    const QByteArray end = text(mirzel::ResultLineEnd);
    // This is the second heading form: no birth on the first line, the zone after the place, then
    // the sky rule mark. The two blanks before 55 belong to the latitude text, which the reader
    // keeps.
    QByteArray bytes = QByteArray(qsizetype(mirzel::NameIndent), ' ') + "Sample" + end +
                       QByteArray(qsizetype(mirzel::PlaceIndent), ' ') + "  55\370" + "45'" +
                       text(mirzel::PlaceSeparator) + "37\370" + "37'" + text(mirzel::ZoneLead) +
                       "3" + text(mirzel::SkyRuleMark) + end + text(mirzel::ColumnTitles) + end;
    // Twelve rows take each of the twelve signs once and run through the seven weekdays on the
    // way. Starting at the 10th keeps every day at two digits, so the date needs no padding blank.
    for (int i = 0; i < 12; ++i) {  // Mo 10.03.1975 .. Fr 21.03.1975
        bytes += blanks(mirzel::TableColumn::Date) + QByteArray::number(10 + i) + ".03.1975 " +
                 text(mirzel::WeekDayNames[std::size_t(1 + i) % 7]) +
                 blanks(mirzel::TableColumn::Time) + "14:30:15" +
                 blanks(mirzel::TableColumn::LunarDay) + "12" + blanks(mirzel::TableColumn::Moon) +
                 "15" + text(mirzel::SignAbbreviations[std::size_t(i)]) + "07" + end;
    }
    QString problem;
    const std::optional<ResultTable> table = ReadResultTable(bytes, &problem);
    ASSERT_TRUE(table) << problem.toStdString();
    EXPECT_TRUE(table->skyRule);
    EXPECT_EQ(table->zoneMinutes, 180);
    ASSERT_EQ(table->rows.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        const TableRow& row = table->rows[std::size_t(i)];
        EXPECT_EQ(row.date.day, 10 + i);
        // The name array counts from 0 and weekDay from 1, both starting at Sunday. Row 0 takes
        // name 1 and must read as 2, Monday; row 6 takes name 0 and must read as 1, Sunday the
        // 16th.
        EXPECT_EQ(row.date.weekDay, (1 + i) % 7 + 1) << i;
        // Each sign covers 30 degrees, so its index gives the degrees before it. Row 0 is 15
        // degrees 7 minutes, or 907 minutes; row 11, in the last sign, is (330 + 15) * 60 + 7 =
        // 20707, still below 21600.
        EXPECT_EQ(row.moonArcMinutes, (30 * i + 15) * 60 + 7) << i;
        EXPECT_EQ(SignAbbreviation(i), text(mirzel::SignAbbreviations[std::size_t(i)]));
    }
    EXPECT_EQ(WriteResultTable(*table), bytes);
}

TEST(ResultTable, HeadingAndRowsOfAFileWithProgressions) {
    const QByteArray bytes =
        FileBytes(QStringLiteral(FIXTURES_DIR "/months_with_progressions/expected.out"));
    const std::optional<ResultTable> table = ReadResultTable(bytes);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->name, "Kovalenko");
    EXPECT_EQ(table->city, "Kyiv");
    // An octal escape takes at most three digits, so \37027 is the degree byte 248 followed by the
    // characters 27. The latitude keeps its leading blanks because the writer must give them back;
    // the longitude has none.
    EXPECT_EQ(table->latitudeText, "  50\37027'");
    EXPECT_EQ(table->longitudeText, "30\37031'");
    EXPECT_TRUE(table->progressions);
    EXPECT_EQ(table->birthDateText, " 1.07.2000 Sa");
    EXPECT_EQ(table->birthTimeText, " 9:15:30");
    // The fields are day, month, year and weekday, and the last 7 is Saturday. The parsed date
    // stands beside the text, whose padding blank is kept for writing back.
    EXPECT_EQ(table->birthDate, (CivilDate{1, 7, 2000, 7}));
    EXPECT_EQ(table->zoneMinutes, 120);
    // "   2.06.2000 Fr   14:15:18          1            12Ge15       16.09.1971 Th"
    const TableRow& first = table->rows.front();
    EXPECT_EQ(first.date, (CivilDate{2, 6, 2000, 6}));
    EXPECT_EQ(std::tuple(first.hour, first.minute, first.second), std::tuple(14, 15, 18));
    EXPECT_EQ(first.lunarDay, 1);
    // Ge is the third sign and begins at 60 degrees, so 12Ge15 is 72 * 60 + 15 = 4335 minutes.
    EXPECT_EQ(first.moonArcMinutes, (60 + 12) * 60 + 15);
    EXPECT_EQ(first.progression, (CivilDate{16, 9, 1971, 5}));
    // The zone of 120 minutes east is taken off the local 14:15:18, which leaves 12:15:18 on the
    // same day.
    EXPECT_EQ(IsoUniversalTime(first.universalSeconds), QStringLiteral("2000-06-02T12:15:18Z"));
}

// One heading and what it must read into: first and second are the two input lines, progressions
// also chooses the titles put under them, and the remaining fields are the expected values.
struct HeadingCase {
    const char* what;
    QByteArray first;
    QByteArray second;
    bool progressions;
    int zoneMinutes;
    QByteArray name;
    QByteArray city;
    QByteArray birthDateText;
    QByteArray birthTimeText;
    QByteArray latitudeText;
    QByteArray longitudeText;
};

TEST(ResultTable, BothHeadingFormsWithWholeAndPartHourZones) {
    // The name may itself hold a comma and a blank, as in "A, b", so it cannot simply end at the
    // first comma. A missing birth date leaves its empty place between commas, while a missing
    // city leaves no comma, and the blanks beyond the indent of 11 then belong to the latitude.
    // The minus of a zone covers its minutes too: -3:30 is -(3 * 60 + 30) = -210.
    const HeadingCase cases[] = {
        {"whole hours", "          Ann, 12.03.1975 We, 14:30(3)",
         "           Moscow,   55\37045'/37\37037'", true, 180, "Ann", "Moscow", "12.03.1975 We",
         "14:30", "  55\37045'", "37\37037'"},
        {"half hour", "          Ann, 12.03.1975 We, 14:30(5:30)",
         "              5\37000'/77\37012'", true, 330, "Ann", "", "12.03.1975 We", "14:30",
         "   5\37000'", "77\37012'"},
        {"negative half hour", "          A, b,  1.01.2001 Mo,  9:05:07(-3:30)",
         "           St. John's,  -47\37034'/-52\37043'", true, -210, "A, b", "St. John's",
         " 1.01.2001 Mo", " 9:05:07", " -47\37034'", "-52\37043'"},
        {"three quarters", "          N,  1.01.2001 Mo,  9:05(5:45)",
         "           K,   27\37042'12\"/85\37019'", true, 345, "N", "K", " 1.01.2001 Mo", " 9:05",
         "  27\37042'12\"", "85\37019'"},
        {"no birth date", "          Nobody, , (-5)", "           /", true, -300, "Nobody", "", "",
         "", "", ""},
        {"date without time", "          X,  5.03.-0044 Tu, (0)", "           Rome, /12\37030'",
         true, 0, "X", "Rome", " 5.03.-0044 Tu", "", "", "12\37030'"},
        // The calculator writes whole hours beyond 12 with their minutes.
        {"thirteen hours", "          T,  1.01.2001 Mo,  9:05(13:00)", "           /", true, 780,
         "T", "", " 1.01.2001 Mo", " 9:05", "", ""},
        {"second form, whole", "          Nobody", "           /, Time_zone = 0", false, 0,
         "Nobody", "", "", "", "", ""},
        {"second form, part hour", "          Ravi",
         "           Delhi,   28\37036'/77\37012', Time_zone = 5:30", false, 330, "Ravi", "Delhi",
         "", "", "  28\37036'", "77\37012'"},
        {"second form, west", "          ", "           -122\37025'/-122\37025', Time_zone = -8",
         false, -480, "", "", "", "", "-122\37025'", "-122\37025'"},
    };
    for (const HeadingCase& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray bytes =
            Lines({c.first, c.second, c.progressions ? ProgressionTitles : Titles});
        QString problem;
        const std::optional<ResultTable> table = ReadResultTable(bytes, &problem);
        ASSERT_TRUE(table) << problem.toStdString();
        EXPECT_EQ(table->progressions, c.progressions);
        EXPECT_EQ(table->zoneMinutes, c.zoneMinutes);
        EXPECT_EQ(table->name, c.name);
        EXPECT_EQ(table->city, c.city);
        EXPECT_EQ(table->birthDateText, c.birthDateText);
        EXPECT_EQ(table->birthTimeText, c.birthTimeText);
        EXPECT_EQ(table->latitudeText, c.latitudeText);
        EXPECT_EQ(table->longitudeText, c.longitudeText);
        // A heading with no rows under it is a complete table, not a departure from the layout.
        EXPECT_TRUE(table->rows.empty());
        EXPECT_EQ(WriteResultTable(*table), bytes);
    }
}

// The mark follows the longitude in the first form and the zone in the second, so it has to be
// taken off before either of them is read.
TEST(ResultTable, TheSkyRuleMarkEndsTheSecondLineOfEitherForm) {
    const struct {
        const char* what;
        QByteArray first;
        QByteArray second;
        bool progressions;
        int zoneMinutes;
        QByteArray longitudeText;
    } cases[] = {
        {"with progressions", "          Ann, 12.03.1975 We, 14:30(3)",
         "           Moscow,   55\37045'/37\37037', Rule = SKY", true, 180, "37\37037'"},
        {"zone on the second line", "          Ravi",
         "           Delhi,   28\37036'/77\37012', Time_zone = 5:30, Rule = SKY", false, 330,
         "77\37012'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray bytes =
            Lines({c.first, c.second, c.progressions ? ProgressionTitles : Titles});
        QString problem;
        const std::optional<ResultTable> table = ReadResultTable(bytes, &problem);
        ASSERT_TRUE(table) << problem.toStdString();
        EXPECT_TRUE(table->skyRule);
        EXPECT_EQ(table->zoneMinutes, c.zoneMinutes);
        // The longitude must end at its own minute sign, with nothing of the mark left on it;
        // otherwise the mark could be written twice.
        EXPECT_EQ(table->longitudeText, c.longitudeText);
        EXPECT_EQ(WriteResultTable(*table), bytes);
    }
    // The mark anywhere else is no mark: a longitude or zone that it follows
    // without its comma does not read.
    EXPECT_FALSE(
        ReadResultTable(Lines({"          Ravi", "           Delhi, 28\37036'/77\37012' Rule = SKY",
                               ProgressionTitles})));
    // A file without the mark must read with the flag off, so that the checks above cannot pass
    // with a flag that is on for every table.
    const std::optional<ResultTable> plain = ReadResultTable(
        FileBytes(QStringLiteral(FIXTURES_DIR "/months_with_progressions/expected.out")));
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->skyRule);
}

TEST(ResultTable, UniversalTimeTakesTheZoneWithItsMinutes) {
    // Two in the morning on 1 January makes the zone cross a day, a month and a year at once: 5:30
    // east gives 20:30 on 31 December 1999. West of Greenwich the offset is added, so -3:30 gives
    // 05:30 and -12 gives 14:00 on the same day.
    const struct {
        QByteArray zone;
        const char* universal;
    } cases[] = {
        {"0", "2000-01-01T02:00:00Z"},    {"3", "1999-12-31T23:00:00Z"},
        {"5:30", "1999-12-31T20:30:00Z"}, {"-3:30", "2000-01-01T05:30:00Z"},
        {"5:45", "1999-12-31T20:15:00Z"}, {"-12", "2000-01-01T14:00:00Z"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone.toStdString());
        const QByteArray bytes =
            Lines({"          N", "           /, Time_zone = " + c.zone, Titles,
                   "   1.01.2000 Sa    2:00:00          1            12Ar34"});
        const std::optional<ResultTable> table = ReadResultTable(bytes);
        ASSERT_TRUE(table);
        ASSERT_EQ(table->rows.size(), 1u);
        EXPECT_EQ(IsoUniversalTime(table->rows[0].universalSeconds),
                  QString::fromLatin1(c.universal));
    }
}

TEST(ResultTable, RowsOfEveryShape) {
    // Zone 0 and the progression titles are shared by all the rows below, so each case differs in
    // its row alone.
    const QByteArray head = Lines({"          N, , (0)", "           /", ProgressionTitles});
    // lead, date, 3, time, 9, day, 12, Moon, 7, progression date
    auto line = [](const char* date, const char* time, const char* day, const char* moon,
                   const char* progression) {
        return "  " + QByteArray(date) + "   " + time + QByteArray(9, ' ') + day +
               QByteArray(12, ' ') + moon + QByteArray(7, ' ') + progression;
    };
    // Under the progression titles a row without a progression date still ends in the seven blanks
    // before that column, and they must be written back. The Moon and the progression are absent
    // independently: the third row has six blanks for the Moon and yet a date after it. Year 0 is
    // a leap year here, so 29.02.0000 is read. 0Pi07 is 330 * 60 + 7, and 29Sg59 is the last
    // minute of its sign.
    const struct {
        QByteArray line;
        CivilDate date;
        int lunarDay;
        std::optional<int> moon;
        std::optional<CivilDate> progression;
    } cases[] = {
        {line(" 5.03.1975 We", "14:30:15", " 1", "12Ar34", " 1.01.2001 Mo"),
         {5, 3, 1975, 4},
         1,
         12 * 60 + 34,
         CivilDate{1, 1, 2001, 2}},
        {line("25.12.2000 Mo", " 0:00:00", "30", " 0Pi07", ""),
         {25, 12, 2000, 2},
         30,
         330 * 60 + 7,
         std::nullopt},
        {line(" 1.01.-0044 Fr", "23:59:59", " 9", "      ", "12.10.12345 Tu"),
         {1, 1, -44, 6},
         9,
         std::nullopt,
         CivilDate{12, 10, 12345, 3}},
        {line("29.02.0000 Tu", " 1:02:03", "10", "29Sg59", ""),
         {29, 2, 0, 3},
         10,
         269 * 60 + 59,
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        const QByteArray bytes = head + c.line + "\r\n";
        QString problem;
        const std::optional<ResultTable> table = ReadResultTable(bytes, &problem);
        ASSERT_TRUE(table) << problem.toStdString();
        ASSERT_EQ(table->rows.size(), 1u);
        EXPECT_EQ(table->rows[0].date, c.date);
        EXPECT_EQ(table->rows[0].lunarDay, c.lunarDay);
        EXPECT_EQ(table->rows[0].moonArcMinutes, c.moon);
        EXPECT_EQ(table->rows[0].progression, c.progression);
        // Comparing bytes also covers the padding of days and hours, years of four or five digits
        // and the blanks of empty columns, which the field checks above cannot see.
        EXPECT_EQ(WriteResultTable(*table), bytes);
    }
}

TEST(ResultTable, RefusesWhatDepartsFromTheLayout) {
    const QByteArray good =
        FileBytes(QStringLiteral(FIXTURES_DIR "/months_with_progressions/expected.out"));
    const QByteArray plain = Lines({"          N", "           /, Time_zone = 0", Titles,
                                    "   1.01.2000 Sa    2:00:00          1            12Ar34"});
    // The text is taken by value, so both samples stay whole for the next case. If the searched
    // piece is not in the sample, the text comes back unchanged, reads well and fails the case, so
    // an outdated pattern cannot go unnoticed.
    auto replaced = [](QByteArray text, const QByteArray& from, const QByteArray& to) {
        return text.replace(from, to);
    };
    const struct {
        const char* what;
        QByteArray bytes;
        int line;
    } cases[] = {
        {"empty", "", 1},
        {"a message line", "\xCE\xD8\xC8\xC1\xCA\xC0 temp.out", 2},
        {"titles changed", replaced(good, "Moon day", "Moon-day"), 3},
        {"titles without progressions under the first form",
         replaced(good, "         Progr date", ""), 2},
        {"name not indented", replaced(good, "          Kovalenko", "Kovalenko"), 1},
        {"zone without closing", replaced(good, "(2)\r\n", "(2\r\n"), 1},
        {"zone with one minute digit", replaced(plain, "= 0", "= 5:3"), 2},
        {"zone minutes past the hour", replaced(plain, "= 0", "= 5:60"), 2},
        {"zone not a number", replaced(plain, "= 0", "= x"), 2},
        {"no zone in the second form", replaced(plain, ", Time_zone = 0", ""), 2},
        {"latitude without minutes", replaced(good, "  50\37027'", "  50\370'"), 2},
        {"row shifted by a blank", replaced(plain, "   1.01", "    1.01"), 4},
        {"day padded with a zero", replaced(plain, "   1.01", "  01.01"), 4},
        {"no such date", replaced(plain, " 1.01.2000", "31.02.2000"), 4},
        {"minutes past 59", replaced(plain, "2:00:00", "2:60:00"), 4},
        {"sign unknown", replaced(plain, "12Ar34", "12Xx34"), 4},
        {"degrees past the sign", replaced(plain, "12Ar34", "31Ar34"), 4},
        {"trailing bytes", replaced(plain, "12Ar34", "12Ar34 "), 4},
        {"a progression date without its column",
         replaced(plain, "12Ar34", "12Ar34        1.01.2001 Mo"), 4},
        {"weekday unknown", replaced(plain, "2000 Sa", "2000 Xx"), 4},
        {"a zero byte",
         replaced(plain, "12Ar34",
                  QByteArray("12Ar\0"
                             "4",
                             6)),
         4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QString problem;
        EXPECT_FALSE(ReadResultTable(c.bytes, &problem));
        // The line number counts from 1 and is part of the message, so a refusal for some other
        // reason on another line does not pass.
        EXPECT_TRUE(problem.startsWith(QStringLiteral("строка %1:").arg(c.line)))
            << problem.toStdString();
    }
}

TEST(ResultTable, DayNumbersOfTheCalculatorsCalendar) {
    // An empty number means that the calendar lacks the date. 4 and 15 October 1582 are
    // neighbours, and the years 0 and -1 both name 1 BC, so their first days share 1721058. Before
    // the reform every fourth year is leap, so 29 February 1500 exists while 29 February 1900 does
    // not; the year -2 is 2 BC, next to the leap year 1 BC, and has none.
    const struct {
        int day, month, year;
        std::optional<qint64> number;
    } cases[] = {
        {31, 12, 1899, 2415020}, {1, 1, 2000, 2451545},  {4, 10, 1582, 2299160},
        {15, 10, 1582, 2299161}, {1, 1, 1, 1721424},     {31, 12, -1, 1721423},
        {1, 1, -1, 1721058},     {1, 1, 0, 1721058},     {1, 1, -4713, 0},
        {1, 1, 4000, 3182030},   {29, 2, 2000, 2451604}, {29, 2, 1500, 2268992},
        {29, 2, 1900, {}},       {29, 2, -2, {}},        {31, 4, 1975, {}},
        {1, 13, 1975, {}},       {0, 1, 1975, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CivilDayNumber(c.day, c.month, c.year), c.number)
            << c.day << '.' << c.month << '.' << c.year;
}

// The calculator's own date texts (FormatDate) of day numbers over its whole
// window, the oldest and the newest year day by day, the reform and the
// start of our era: the reader gives back each day number, weekday and
// universal time, and the month grids hold each row on its own date.
TEST(ResultTable, ReadsTheCalculatorsDatesOverTheWholeWindow) {
    std::vector<std::int32_t> days;
    // Both ends are included when the step reaches them; with a step of 1 it does.
    const auto span = [&days](std::int32_t from, std::int32_t to, std::int32_t step) {
        for (std::int32_t n = from; n <= to; n += step)
            days.push_back(n);
    };
    span(mirzel::FirstDayNumber, mirzel::FirstDayNumber + 400, 1);
    // The long middle is sampled, since every day of it would make a huge text. It starts one day
    // after the dense first stretch and stops short of the last. A step of 97 is not a multiple of
    // 7, so the weekdays change from sample to sample.
    span(mirzel::FirstDayNumber + 401, mirzel::LastDayNumber - 401, 97);
    span(2299140, 2299190, 1);  // October 1582
    span(1721000, 1721500, 1);  // 2 BC to AD 2
    span(mirzel::LastDayNumber - 400, mirzel::LastDayNumber, 1);
    // The spans were added out of order, and the 501 days around our era hold some days already
    // sampled. Sorting brings the window's two ends to the front and back; repeated days stay and
    // simply give repeated rows.
    std::sort(days.begin(), days.end());

    QByteArray text = Lines({"          Window", "           /, Time_zone = 0", Titles});
    for (const std::int32_t n : days) {
        mirzel::Moment moment;
        moment.hasDate = true;
        moment.dayNumber = n;
        // The date text brings its own padding for the day, so only the two leading blanks of the
        // row are added. Noon gives each row a time well inside its day.
        text += "  " + QByteArray::fromStdString(mirzel::FormatDate(moment).text) +
                "   12:00:00          1             0Ar00\r\n";
    }
    QString problem;
    const std::optional<ResultTable> table = ReadResultTable(text, &problem);
    ASSERT_TRUE(table) << problem.toStdString();
    ASSERT_EQ(table->rows.size(), days.size());
    // The window's ends by the floor-division Julian Day Number formulas
    // (Julian and Gregorian calendar): Sunday 24 February 7451 BC (written
    // -7451), Saturday 1 January 4000.
    EXPECT_EQ(table->rows.front().date, (CivilDate{24, 2, -7451, 1}));
    EXPECT_EQ(table->rows.back().date, (CivilDate{1, 1, 4000, 7}));
    for (std::size_t i = 0; i < days.size(); ++i) {
        const TableRow& row = table->rows[i];
        SCOPED_TRACE(days[i]);
        // ASSERT stops at the first wrong day; otherwise one mistake in the calendar would be
        // reported for thousands of rows.
        ASSERT_EQ(CivilDayNumber(row.date.day, row.date.month, row.date.year), days[i]);
        ASSERT_EQ(row.date.weekDay, mirzel::DayToDate(days[i]).weekDay);
        ASSERT_EQ(DateOfDay(days[i]), row.date);
        // At zone 0, noon is 43200 seconds into the day. The day number is widened first, because
        // day 2451545 times 86400 is about 2 * 10^11 and does not fit 32 bits. Days before number
        // 0 give negative seconds by the same formula.
        ASSERT_EQ(row.universalSeconds, qint64(days[i]) * 86400 + 43200);
    }

    // Only the stretches with consecutive days are laid out as months: both ends of the window and
    // the reform.
    for (const auto& [from, to] : {std::pair(mirzel::FirstDayNumber, mirzel::FirstDayNumber + 400),
                                   std::pair(2299140, 2299190),
                                   std::pair(mirzel::LastDayNumber - 400, mirzel::LastDayNumber)}) {
        SCOPED_TRACE(from);
        ResultTable part = *table;
        // The stretch is cut from a copy, so the full table serves the next one. Taking value() is
        // sound here, since the loop above has already found a day number for each of these dates.
        std::erase_if(part.rows, [&](const TableRow& row) {
            const qint64 day = CivilDayNumber(row.date.day, row.date.month, row.date.year).value();
            return day < from || day > to;
        });
        std::size_t starts = 0;
        for (const CalendarMonth& month : MonthsOfTable(part, std::nullopt)) {
            // With Sunday as 1, adding 5 modulo 7 makes Monday column 0 and Sunday column 6: (2 +
            // 5) % 7 = 0 and (1 + 5) % 7 = 6. The first day listed is used, so the check also
            // holds for October 1582 with its missing dates.
            EXPECT_EQ(month.firstColumn,
                      (mirzel::WeekDayOfDay(std::int32_t(month.days.front().dayNumber)) + 5) % 7);
            for (const CalendarDay& day : month.days) {
                const mirzel::CivilDate date = mirzel::DayToDate(std::int32_t(day.dayNumber));
                // The printed day and the month's heading must both agree with the day number, so
                // a grid that counted on through the reform without its gap would fail at the
                // 15th.
                ASSERT_EQ(std::tuple(day.day, month.month, month.year),
                          std::tuple(int(date.day), int(date.month), int(date.year)));
                starts += day.starts.size();
            }
        }
        // The sum over all days equals the number of rows, so no row was lost between months or
        // put into two of them.
        EXPECT_EQ(starts, part.rows.size());
    }
}

}  // namespace

}  // namespace vestrel
