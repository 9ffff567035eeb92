// Moment operations: setting and reading the local date and time, turning a
// moment into the epoch-day time argument, and moving it on the local clock.
// Days are calendar days, seconds are seconds since local midnight, zones
// hours and minutes east; universal time = local time - zone.
// ProgressedMoment moves the birth on by 365.2425 days (a tropical year) for
// every day lived since it.
#include "calendar/moment.h"

#include <optional>

#include "calendar/arc_position.h"

namespace mirzel {

namespace {

constexpr std::int32_t DaySeconds = 86400;

bool HasDateAndTime(const Moment& m) {
    return m.hasDate && m.timePrecision != 0;
}

}  // namespace

void Moment::Init() {
    *this = Moment{};
    place.Clear();
}

std::uint8_t Moment::Level() const {
    if (!hasDate) {
        return 0;
    }
    if (timePrecision == 0) {
        return 1;
    }
    if (place.longitudePrecision == 0) {
        return 2;
    }
    if (place.latitudePrecision == 0) {
        return 3;
    }
    return 4;
}

DateCode Moment::SetDate(std::uint8_t day, std::uint8_t month, std::int16_t year) {
    std::int32_t number = 0;
    const DateCode code = DateToDay(day, month, year, number);
    if (code == DateCode::Valid) {
        dayNumber = number;
        hasDate = true;
    }
    return code;
}

CivilDate Moment::GetDate() const {
    return DayToDate(dayNumber);
}

TimeCode Moment::SetTime(std::uint8_t hour, std::uint8_t minute, std::uint8_t second) {
    if (hour == NoTimeHour) {
        timePrecision = 0;
        seconds = 0;
        return TimeCode::Valid;
    }
    std::uint8_t precision = 2;
    if (second == NotGiven) {
        second = 0;
        precision = 1;
    }
    if (minute == NotGiven) {
        minute = 0;
        precision = 1;
    }
    if (second > 59) {
        return TimeCode::BadSecond;
    }
    if (minute > 59) {
        return TimeCode::BadMinute;
    }
    if (hour > 23) {
        return TimeCode::BadHour;
    }
    seconds = (hour * 60 + minute) * 60 + second;
    secondsCopy = seconds;
    timePrecision = precision;
    return TimeCode::Valid;
}

TimeParts Moment::GetTime() const {
    TimeParts parts;
    parts.second = static_cast<std::uint8_t>(seconds % 60);
    parts.minute = static_cast<std::uint8_t>((seconds / 60) % 60);
    const std::int32_t hour = seconds / 3600;
    parts.hour = static_cast<std::uint8_t>(hour);
    parts.overflow = hour >= 24 ? 1 : 0;
    return parts;
}

double Moment::EpochDays() const {
    if (!hasDate) {
        return 0.0;
    }
    const std::optional<std::int32_t> local =
        timePrecision != 0 ? std::optional<std::int32_t>(seconds) : std::nullopt;
    return mirzel::EpochDays(dayNumber, local, zone, zoneMinutes);
}

void Moment::AddDays(std::int32_t n) {
    if (hasDate) {
        dayNumber += n;
    }
}

void Moment::AddSeconds(std::int32_t n) {
    if (timePrecision == 0) {
        return;
    }
    // The carry into the day number is that of repeated +-86400 steps,
    // whether or not there is a date.
    const std::int64_t total = static_cast<std::int64_t>(seconds) + n;
    std::int64_t days = total / DaySeconds;
    std::int64_t rest = total % DaySeconds;
    if (rest < 0) {
        rest += DaySeconds;
        --days;
    }
    seconds = static_cast<std::int32_t>(rest);
    dayNumber = static_cast<std::int32_t>(dayNumber + days);
}

void Moment::AddRealDays(double x) {
    const auto d = static_cast<std::int32_t>(x);
    // Extended precision keeps the seconds of a large x from losing a unit.
    const auto s = static_cast<std::int32_t>(
        (static_cast<long double>(x) - static_cast<long double>(d)) * 86400.0L);
    AddDays(d);
    AddSeconds(s);
}

void Moment::CopySeconds() {
    secondsCopy = seconds;
}

Moment ProgressedMoment(const Moment& birth, const Moment& current) {
    Moment r;
    r.Init();
    if (!HasDateAndTime(birth) || !HasDateAndTime(current)) {
        return r;
    }
    r = birth;
    double d = current.EpochDays() - birth.EpochDays();
    d = static_cast<double>(365.2425L * static_cast<long double>(d));
    r.AddRealDays(d);
    r.timePrecision = 2;
    r.CopySeconds();
    return r;
}

// The place of the midpoint is only known when both ends have both axes: the
// latitudes are averaged; an eastward gap in longitude of half a circle or
// more is taken westward instead, a westward gap as it is however wide; the
// result is known to the minute only.
Moment MidMoment(const Moment& a, const Moment& b) {
    Moment r;
    r.Init();
    if (!HasDateAndTime(a) || !HasDateAndTime(b)) {
        return r;
    }
    r = a;
    const double difference = b.EpochDays() - a.EpochDays();
    const double d = difference / 2.0;
    r.AddRealDays(d);
    r.timePrecision = 2;
    r.CopySeconds();

    r.place.latitudePrecision = 0;
    r.place.longitudePrecision = 0;
    const Place& pa = a.place;
    const Place& pb = b.place;
    if (pa.latitudePrecision != 0 && pa.longitudePrecision != 0 && pb.latitudePrecision != 0 &&
        pb.longitudePrecision != 0) {
        r.place.latitude = (pa.latitude + pb.latitude) / 2;
        std::int32_t e = pb.longitude - pa.longitude;
        if (e >= HalfCircle) {
            e -= FullCircle;
        }
        r.place.longitude = pa.longitude + e / 2;
        r.place.latitudePrecision = 1;
        r.place.longitudePrecision = 1;
    }
    return r;
}

}  // namespace mirzel
