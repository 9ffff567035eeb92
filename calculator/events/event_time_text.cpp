#include "events/event_time_text.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "calendar/calendar.h"

namespace mirzel::events {

namespace {

struct DayAndSecond {
    std::int64_t dayNumber;  // Julian Day Number of the civil day
    std::int64_t second;     // of that day, 0 .. 86399
};

// Julian days start at noon; civil days at midnight.
DayAndSecond Split(double julianDay) {
    const auto seconds = static_cast<std::int64_t>(std::llround((julianDay + 0.5) * 86400.0));
    const std::int64_t day = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
    return {day, seconds - day * 86400};
}

struct Gregorian {
    std::int64_t year;
    int month;
    int day;
};

// The proleptic Gregorian date of a Julian Day Number (the days-from-civil
// inversion of H. Hinnant's date algorithms).
Gregorian GregorianOf(std::int64_t dayNumber) {
    const std::int64_t z = dayNumber - 1721120;  // days since 0000-03-01
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {yoe + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

}  // namespace

std::string UtcText(double julianDayUt) {
    const DayAndSecond at = Split(julianDayUt);
    const Gregorian date = GregorianOf(at.dayNumber);
    char text[48];
    const char* form =
        date.year < 0 ? "-%04lld-%02d-%02dT%02d:%02d:%02dZ" : "%04lld-%02d-%02dT%02d:%02d:%02dZ";
    const long long year = date.year < 0 ? -date.year : date.year;
    std::snprintf(text, sizeof text, form, year, date.month, date.day,
                  static_cast<int>(at.second / 3600), static_cast<int>(at.second / 60 % 60),
                  static_cast<int>(at.second % 60));
    return text;
}

std::string LocalText(double julianDayUt, int zoneMinutes) {
    const DayAndSecond at = Split(julianDayUt + zoneMinutes / 1440.0);
    const CivilDate date = DayToDate(static_cast<std::int32_t>(at.dayNumber));
    char text[48];
    std::snprintf(text, sizeof text, "%02d.%02d.%dT%02d:%02d:%02d", date.day, date.month,
                  static_cast<int>(date.year), static_cast<int>(at.second / 3600),
                  static_cast<int>(at.second / 60 % 60), static_cast<int>(at.second % 60));
    return text;
}

}  // namespace mirzel::events
