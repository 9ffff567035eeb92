// Parsers of the parameter file's DATE, TIME, TIME_ZONE, LATITUDE and
// LONGITUDE lines. DATE, TIME and the angles are read leniently: a field is
// a sequence of unsigned decimal numbers (a year and an angle's degrees may
// carry a leading '-') and every other byte between them is a separator.
// An angle is south / west when a minus stands before its degrees, "-0 07"
// as well, or when a word names that side (see LATITUDE in
// parameter_lines.h). TIME_ZONE is one whole number of hours (-16..16) or
// hours and minutes "[+-]H:MM" (-16:00..+16:00). Each parser gives 0 when the line is
// acceptable; otherwise the code names the number that failed (1 first,
// 2 second, 3 third) or comes from the Moment or Place setter.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calendar/moment.h"
#include "textfields/place.h"

namespace mirzel {

// Longest line the calculator reads; longer text is cut.
inline constexpr std::size_t MaxLineBytes = 255;

// Reads the numbers of one line in turn. position counts from 1 and is
// 16-bit: after the 255th byte it stands at 256.
struct TextScanner {
    std::string text;
    std::string token;
    std::uint8_t length = 0;
    std::uint16_t position = 1;
    char current = 0;
    std::uint8_t count = 0;

    void Start(std::string_view line);
    // Skips to the next digit (or '-' when allowed) and collects a number of
    // at most maxBytes bytes; the byte that ends it is used up. False when
    // the text runs out first or the number is longer than maxBytes.
    bool NextNumber(std::uint8_t maxBytes, bool allowMinus);

private:
    bool Take();
};

// A whole line read as one signed 32-bit integer: leading blanks, an
// optional '+' or '-', then decimal digits or '$' and hexadecimal digits,
// nothing else. Empty text, any other byte and overflow give no value.
std::optional<std::int32_t> ParseWholeNumber(std::string_view text);

// What a field parser made of its line: accepted, or the position of the
// number that was missing or refused (the setters' codes count the same way).
enum class ParseCode : std::int16_t {
    Accepted = 0,
    FirstNumber = 1,
    SecondNumber = 2,
    ThirdNumber = 3
};

ParseCode ParseDate(std::string_view text, Moment& m);
ParseCode ParseTime(std::string_view text, Moment& m);
ParseCode ParseTimeZone(std::string_view text, Moment& m);
ParseCode ParseAngle(std::string_view text, bool isLatitude, Place& place);

}  // namespace mirzel
