// Formatters of dates, times of day and geographic angles for the result
// file. A missing value gives the empty text, so the file leaves that spot
// empty. Angles use byte 248 as the degree sign.
#pragma once

#include <cstdint>
#include <string>

#include "calendar/moment.h"
#include "textfields/place.h"

struct FormattedField {
    std::string text;
    std::int16_t code = 0;

    friend bool operator==(const FormattedField&, const FormattedField&) = default;
};

inline constexpr char DegreeSign = '\xF8';

// " 5.03.1975 We"; code 0 made, 1 the Moment has no date.
FormattedField FormatDate(const Moment& m);
// " 9:05" to the minute, "14:30:15" to the second, empty without a time.
std::string FormatTime(const Moment& m);
// "  55\xF845'20\"" to the second, " -33\xF852'" to the minute; code 0 made,
// 100 no value, 101 value out of range.
FormattedField FormatAngle(const Place& place, bool isLatitude);
// The zone as the parameter file writes it: whole hours "3", "-5", "0";
// with minutes "5:30", "-3:30", "-0:30".
std::string FormatZone(const Moment& m);
