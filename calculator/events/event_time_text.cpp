/*
 * Turns a Julian day UT into UTC or local clock text, and a double into fixed three-decimal text.
 * Both clocks take the same route: the instant becomes a whole count of seconds, the count splits
 * into a day number and a second of day, and a calendar routine dates the day. Nothing is kept
 * between calls.
 */
#include "events/event_time_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "calendar/calendar.h"
#include "calendar/gregorian.h"

namespace mirzel::events {

namespace {

// Seconds are counted from 0h UT of 31 December 1899 (civil day 2415020)
// and rounded once, then split into days: both clocks round alike.
constexpr double EpochJulianDay = 2415019.5;
constexpr std::int64_t EpochDayNumber = 2415020;
constexpr std::int64_t DaySeconds = 86400;

struct DayAndSecond {
    std::int64_t dayNumber;  // Julian Day Number of the civil day
    std::int64_t second;     // of that day, 0 .. 86399
};

DayAndSecond Split(std::int64_t seconds) {
    // Rounds the quotient down, where plain division would round toward zero, so the second stays
    // in range before the epoch too: -1 gives day -1 and second 86399, -86400 gives day -1 and
    // second 0.
    const std::int64_t days =
        seconds >= 0 ? seconds / DaySeconds : -((-seconds + DaySeconds - 1) / DaySeconds);
    return {EpochDayNumber + days, seconds - days * DaySeconds};
}

std::int64_t UtcSeconds(double julianDayUt) {
    return std::llround((julianDayUt - EpochJulianDay) * static_cast<double>(DaySeconds));
}

// Four digits at least, a minus before them for years before 0.
std::string Year(std::int64_t year) {
    char text[24];
    // The sign is written apart from the padded digits, as the width would count it: -44 gives
    // "-0044", where "%04lld" alone gives "-044".
    std::snprintf(text, sizeof text, year < 0 ? "-%04lld" : "%04lld",
                  static_cast<long long>(std::llabs(year)));
    return text;
}

std::string Clock(std::int64_t second) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(second / 3600),
                  static_cast<int>(second / 60 % 60), static_cast<int>(second % 60));
    return text;
}

}  // namespace

std::string UtcText(double julianDayUt) {
    const DayAndSecond at = Split(UtcSeconds(julianDayUt));
    const GregorianDate date = GregorianDateOfDay(at.dayNumber);
    char text[16];
    std::snprintf(text, sizeof text, "-%02d-%02dT", date.month, date.day);
    return Year(date.year) + text + Clock(at.second) + "Z";
}

std::string LocalText(double julianDayUt, int zoneMinutes) {
    // The zone is added after rounding, in whole seconds, so both clocks show the same seconds.
    const DayAndSecond at = Split(UtcSeconds(julianDayUt) + 60 * std::int64_t{zoneMinutes});
    const CivilDate date = DayToDate(static_cast<std::int32_t>(at.dayNumber));
    char text[16];
    std::snprintf(text, sizeof text, "%02d.%02d.", date.day, date.month);
    return text + Year(date.year) + "T" + Clock(at.second);
}

std::string ThreeDecimals(double value) {
    std::array<char, 32> text{};
    const char* end =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, 3)
            .ptr;
    // to_chars writes no terminating null, so the length comes from its end pointer.
    const std::string_view written(text.data(), static_cast<std::size_t>(end - text.data()));
    return written == "-0.000" ? std::string("0.000") : std::string(written);
}

}  // namespace mirzel::events
