// Place: a geographic position carried by every Moment.
// Latitude and longitude in whole arc seconds (north and east positive), each
// with its own precision: 0 none, 1 given to the minute, 2 to the second.
// A value whose precision is 0 is always 0.
#pragma once

#include <cstdint>

namespace mirzel {

// The result of Place::SetAngle: the first part out of range.
enum class AngleCode : std::int16_t { Valid = 0, BadDegrees = 1, BadMinutes = 2, BadSeconds = 3 };

// Whether Place::GetAngle gave the parts of a value.
enum class PartsCode : std::int16_t { Given = 0, NoValue = 100, OutOfRange = 101 };

struct AngleParts {
    std::int16_t degrees = 0;  // negative for south / west
    std::uint8_t minutes = 0;
    std::uint8_t seconds = 0;
    PartsCode code = PartsCode::NoValue;
    bool negative = false;  // south / west, also within a degree of 0
};

struct Place {
    std::uint8_t latitudePrecision = 0;
    std::uint8_t longitudePrecision = 0;
    std::int32_t latitude = 0;   // -324000..324000
    std::int32_t longitude = 0;  // -648000..648000

    void Clear();
    // Minutes or seconds 255: not given (precision 1). Degrees 1000: no angle.
    // South / west when the degrees are negative or southOrWest is set, so
    // that an angle within a degree of 0 keeps its side. The axis is left
    // unchanged on any code but Valid.
    AngleCode SetAngle(std::int16_t degrees, std::uint8_t minutes, std::uint8_t seconds,
                       bool isLatitude, bool southOrWest = false);
    AngleParts GetAngle(bool isLatitude) const;

    friend bool operator==(const Place&, const Place&) = default;
};

// Degrees value meaning "no angle" for Place::SetAngle, and the "not given"
// marker for minutes and seconds.
inline constexpr std::int16_t NoAngleDegrees = 1000;
inline constexpr std::uint8_t NotGiven = 255;

}  // namespace mirzel
