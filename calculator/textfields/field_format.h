// Formatters of dates, times of day and geographic angles for the result
// file. A missing value gives the empty text, so the file leaves that spot
// empty. Angles use byte 248 as the degree sign.
#pragma once

#include <cstdint>
#include <string>

#include "calendar/moment.h"
#include "textfields/place.h"

namespace mirzel {

// Whether a formatter made its text, and why not.
enum class FieldCode : std::int16_t { Made = 0, NoDate = 1, NoValue = 100, OutOfRange = 101 };

struct FormattedField {
    std::string text;
    FieldCode code = FieldCode::Made;

    friend bool operator==(const FormattedField&, const FormattedField&) = default;
};

inline constexpr char DegreeSign = '\xF8';

// " 5.03.1975 We"; NoDate when the Moment has none.
FormattedField FormatDate(const Moment& m);
// " 9:05" to the minute, "14:30:15" to the second, empty without a time.
std::string FormatTime(const Moment& m);
// "  55\xF845'20\"" to the second, " -33\xF852'" to the minute; NoValue
// without the axis, OutOfRange for a value past 90 or 180 degrees.
FormattedField FormatAngle(const Place& place, bool isLatitude);
// The zone as the parameter file writes it: whole hours "3", "-5", "0";
// with minutes "5:30", "-3:30", "-0:30", and "13:00", "14:00".
std::string FormatZone(const Moment& m);

}  // namespace mirzel
