// The facts of the sky that the events file carries beside the table: one
// record per instant, its kind named by a word that stays the same in every
// version of the file (docs/events-file.md), its details as key=value pairs
// in the order they are written. Standard library only; the front end
// includes this header for the words.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mirzel::events {

// New kinds go at the end: the words, not the numbers, are the file's.
enum class SkyEventKind : std::uint8_t {
    LunarDay,  // a lunar day's start as the table gives it
    NewMoon,
    FirstQuarter,
    FullMoon,
    LastQuarter,
    Moonrise,
    Moonset,
    NoMoonrise,  // a civil day without a moonrise (time: the day's 0:00)
    NoMoonset,
    Sunrise,
    Sunset,
    CivilDawn,
    CivilDusk,
    PolarDay,    // a civil day on which the Sun does not set
    PolarNight,  // a civil day on which the Sun does not rise
    Perigee,
    Apogee,
    LunarEclipse,         // greatest eclipse
    LunarEclipseContact,  // P1, U1, U2, U3, U4, P4
    SolarEclipse,         // greatest eclipse on the Earth
    SolarEclipseLocal,    // the local maximum at the place
    SolarEclipseContact,  // the local first and last contacts
    MoonIngress,          // the Moon enters a sign
    VoidOfCourse,         // the Moon without course begins (details: its end)
};

struct SkyEventKindRow {
    SkyEventKind kind;
    std::string_view word;
};

inline constexpr std::array<SkyEventKindRow, 24> SkyEventKindRows{{
    {SkyEventKind::LunarDay, "lunar_day"},
    {SkyEventKind::NewMoon, "new_moon"},
    {SkyEventKind::FirstQuarter, "first_quarter"},
    {SkyEventKind::FullMoon, "full_moon"},
    {SkyEventKind::LastQuarter, "last_quarter"},
    {SkyEventKind::Moonrise, "moonrise"},
    {SkyEventKind::Moonset, "moonset"},
    {SkyEventKind::NoMoonrise, "no_moonrise"},
    {SkyEventKind::NoMoonset, "no_moonset"},
    {SkyEventKind::Sunrise, "sunrise"},
    {SkyEventKind::Sunset, "sunset"},
    {SkyEventKind::CivilDawn, "civil_dawn"},
    {SkyEventKind::CivilDusk, "civil_dusk"},
    {SkyEventKind::PolarDay, "polar_day"},
    {SkyEventKind::PolarNight, "polar_night"},
    {SkyEventKind::Perigee, "perigee"},
    {SkyEventKind::Apogee, "apogee"},
    {SkyEventKind::LunarEclipse, "lunar_eclipse"},
    {SkyEventKind::LunarEclipseContact, "lunar_eclipse_contact"},
    {SkyEventKind::SolarEclipse, "solar_eclipse"},
    {SkyEventKind::SolarEclipseLocal, "solar_eclipse_local"},
    {SkyEventKind::SolarEclipseContact, "solar_eclipse_contact"},
    {SkyEventKind::MoonIngress, "moon_ingress"},
    {SkyEventKind::VoidOfCourse, "void_of_course"},
}};

constexpr bool KindRowsInOrder() {
    for (std::size_t i = 0; i < SkyEventKindRows.size(); ++i) {
        if (static_cast<std::size_t>(SkyEventKindRows[i].kind) != i) {
            return false;
        }
    }
    return true;
}
static_assert(KindRowsInOrder(), "rows are indexed by their kind");

constexpr std::string_view KindWord(SkyEventKind kind) {
    return SkyEventKindRows[static_cast<std::size_t>(kind)].word;
}

struct EventDetail {
    std::string_view key;  // lower case, digits and '_'
    std::string value;     // no blank, tab, '=' or control character
};

struct SkyEvent {
    SkyEventKind kind = SkyEventKind::LunarDay;
    double julianDayUt = 0.0;  // the instant; for day-long kinds the civil day's 0:00 local
    std::vector<EventDetail> details;
};

// What every kind of event is computed over: the table's span and its place.
// Civil days, for the kinds that belong to a day, are the zone's.
struct EventSpan {
    double fromUt = 0.0;     // the first month's new moon, Julian day UT
    double untilUt = 0.0;    // the end of the last month
    double latitude = 0.0;   // geodetic, radians, north positive
    double longitude = 0.0;  // radians, east positive
    int zoneMinutes = 0;     // east positive
    // The table is the sky rule's: the Moon's rises and sets take its own
    // track, so that each lunar day starts at the moonrise listed beside it
    // to the second; otherwise the events' cheaper track.
    bool skyRuleTable = false;
};

// The planets whose aspects end the Moon's course: the traditional rule's
// Sun to Saturn, or the modern rule's, which adds Uranus, Neptune and Pluto.
enum class VoidRule : std::uint8_t { Traditional, Modern };

// A producer of events appends them to a list and says whether each of its
// searches converged; when one did not, where it stopped.
struct EventsOutcome {
    bool converged = true;
    double stoppedUt = 0.0;
};

}  // namespace mirzel::events
