/*
 * Checks the events file's text byte by byte and the order that SortEvents gives. Events are built
 * by hand with fixed instants, so no sky computation is involved and a failure points to the
 * formatting, the rounding or the sort. Whole expected strings pin the tabs, the CR LF endings and
 * the order of the header lines, which readers of the file depend on.
 */
#include "almanac/events_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mirzel::almanac {
namespace {

using events::SkyEvent;
using events::SkyEventKind;

constexpr double Second = 1.0 / 86400.0;
constexpr double NewMoonUt = 2442454.7200347222;  // 1975-02-11T05:16:51Z

// Reduces a list to its kind words, so that one comparison shows the whole order.
std::vector<std::string> Kinds(const std::vector<SkyEvent>& list) {
    std::vector<std::string> words;
    for (const SkyEvent& event : list) {
        words.emplace_back(events::KindWord(event.kind));
    }
    return words;
}

TEST(EventsFileTest, WholeFileWithHeaderAndDetails) {
    EventsFileHeader header;
    header.zoneMinutes = 180;
    header.rule = "SKY";
    header.voidRule = events::VoidRule::Modern;
    header.hasSpan = true;
    header.fromUt = NewMoonUt;
    header.untilUt = NewMoonUt + 1.0;
    // Both events share an instant and stand in file order already, as EventsFileText does not
    // sort.
    const std::vector<SkyEvent> list{
        {SkyEventKind::LunarDay, NewMoonUt, {{"day", "1"}, {"age_days", "0.000"}}},
        {SkyEventKind::NewMoon, NewMoonUt, {}},
    };
    // The zone of 180 minutes moves 05:16:51 to 08:16:51 in the local fields only; from, to and
    // the last time field stay in UTC.
    EXPECT_EQ(EventsFileText(header, list),
              "format\tmirzel-events\t1\r\n"
              "zone\t+03:00\r\n"
              "rule\tSKY\r\n"
              "void\tMODERN\r\n"
              "from\t1975-02-11T05:16:51Z\r\n"
              "to\t1975-02-12T05:16:51Z\r\n"
              "lunar_day\t11.02.1975\t08:16:51\t1975-02-11T05:16:51Z\tday=1\tage_days=0.000\r\n"
              "new_moon\t11.02.1975\t08:16:51\t1975-02-11T05:16:51Z\r\n");
}

// The header keeps its defaults except for the zone, so this also fixes the default rule and void
// words.
TEST(EventsFileTest, TableWithoutSpanHasNoFromOrTo) {
    EventsFileHeader header;
    header.zoneMinutes = -330;
    EXPECT_EQ(EventsFileText(header, {}),
              "format\tmirzel-events\t1\r\nzone\t-05:30\r\nrule\tASCENDANT\r\n"
              "void\tTRADITIONAL\r\n");
}

// Instants to the second as the file writes them: within a second the
// kinds' order decides, and equal keys keep the order they came in.
TEST(EventsFileTest, SortedByRoundedInstantThenKind) {
    // The lunar day and the new moon lie 0.3 s either side of a whole second and round to the same
    // one, so kind decides. The full moon, a second later, stands alone. Two days on, the sunset
    // was entered first but sorts after both moonrises.
    std::vector<SkyEvent> list{
        {SkyEventKind::Sunset, NewMoonUt + 2.0, {}},
        {SkyEventKind::LunarDay, NewMoonUt - 0.3 * Second, {{"day", "1"}}},
        {SkyEventKind::NewMoon, NewMoonUt + 0.3 * Second, {}},
        {SkyEventKind::Moonrise, NewMoonUt + 2.0, {{"n", "first"}}},
        {SkyEventKind::Moonrise, NewMoonUt + 2.0, {{"n", "second"}}},
        {SkyEventKind::Apogee, NewMoonUt - 1.0, {}},
        {SkyEventKind::FullMoon, NewMoonUt + 1.0 * Second, {}},
    };
    SortEvents(list);
    EXPECT_EQ(Kinds(list), (std::vector<std::string>{"apogee", "lunar_day", "new_moon", "full_moon",
                                                     "moonrise", "moonrise", "sunset"}));
    // Rounding serves only the comparison; the event keeps its own instant.
    EXPECT_EQ(list[3].julianDayUt, NewMoonUt + 1.0 * Second);
    // The two moonrises are equal in second and kind, so only a stable sort ensures this order.
    EXPECT_EQ(list[4].details.front().value, "first");
    EXPECT_EQ(list[5].details.front().value, "second");

    // Earlier by a fraction, the same second: the kind decides.
    std::vector<SkyEvent> tie{{SkyEventKind::NewMoon, NewMoonUt - 0.2 * Second, {}},
                              {SkyEventKind::LunarDay, NewMoonUt + 0.2 * Second, {}}};
    SortEvents(tie);
    EXPECT_EQ(Kinds(tie), (std::vector<std::string>{"lunar_day", "new_moon"}));
}

TEST(EventsFileTest, DetailsInTheirOrderAfterTheTimes) {
    const SkyEvent voidPeriod{
        SkyEventKind::VoidOfCourse,
        1705426.0,
        {{"aspect", "trine"}, {"planet", "saturn"}, {"end", "-0043-03-13T14:02:00Z"}}};
    // Noon UT in zone 0 gives equal times but different dates: the local field uses the Julian
    // calendar and the table's year count, the UTC field the Gregorian one with a year 0.
    EXPECT_EQ(EventLine(voidPeriod, 0),
              "void_of_course\t15.03.-0044\t12:00:00\t-0043-03-13T12:00:00Z\taspect=trine\t"
              "planet=saturn\tend=-0043-03-13T14:02:00Z\r\n");
}

TEST(EventsFileTest, ZoneOffsets) {
    EXPECT_EQ(ZoneOffsetText(180), "+03:00");
    EXPECT_EQ(ZoneOffsetText(0), "+00:00");
    EXPECT_EQ(ZoneOffsetText(-330), "-05:30");
    // Less than an hour west: the hours are 00 and the sign must survive.
    EXPECT_EQ(ZoneOffsetText(-30), "-00:30");
    EXPECT_EQ(ZoneOffsetText(16 * 60), "+16:00");
}

}  // namespace
}  // namespace mirzel::almanac
