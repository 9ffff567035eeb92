// Moment: a local civil date, time of day, time zone and Place, each part with
// its own presence flag or precision. dayNumber and seconds are local clock
// values in the moment's own zone; universal time = local time - zone hours
// - zoneMinutes minutes.
#pragma once

#include <cstdint>

#include "calendar/calendar.h"
#include "textfields/place.h"

namespace mirzel {

// The result of Moment::SetTime: the first part out of range.
enum class TimeCode : std::int16_t { Valid = 0, BadHour = 1, BadMinute = 2, BadSecond = 3 };

// The hour that SetTime takes as "no time of day".
inline constexpr std::uint8_t NoTimeHour = 25;

struct TimeParts {
    std::uint8_t hour = 0;
    std::uint8_t minute = 0;
    std::uint8_t second = 0;
    std::int16_t overflow = 0;  // 1 when the hour is 24 or more
};

struct Moment {
    bool hasDate = false;
    std::uint8_t timePrecision = 0;  // 0 none, 1 to the minute, 2 to the second
    std::int32_t dayNumber = 0;
    std::int32_t seconds = 0;  // 0..86399 after any add operation
    // The clock that sidereal time (and so the Ascendant) reads; only SetTime
    // and CopySeconds write it. The searches move `seconds` freely (the
    // new-moon search needs only the Moon and the Sun) and copy the clock
    // over where they measure the Ascendant, so the copy says which clock a
    // chart's Ascendant came from; Chart::SetMoment compares both. Every
    // reader copies first today, so one clock would give the same tables,
    // but only once each path is shown to copy before the sidereal time.
    std::int32_t secondsCopy = 0;
    std::int16_t zone = 0;         // whole hours, east positive
    std::int16_t zoneMinutes = 0;  // -59..59 beyond the hours, the sign of the zone
    Place place;

    void Init();
    std::uint8_t Level() const;  // 0..4: date, time, longitude, latitude
    DateCode SetDate(std::uint8_t day, std::uint8_t month, std::int16_t year);
    CivilDate GetDate() const;  // does not look at hasDate
    // Hour 25: no time of day, Valid, and secondsCopy left alone. Minute or
    // second 255: not given (precision 1). Any other code leaves the Moment
    // unchanged.
    TimeCode SetTime(std::uint8_t hour, std::uint8_t minute, std::uint8_t second);
    TimeParts GetTime() const;  // reads seconds, not secondsCopy
    double EpochDays() const;   // 0.0 without a date
    void AddDays(std::int32_t n);
    void AddSeconds(std::int32_t n);
    void AddRealDays(double x);
    void CopySeconds();

    friend bool operator==(const Moment&, const Moment&) = default;
};

// The birth moved on by 365.2425 days per day elapsed from birth to current.
Moment ProgressedMoment(const Moment& birth, const Moment& current);

// Halfway between a and b, in a's zone; see moment.cpp for the place rule.
Moment MidMoment(const Moment& a, const Moment& b);

}  // namespace mirzel
