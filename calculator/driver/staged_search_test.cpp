// The staged Moon changes no byte: the same births run with the whole series
// at every step and staged, and the result files must be identical. Births
// cover the window of dates, every zone, latitudes from pole to pole (the
// polar circles and the poles themselves included) and longitudes all
// round, with and without progressions.
#include "driver/lunar_days.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "testing/files.h"
#include "testing/parameter_files.h"
#include "textfields/field_parse.h"

namespace mirzel {

namespace {

namespace fs = std::filesystem;

void Discard(std::string_view) {}

struct BirthSpec {
    int day, month, year, hour, minute;
    std::string zone;
    int latitudeMinutes, longitudeMinutes;
    std::uint16_t months;
    bool progressions;
};

std::string Describe(const BirthSpec& b) {
    return std::to_string(b.day) + "." + std::to_string(b.month) + "." + std::to_string(b.year) +
           " " + std::to_string(b.hour) + ":" + std::to_string(b.minute) + " zone " + b.zone +
           ", " + AngleLine(b.latitudeMinutes) + " / " + AngleLine(b.longitudeMinutes) + ", " +
           std::to_string(b.months) + " months" + (b.progressions ? " with progressions" : "");
}

RunParameters Parameters(const BirthSpec& b, const fs::path& result) {
    RunParameters parameters;
    parameters.parameterFileName = "staged.in";
    parameters.subject.name = "Staged";
    parameters.subject.city = "Anywhere";
    Moment& birth = parameters.subject.birth;
    birth.Init();
    EXPECT_EQ(ParseDate(std::to_string(b.day) + " " + std::to_string(b.month) + " " +
                            std::to_string(b.year),
                        birth),
              ParseCode::Accepted);
    EXPECT_EQ(ParseTime(std::to_string(b.hour) + " " + std::to_string(b.minute), birth),
              ParseCode::Accepted);
    EXPECT_EQ(ParseTimeZone(b.zone, birth), ParseCode::Accepted);
    EXPECT_EQ(ParseAngle(AngleLine(b.latitudeMinutes), true, birth.place), ParseCode::Accepted);
    EXPECT_EQ(ParseAngle(AngleLine(b.longitudeMinutes), false, birth.place), ParseCode::Accepted);
    parameters.monthCount = b.months;
    parameters.progressions = b.progressions;
    parameters.resultFileName = result.string();
    return parameters;
}

// Both ways on one birth: the result files, and what the staged run saved.
struct Compared {
    bool same = false;
    std::string whole;
    std::string staged;
    ChartEvaluations wholeCounts;
    ChartEvaluations stagedCounts;
};

Compared RunBothWays(const BirthSpec& birth, const fs::path& folder) {
    Compared compared;
    compared.wholeCounts =
        RunLunarDays(Parameters(birth, folder / "whole.out"), Discard, MoonSumming::Whole);
    compared.stagedCounts =
        RunLunarDays(Parameters(birth, folder / "staged.out"), Discard, MoonSumming::Staged);
    compared.whole = ReadFile(folder / "whole.out");
    compared.staged = ReadFile(folder / "staged.out");
    compared.same = compared.whole == compared.staged;
    return compared;
}

class StagedSearchTest : public testing::Test {
protected:
    const Folder folderOwner_;
    const fs::path& folder_ = folderOwner_.Path();
};

// Years from 7300 BC to 3998 AD (progressions stop at 3850: they move the
// chart a year per day and would leave the window of dates), zones -12..12
// and every seventh birth in a zone with minutes, latitudes walking the
// whole band with every 50th birth on a pole.
TEST_F(StagedSearchTest, ThousandsOfBirthsGiveTheSameBytes) {
    const char* const MinuteZones[] = {"5:30",  "5:45",  "-3:30", "9:30", "-9:30",
                                       "12:45", "13:45", "14:00", "-2:30"};
    constexpr int Count = 3000;
    std::uint64_t settledEarly = 0;
    std::uint64_t measured = 0;
    int compared = 0;
    for (int i = 0; i < Count; ++i) {
        BirthSpec b{};
        b.year = -7300 + static_cast<int>(static_cast<long>(3998 + 7300) * i / (Count - 1));
        if (b.year == 0) {
            b.year = 1;
        }
        b.month = i % 12 + 1;
        b.day = (i * 11) % 28 + 1;
        b.hour = (i * 7) % 24;
        b.minute = (i * 17) % 60;
        b.zone = i % 7 == 3 ? MinuteZones[static_cast<std::size_t>(i / 7) % std::size(MinuteZones)]
                            : std::to_string(i % 25 - 12);
        const double u = i * 0.6180339887 - static_cast<long>(i * 0.6180339887);
        const double v = i * 0.7548776662 - static_cast<long>(i * 0.7548776662);
        b.latitudeMinutes = static_cast<int>(u * 10801) - 5400;  // -90..90 degrees
        if (i % 50 == 0) {
            b.latitudeMinutes = i % 100 == 0 ? 5400 : -5400;
        }
        b.longitudeMinutes = static_cast<int>(v * 21599) - 10799;
        b.months = static_cast<std::uint16_t>(i % 3 + 1);
        b.progressions = i % 2 == 1 && b.year <= 3850;
        const Compared run = RunBothWays(b, folder_);
        ASSERT_FALSE(run.whole.empty()) << Describe(b);
        ASSERT_TRUE(run.same) << Describe(b) << "\nwhole:\n"
                              << run.whole << "\nstaged:\n"
                              << run.staged;
        for (std::size_t stage = 0; stage < MoonStageCount; ++stage) {
            const std::uint64_t settled = run.stagedCounts.settledBy[stage];
            measured += settled;
            settledEarly += stage + 1 < MoonStageCount ? settled : 0;
        }
        ++compared;
    }
    EXPECT_EQ(compared, Count);
    // Without this the comparison would be of the whole series with itself.
    EXPECT_GT(settledEarly, measured / 2);
}

// The README's sample birth over the longest run, with progressions.
TEST_F(StagedSearchTest, OneHundredTwentyMonthsGiveTheSameBytes) {
    const BirthSpec sample{12, 3, 1975, 14, 30, "3", 55 * 60 + 45, 37 * 60 + 37, 120, true};
    const Compared run = RunBothWays(sample, folder_);
    EXPECT_GT(run.stagedCounts.lines, 3000U);
    EXPECT_TRUE(run.same);
    EXPECT_LT(run.stagedCounts.moonTerms * 2, run.wholeCounts.moonTerms);
    // Bracket steps proven to keep their side are not measured.
    EXPECT_LT(run.stagedCounts.ascendant * 5, run.wholeCounts.ascendant * 4);
}

}  // namespace

}  // namespace mirzel
