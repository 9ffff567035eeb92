#include "events/event_time_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "calendar/calendar.h"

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
    const std::int64_t days =
        seconds >= 0 ? seconds / DaySeconds : -((-seconds + DaySeconds - 1) / DaySeconds);
    return {EpochDayNumber + days, seconds - days * DaySeconds};
}

std::int64_t UtcSeconds(double julianDayUt) {
    return std::llround((julianDayUt - EpochJulianDay) * static_cast<double>(DaySeconds));
}

struct Gregorian {
    std::int64_t year;
    int month;
    int day;
};

// The proleptic Gregorian date of a Julian Day Number: the civil-from-days
// reckoning over 400-year eras from 1 March of year 0.
Gregorian GregorianOf(std::int64_t dayNumber) {
    const std::int64_t z = dayNumber - 1721120;  // JDN of 1 March 0000
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {yoe + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

// Four digits at least, a minus before them for years before 0.
std::string Year(std::int64_t year) {
    char text[24];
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
    const Gregorian date = GregorianOf(at.dayNumber);
    char text[16];
    std::snprintf(text, sizeof text, "-%02d-%02dT", date.month, date.day);
    return Year(date.year) + text + Clock(at.second) + "Z";
}

std::string LocalText(double julianDayUt, int zoneMinutes) {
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
    const std::string_view written(text.data(), static_cast<std::size_t>(end - text.data()));
    return written == "-0.000" ? std::string("0.000") : std::string(written);
}

}  // namespace mirzel::events
