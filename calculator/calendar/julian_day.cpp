/*
 * Turns a Universal Time Julian Day into a zone-local Moment and back, counting from
 * EpochJulianDay.
 */
#include "calendar/julian_day.h"

#include <cmath>
#include <cstdint>

namespace mirzel {

namespace {

constexpr std::int64_t DaySeconds = 86400;

}  // namespace

Moment LocalMoment(const Moment& clock, double julianDayUt) {
    Moment m = clock;
    // Rounded to whole seconds before the split, so 23:59:59.7 carries into the next day.
    const auto universal =
        static_cast<std::int64_t>(std::llround((julianDayUt - EpochJulianDay) * 86400.0));
    const std::int64_t local = universal + 3600 * clock.zone + 60 * clock.zoneMinutes;
    std::int64_t days = local / DaySeconds;
    std::int64_t rest = local % DaySeconds;
    // Division truncates toward zero, so before the epoch a day is borrowed: local -1 becomes day
    // -1, second 86399.
    if (rest < 0) {
        rest += DaySeconds;
        --days;
    }
    m.hasDate = true;
    m.dayNumber = static_cast<std::int32_t>(EpochDayNumber + days);
    m.seconds = static_cast<std::int32_t>(rest);
    m.timePrecision = 2;
    m.CopySeconds();
    return m;
}

double JulianDayUt(const Moment& moment) {
    return moment.EpochDays() + EpochJulianDay;
}

}  // namespace mirzel
