// Whole-range runs of the built calculator: births spread over the window of
// dates from antiquity to 4000 AD, every time zone, latitudes from pole to
// pole and longitudes all round. Each run is the real program on a real
// parameter file in a temporary folder, killed and failed after 30 s; its
// console, exit status and every table line are checked against what the
// method guarantees. The table's new moons and moonrises are then checked
// apart from the driver, with a chart of the test's own at the printed times.
//
// Where the method stops giving a lunar day per day: the Ascendant is the
// rising point of the ecliptic, and inside the polar circles a part of the
// ecliptic never rises. Polar births are therefore checked only for a well
// formed table; the poles themselves have their own test of what the method
// gives there.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/arc_position.h"
#include "calendar/calendar.h"
#include "calendar/moment.h"
#include "ephemeris/chart.h"
#include "testing/calculator_process.h"
#include "testing/charts.h"
#include "testing/parameter_files.h"
#include "textfields/place.h"

namespace mirzel {

namespace {

namespace fs = std::filesystem;

constexpr int RunLimitSeconds = 30;
constexpr std::int32_t SecondsPerDay = 86400;
// The widest latitude at which every point of the ecliptic rises once a
// sidereal day in every era of the window: the polar circle lies at 90
// degrees less the obliquity, and the obliquity's polynomial gives 24.65
// degrees in 7300 BC (23.44 now, 23.18 in 4000).
constexpr int NonPolarLatitude = 65;

struct Birth {
    int day = 1;
    int month = 1;
    int year = 2000;
    int hour = 12;
    int minute = 0;
    int zone = 0;
    int latitudeMinutes = 0;   // arc minutes, north positive
    int longitudeMinutes = 0;  // arc minutes, east positive
    int months = 1;
    bool progressions = false;
};

struct TableLine {
    int day = 0;
    int month = 0;
    int shownYear = 0;  // as printed: negative BC, 0 for 1 BC
    int seconds = 0;
    int lunarDay = 0;
    int moonMinutes = 0;  // the Moon's longitude in arc minutes, 0..21599
    std::int32_t dayNumber = 0;
    std::int32_t progressionDay = 0;  // 0 without progressions
};

std::string ParameterText(const Birth& b) {
    const std::vector<std::string> lines{
        "Whole range",
        std::to_string(b.day) + "." + std::to_string(b.month) + "." + std::to_string(b.year),
        std::to_string(b.hour) + ":" + std::to_string(b.minute),
        std::to_string(b.zone),
        "",
        AngleLine(b.latitudeMinutes),
        AngleLine(b.longitudeMinutes),
        std::to_string(b.months),
        b.progressions ? "p" : "a",
        "range.out"};
    return ParameterFileText(lines);
}

// Failures show the parameter file that gave them.
std::string Describe(const Birth& b) {
    return ParameterText(b);
}

// The calculator on "range.in" made from the birth, and its result file.
struct RangeRun {
    calculator_process::Outcome outcome;
    std::string result;
};

// With LUNAR_RANGE_TABLES naming a folder, every run's result file and
// console are kept there, named by test and run, so that two builds (Linux
// and Windows) can be compared byte for byte (tools/compare-range-tables.sh).
void KeepRun(const RangeRun& run) {
    const char* keep = std::getenv("LUNAR_RANGE_TABLES");
    if (keep == nullptr || *keep == '\0') {
        return;
    }
    static std::string lastTest;
    static int count = 0;
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    for (char& c : name) {
        if (c == '/') {
            c = '_';
        }
    }
    count = name == lastTest ? count + 1 : 1;
    lastTest = name;
    const fs::path base = fs::path(keep) / (name + "-" + std::to_string(count));
    fs::create_directories(fs::path(keep));
    calculator_process::WriteFile(base.string() + ".out", run.result);
    calculator_process::WriteFile(base.string() + ".console",
                                  "status " + std::to_string(run.outcome.status) + "\n" +
                                      run.outcome.out + "\n--\n" + run.outcome.err);
}

RangeRun RunBirth(const fs::path& folder, const Birth& birth) {
    calculator_process::WriteFile(folder / "range.in", ParameterText(birth));
    fs::remove(folder / "range.out");
    RangeRun run;
    run.outcome = calculator_process::RunCalculator(folder, {"range.in"}, {RunLimitSeconds, -1});
    run.result = calculator_process::ReadFile(folder / "range.out");
    KeepRun(run);
    return run;
}

// Readers of the exact layout: each takes its piece off the front of rest.
bool TakeText(std::string_view& rest, std::string_view text) {
    if (rest.substr(0, text.size()) != text) {
        return false;
    }
    rest.remove_prefix(text.size());
    return true;
}

// width columns holding a number, right-aligned with pad in front.
bool TakeNumber(std::string_view& rest, std::size_t width, char pad, int& value) {
    if (rest.size() < width) {
        return false;
    }
    std::size_t i = 0;
    while (i + 1 < width && rest[i] == pad) {
        ++i;
    }
    value = 0;
    for (; i < width; ++i) {
        if (rest[i] < '0' || rest[i] > '9') {
            return false;
        }
        value = value * 10 + (rest[i] - '0');
    }
    rest.remove_prefix(width);
    return true;
}

bool TakeName(std::string_view& rest, const std::vector<std::string_view>& names, int& index) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (TakeText(rest, names[i])) {
            index = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

// " 5.03.1975 We" or "14.06.-7400 Sa", as a day number checked against its
// weekday; progression dates may have years of five digits.
bool TakeDate(std::string_view& rest, int& day, int& month, int& shownYear, std::int32_t& number) {
    static const std::vector<std::string_view> weekDays{"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};
    const bool bc = rest.size() > 6 && rest[6] == '-';
    const std::size_t yearAt = bc ? 7 : 6;
    const std::size_t yearWidth =
        rest.size() > yearAt + 4 && rest[yearAt + 4] >= '0' && rest[yearAt + 4] <= '9' ? 5 : 4;
    int year = 0;
    int weekDay = 0;
    if (!TakeNumber(rest, 2, ' ', day) || !TakeText(rest, ".") ||
        !TakeNumber(rest, 2, '0', month) || !TakeText(rest, bc ? ".-" : ".") ||
        !TakeNumber(rest, yearWidth, '0', year) || !TakeText(rest, " ") ||
        !TakeName(rest, weekDays, weekDay) || month < 1 || month > 12) {
        return false;
    }
    shownYear = bc ? -year : year;
    if (DateToDay(static_cast<std::uint8_t>(day), static_cast<std::uint8_t>(month),
                  static_cast<std::int16_t>(shownYear), number) != DateCode::Valid) {
        return false;
    }
    // 31 December 1899, day 2415020, was a Sunday.
    return ((number - 2415020) % 7 + 7) % 7 == weekDay;
}

// One table line in its exact layout: lead, date, time to the second,
// lunar day, Moon, and the progression date when asked for.
std::optional<TableLine> ParseTableLine(const std::string& line, bool progressions) {
    static const std::vector<std::string_view> signs{"Ar", "Ta", "Ge", "Cn", "Le", "Vi",
                                                     "Li", "Sc", "Sg", "Cp", "Aq", "Pi"};
    std::string_view rest(line);
    TableLine t;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int degrees = 0;
    int sign = 0;
    int minutes = 0;
    if (!TakeText(rest, "  ") || !TakeDate(rest, t.day, t.month, t.shownYear, t.dayNumber) ||
        !TakeText(rest, "   ") || !TakeNumber(rest, 2, ' ', hour) || !TakeText(rest, ":") ||
        !TakeNumber(rest, 2, '0', minute) || !TakeText(rest, ":") ||
        !TakeNumber(rest, 2, '0', second) || !TakeText(rest, std::string(9, ' ')) ||
        !TakeNumber(rest, 2, ' ', t.lunarDay) || !TakeText(rest, std::string(12, ' ')) ||
        !TakeNumber(rest, 2, ' ', degrees) || !TakeName(rest, signs, sign) ||
        !TakeNumber(rest, 2, '0', minutes)) {
        return std::nullopt;
    }
    if (progressions) {
        int day = 0;
        int month = 0;
        int year = 0;
        if (!TakeText(rest, std::string(7, ' ')) ||
            !TakeDate(rest, day, month, year, t.progressionDay)) {
            return std::nullopt;
        }
    }
    if (!rest.empty() || hour > 23 || minute > 59 || second > 59 || t.lunarDay < 1 ||
        t.lunarDay > 30 || degrees > 29 || minutes > 59) {
        return std::nullopt;
    }
    t.seconds = (hour * 60 + minute) * 60 + second;
    t.moonMinutes = (sign * 30 + degrees) * 60 + minutes;
    return t;
}

double Days(const TableLine& t) {
    return t.dayNumber + static_cast<double>(t.seconds) / SecondsPerDay;
}

// Checks what holds at every place and gives the table lines; failures are
// added to the test, described with the parameter file. With mayStop the run
// may also end in the fatal stop, its table so far well formed.
std::vector<TableLine> CheckWellFormed(const RangeRun& run, const Birth& birth,
                                       bool mayStop = false) {
    const std::string what = Describe(birth);
    const calculator_process::Outcome& outcome = run.outcome;
    EXPECT_FALSE(outcome.timedOut) << "did not end within " << RunLimitSeconds << " s\n" << what;
    const bool stopped = mayStop && outcome.status == 255;
    EXPECT_EQ(outcome.status, stopped ? 255 : 0) << what << outcome.out;
    EXPECT_EQ(outcome.err, stopped ? "\r\nBad JDay\r\n" : "") << what;
    const std::string load = "Load parameters from file range.in - OK\r\n";
    const std::string done =
        stopped ? "Runtime error 255 at 0001:0000.\r\n" : "\r\nAll done OK\r\n";
    const std::string& console = outcome.out;
    EXPECT_EQ(console.compare(0, load.size(), load), 0) << what << console;
    EXPECT_TRUE(console.size() >= done.size() &&
                console.compare(console.size() - done.size(), done.size(), done) == 0)
        << what << console;

    std::vector<TableLine> table;
    const std::vector<std::string> lines = SplitCrLf(run.result);
    EXPECT_TRUE(run.result.size() >= 2 && run.result.compare(run.result.size() - 2, 2, "\r\n") == 0)
        << what;
    if (lines.size() < 4) {
        ADD_FAILURE() << "no table\n" << what;
        return table;
    }
    EXPECT_EQ(lines[2], std::string("    Date            Time         Moon day        Moon") +
                            (birth.progressions ? "         Progr date" : ""));
    for (std::size_t i = 3; i < lines.size(); ++i) {
        const std::optional<TableLine> line = ParseTableLine(lines[i], birth.progressions);
        if (!line) {
            ADD_FAILURE() << "line " << i + 1 << " out of layout: \"" << lines[i] << "\"\n" << what;
            return {};
        }
        table.push_back(*line);
    }

    int months = 0;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const TableLine& t = table[i];
        if (t.lunarDay == 1) {
            ++months;
            continue;
        }
        if (i == 0) {
            ADD_FAILURE() << "the table does not start with lunar day 1\n" << what;
            return {};
        }
        const TableLine& previous = table[i - 1];
        EXPECT_EQ(t.lunarDay, previous.lunarDay + 1)
            << "line " << i + 4 << ": lunar day " << t.lunarDay << " after " << previous.lunarDay
            << "\n"
            << what;
        // Within a month time runs on, and the progressions with it, a year a day.
        EXPECT_GT(Days(t), Days(previous)) << "line " << i + 4 << "\n" << what;
        if (birth.progressions) {
            EXPECT_GE(t.progressionDay, previous.progressionDay) << "line " << i + 4 << "\n"
                                                                 << what;
        }
    }
    if (stopped) {
        EXPECT_LE(months, birth.months) << what;
    } else {
        EXPECT_EQ(months, birth.months) << what;
    }
    return table;
}

Moment PrintedMoment(const TableLine& t, const Birth& birth) {
    Moment m;
    m.Init();
    m.SetDate(static_cast<std::uint8_t>(t.day), static_cast<std::uint8_t>(t.month),
              static_cast<std::int16_t>(t.shownYear));
    m.SetTime(static_cast<std::uint8_t>(t.seconds / 3600),
              static_cast<std::uint8_t>(t.seconds / 60 % 60),
              static_cast<std::uint8_t>(t.seconds % 60));
    m.zone = static_cast<std::int16_t>(birth.zone);
    const auto setAxis = [&](int arcMinutes, bool isLatitude) {
        m.place.SetAngle(static_cast<std::int16_t>(arcMinutes / 60),
                         static_cast<std::uint8_t>(std::abs(arcMinutes) % 60), NotGiven, isLatitude,
                         arcMinutes < 0);
    };
    setAxis(birth.latitudeMinutes, true);
    setAxis(birth.longitudeMinutes, false);
    return m;
}

Moment Shifted(Moment m, std::int32_t seconds) {
    m.AddSeconds(seconds);
    return m;
}

// What holds wherever each point of the ecliptic rises once a sidereal day:
// months run from new moon to new moon with a line for every moonrise.
void CheckLunarMonths(const std::vector<TableLine>& table, const Birth& birth) {
    const std::string what = Describe(birth);
    // A new moon is 1" of elongation away after the search's last 10" step,
    // the printed time cuts the fraction of a second (0.5" of elongation).
    constexpr std::int32_t NewMoonArc = 30;
    // A moonrise lies within 60" of rising distance or 4 s of the printed
    // time; two minutes either side the Moon is surely down and up.
    constexpr std::int32_t RiseMargin = 120;
    const TableLine* monthStart = nullptr;
    std::int32_t previousElongation = 0;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const TableLine& t = table[i];
        const Moment m = PrintedMoment(t, birth);
        const std::int32_t elongation = ElongationAt(m).angle;
        if (i > 0) {
            EXPECT_GT(Days(t), Days(table[i - 1])) << "line " << i + 4 << "\n" << what;
            // The Moon gains about 13 degrees a day and the lines are a day apart at most.
            const double gap = Days(t) - Days(table[i - 1]);
            EXPECT_LT(gap, 1.2) << "line " << i + 4 << "\n" << what;
            const int moonGain =
                ((t.moonMinutes - table[i - 1].moonMinutes) % 21600 + 21600) % 21600;
            EXPECT_LT(moonGain, 20 * 60) << "line " << i + 4 << "\n" << what;
        }
        if (t.lunarDay == 1) {
            EXPECT_TRUE(elongation < NewMoonArc || elongation > FullCircle - NewMoonArc)
                << "line " << i + 4 << " is no new moon: elongation " << elongation << "\"\n"
                << what;
            if (monthStart != nullptr) {
                const double month = Days(t) - Days(*monthStart);
                EXPECT_TRUE(month > 29.1 && month < 30.0)
                    << "a lunar month of " << month << " days\n"
                    << what;
                const int days = table[i - 1].lunarDay;
                EXPECT_TRUE(days == 29 || days == 30) << "a month of " << days << " lunar days\n"
                                                      << what;
            }
            monthStart = &t;
            previousElongation = 0;
            continue;
        }
        EXPECT_LT(RisingDistanceAt(Shifted(m, -RiseMargin)), HalfCircle)
            << "line " << i + 4 << ": the Moon was up before its rise\n"
            << what;
        EXPECT_GT(RisingDistanceAt(Shifted(m, RiseMargin)), HalfCircle)
            << "line " << i + 4 << ": the Moon was not up after its rise\n"
            << what;
        // No new moon lies between two lines of one month.
        EXPECT_GT(elongation, previousElongation) << "line " << i + 4 << "\n" << what;
        previousElongation = elongation;
    }
}

// Births spread evenly over [firstYear, lastYear], every zone in turn, the
// latitude walking from -maxLatitude to +maxLatitude (arc minutes) and the
// longitude all round, one to three months each, every third with
// progressions when they are wanted.
std::vector<Birth> SpreadBirths(int count, int firstYear, int lastYear, bool progressions,
                                int minLatitude, int maxLatitude) {
    std::vector<Birth> births;
    for (int i = 0; i < count; ++i) {
        Birth b;
        b.year =
            firstYear + static_cast<int>(static_cast<long>(lastYear - firstYear) * i / (count - 1));
        if (b.year == 0) {
            b.year = 1;
        }
        b.month = i % 12 + 1;
        b.day = (i * 11) % 28 + 1;
        b.hour = (i * 7) % 24;
        b.minute = (i * 17) % 60;
        b.zone = i % 25 - 12;
        // Golden-ratio steps cover the band and the circle without a pattern.
        const double u = (i * 0.6180339887) - static_cast<long>(i * 0.6180339887);
        const double v = (i * 0.7548776662) - static_cast<long>(i * 0.7548776662);
        const int band = static_cast<int>(u * (maxLatitude - minLatitude + 1)) + minLatitude;
        b.latitudeMinutes = (i % 2 == 0 ? band : -band);
        b.longitudeMinutes = static_cast<int>(v * 21599) - 10799;  // within 180 degrees
        b.months = i % 3 + 1;
        b.progressions = progressions && i % 3 == 2;
        births.push_back(b);
    }
    return births;
}

struct Era {
    const char* name;
    int firstYear;
    int lastYear;
    bool progressions;
};

// Test output names the era, not its bytes.
void PrintTo(const Era& era, std::ostream* out) {
    *out << era.name << " (" << era.firstYear << " to " << era.lastYear
         << (era.progressions ? ", progressions)" : ")");
}

class WholeRange : public testing::TestWithParam<Era> {};

// Progressions move a year for every day from the birth, so near the ends of
// the window (day numbers of about 7450 BC to 1 January 4000) they would
// leave it; the last era goes without them and ends early enough for three
// months.
const Era Eras[] = {
    {"Antiquity", -7300, -3001, true},       {"BeforeTheCommonEra", -3000, -1, true},
    {"JulianCalendar", 1, 1581, true},       {"CalendarReform", 1582, 1583, true},
    {"GregorianCalendar", 1584, 2500, true}, {"FarFuture", 2501, 3850, true},
    {"WindowEnd", 3851, 3998, false},
};

TEST_P(WholeRange, MonthsRunFromNewMoonToNewMoonOutsideThePolarCircles) {
    const Era era = GetParam();
    const calculator_process::Folder folder;
    for (const Birth& birth : SpreadBirths(80, era.firstYear, era.lastYear, era.progressions, 0,
                                           NonPolarLatitude * 60)) {
        const RangeRun run = RunBirth(folder.Path(), birth);
        const std::vector<TableLine> table = CheckWellFormed(run, birth);
        if (testing::Test::HasFailure()) {
            return;  // one run's faults are enough to read
        }
        CheckLunarMonths(table, birth);
        if (testing::Test::HasFailure()) {
            return;
        }
    }
}

// Inside the polar circles some days have no moonrise and a month's lunar
// days may run past the next new moon; the table stays well formed, every
// month starts at lunar day 1 and runs forward in time.
TEST_P(WholeRange, TablesStayWellFormedInsideThePolarCircles) {
    const Era era = GetParam();
    const calculator_process::Folder folder;
    for (const Birth& birth : SpreadBirths(24, era.firstYear, era.lastYear, era.progressions,
                                           NonPolarLatitude * 60, 90 * 60)) {
        CheckWellFormed(RunBirth(folder.Path(), birth), birth);
        if (testing::Test::HasFailure()) {
            return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Eras, WholeRange, testing::ValuesIn(Eras),
                         [](const testing::TestParamInfo<Era>& info) { return info.param.name; });

// At a pole the horizon is the celestial equator, which meets the ecliptic
// only at the equinoxes, and the Ascendant's formula settles on one of them
// (0 degrees of Aries at the north pole, of Libra at the south pole). The
// Moon "rises" when its longitude passes that point, once a tropical month of
// 27.3 days, and a month of 30 such lunar days lasts over two years; the
// next month then begins at the new moon nearest its end, which may lie
// behind it.
TEST(Poles, ALunarDayLastsUntilTheMoonPassesTheEquinox) {
    const calculator_process::Folder folder;
    for (const int pole : {90, -90}) {
        for (const Birth& spread : SpreadBirths(6, -3000, 3000, false, 0, 0)) {
            Birth birth = spread;
            birth.latitudeMinutes = pole * 60;
            birth.months = 2;
            const std::vector<TableLine> table =
                CheckWellFormed(RunBirth(folder.Path(), birth), birth);
            const int equinox = pole > 0 ? 0 : 180 * 60;
            for (std::size_t i = 1; i < table.size(); ++i) {
                const TableLine& t = table[i];
                if (t.lunarDay == 1) {
                    continue;
                }
                const int offEquinox =
                    ((t.moonMinutes - equinox) % 21600 + 21600 + 10800) % 21600 - 10800;
                EXPECT_LE(std::abs(offEquinox), 2) << "line " << i + 4 << "\n" << Describe(birth);
                if (t.lunarDay > 2) {
                    const double gap = Days(t) - Days(table[i - 1]);
                    EXPECT_TRUE(gap > 26.0 && gap < 29.0)
                        << "line " << i + 4 << ": " << gap << " days\n"
                        << Describe(birth);
                }
            }
            if (testing::Test::HasFailure()) {
                return;
            }
        }
    }
}

// With progressions a lunar day of a month at the poles moves the
// progression date on by decades, so 120 months leave the years that the
// date field holds (32768 BC to 32767): the run ends there in the fatal stop,
// every table line before it whole and well formed.
TEST(Poles, ProgressionsOfTenYearsEndInTimeWithTheirTableWhole) {
    const calculator_process::Folder folder;
    for (const int latitude : {90, 89, -90}) {
        for (const Birth& spread : SpreadBirths(4, -7000, 3900, false, 0, 0)) {
            Birth birth = spread;
            birth.latitudeMinutes = latitude * 60;
            birth.months = 120;
            birth.progressions = true;
            const RangeRun run = RunBirth(folder.Path(), birth);
            const std::vector<TableLine> table = CheckWellFormed(run, birth, true);
            EXPECT_FALSE(table.empty()) << Describe(birth);
            if (testing::Test::HasFailure()) {
                return;
            }
        }
    }
}

}  // namespace

}  // namespace mirzel
