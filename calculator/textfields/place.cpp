// Place: latitude and longitude in whole arc seconds (north and east
// positive) set from and read back as degrees, minutes and seconds.
// The side is set apart from the degrees, so that "-0 07" is 7' west.
#include "textfields/place.h"

#include <cstdlib>

namespace mirzel {

namespace {

// Whole-degree limits for the parts given to SetAngle, which must compare degrees before it has
// formed an arc.
constexpr std::int16_t LatitudeLimit = 90;
constexpr std::int16_t LongitudeLimit = 180;
// The same limits in arc seconds, 90 * 3600 and 180 * 3600. GetAngle needs them because the fields
// are public and can be filled without SetAngle.
constexpr std::int32_t MaxLatitude = 324000;
constexpr std::int32_t MaxLongitude = 648000;

}  // namespace

void Place::Clear() {
    *this = Place{};
}

AngleCode Place::SetAngle(std::int16_t degrees, std::uint8_t minutes, std::uint8_t seconds,
                          bool isLatitude, bool southOrWest) {
    // The references bind to one axis, so nothing below can touch the other.
    std::uint8_t& precision = isLatitude ? latitudePrecision : longitudePrecision;
    std::int32_t& value = isLatitude ? latitude : longitude;
    // Tested before the range checks, which would refuse 1000 as BadDegrees. Minutes and seconds
    // are ignored here.
    if (degrees == NoAngleDegrees) {
        precision = 0;
        value = 0;
        return AngleCode::Valid;
    }
    std::uint8_t newPrecision = 2;
    // The marker 255 must become 0 before the range checks, or it would fail as a part above 59.
    if (seconds == NotGiven) {
        seconds = 0;
        newPrecision = 1;
    }
    if (minutes == NotGiven) {
        minutes = 0;
        newPrecision = 1;
    }
    const std::int32_t limit = isLatitude ? LatitudeLimit : LongitudeLimit;
    const std::int32_t magnitude = std::abs(static_cast<std::int32_t>(degrees));
    if (magnitude > limit) {
        return AngleCode::BadDegrees;
    }
    // At the limit itself only zero parts pass: 90 0 0 is accepted, 90 1 is BadMinutes.
    if (minutes > 59 || (magnitude == limit && minutes != 0)) {
        return AngleCode::BadMinutes;
    }
    if (seconds > 59 || (magnitude == limit && seconds != 0)) {
        return AngleCode::BadSeconds;
    }
    // 55 45 20 gives (55 * 60 + 45) * 60 + 20 = 200720. The sign goes on the whole arc once, so
    // -33 with southOrWest set stays negative.
    const std::int32_t arc = (magnitude * 60 + minutes) * 60 + seconds;
    value = degrees < 0 || southOrWest ? -arc : arc;
    precision = newPrecision;
    return AngleCode::Valid;
}

AngleParts Place::GetAngle(bool isLatitude) const {
    AngleParts parts;
    const std::uint8_t precision = isLatitude ? latitudePrecision : longitudePrecision;
    if (precision == 0) {
        return parts;
    }
    // Set ahead of the range check, so that the early return carries this code with all parts
    // still 0.
    parts.code = PartsCode::OutOfRange;
    const std::int32_t value = isLatitude ? latitude : longitude;
    // 64 bits so that the most negative value has a magnitude too.
    const std::int64_t magnitude = std::abs(static_cast<std::int64_t>(value));
    if (magnitude > (isLatitude ? MaxLatitude : MaxLongitude)) {
        return parts;
    }
    parts.seconds = static_cast<std::uint8_t>(magnitude % 60);
    parts.minutes = static_cast<std::uint8_t>((magnitude / 60) % 60);
    // -121920 has magnitude 121920: seconds 0, minutes 2032 % 60 = 52, degrees 33, then -33. For
    // -450 the degrees are 0 and only the negative flag keeps the side.
    const auto degrees = static_cast<std::int16_t>(magnitude / 3600);
    parts.degrees = value < 0 ? static_cast<std::int16_t>(-degrees) : degrees;
    parts.negative = value < 0;
    parts.code = PartsCode::Given;
    return parts;
}

}  // namespace mirzel
