// Field parsers: one line of text (bytes, at most 255 taken) in, the values
// of a Moment or Place and a result code out. The numbers are collected by
// TextScanner and converted by the same whole-number rule as the month count
// of the parameter file.
#include "textfields/field_parse.h"

#include <algorithm>
#include <limits>

#include "textfields/parameter_lines.h"

namespace mirzel {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int HexValue(char c) {
    if (IsDigit(c)) {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

std::string_view CutLine(std::string_view text) {
    return text.substr(0, std::min(text.size(), MaxLineBytes));
}

// Leading blanks and one optional sign: where the digits start.
std::size_t SkipBlanksAndSign(std::string_view text, bool& negative) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') {
        ++i;
    }
    negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    return i;
}

// "[blanks][+-]H:MM" or "HH:MM" as minutes east; nothing else.
std::optional<std::int32_t> ParseHoursMinutes(std::string_view text) {
    bool negative = false;
    std::size_t i = SkipBlanksAndSign(text, negative);
    const std::string_view rest = text.substr(i);
    const std::size_t colon = rest.find(':');
    if (colon < 1 || colon > 2 || rest.size() != colon + 3) {
        return std::nullopt;
    }
    std::int32_t hours = 0;
    for (std::size_t k = 0; k < colon; ++k) {
        if (!IsDigit(rest[k])) {
            return std::nullopt;
        }
        hours = hours * 10 + (rest[k] - '0');
    }
    if (!IsDigit(rest[colon + 1]) || !IsDigit(rest[colon + 2])) {
        return std::nullopt;
    }
    const std::int32_t minutes = (rest[colon + 1] - '0') * 10 + (rest[colon + 2] - '0');
    if (minutes > 59) {
        return std::nullopt;
    }
    const std::int32_t total = hours * 60 + minutes;
    return negative ? -total : total;
}

}  // namespace

void TextScanner::Start(std::string_view line) {
    text.assign(CutLine(line));
    token.clear();
    length = static_cast<std::uint8_t>(text.size());
    position = 1;
    current = 0;
    count = 0;
}

bool TextScanner::Take() {
    if (position > length) {
        return false;
    }
    current = text[position - 1];
    ++position;
    return true;
}

bool TextScanner::NextNumber(std::uint8_t maxBytes, bool allowMinus) {
    for (;;) {
        if (!Take()) {
            return false;
        }
        if (IsDigit(current) || (allowMinus && current == '-')) {
            break;
        }
    }
    token.assign(1, current);
    count = 1;
    for (;;) {
        if (!Take() || !IsDigit(current)) {
            return true;
        }
        ++count;
        if (count > maxBytes) {
            return false;
        }
        token.push_back(current);
    }
}

std::optional<std::int32_t> ParseWholeNumber(std::string_view text) {
    bool negative = false;
    std::size_t i = SkipBlanksAndSign(text, negative);
    int base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    }
    if (i == text.size()) {
        return std::nullopt;
    }
    // The magnitude may reach 2^31 for the most negative value.
    const std::int64_t limit =
        static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::max()) + (negative ? 1 : 0);
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const int digit = base == 16 ? HexValue(text[i]) : (IsDigit(text[i]) ? text[i] - '0' : -1);
        if (digit < 0) {
            return std::nullopt;
        }
        magnitude = magnitude * base + digit;
        if (magnitude > limit) {
            return std::nullopt;
        }
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

ParseCode ParseDate(std::string_view text, Moment& m) {
    text = CutLine(text);
    if (text.empty()) {
        m.hasDate = false;
        m.dayNumber = 0;
        return ParseCode::Accepted;
    }
    TextScanner scanner;
    scanner.Start(text);
    if (!scanner.NextNumber(2, false)) {
        return ParseCode::FirstNumber;
    }
    const auto day = static_cast<std::uint8_t>(*ParseWholeNumber(scanner.token));
    if (!scanner.NextNumber(2, false)) {
        return ParseCode::SecondNumber;
    }
    const auto month = static_cast<std::uint8_t>(*ParseWholeNumber(scanner.token));
    if (!scanner.NextNumber(6, true)) {
        return ParseCode::ThirdNumber;
    }
    std::string yearText = scanner.token;
    // Two-digit years are 1900 to 1999.
    if (yearText.size() == 2 && yearText[0] != '-') {
        yearText.insert(0, "19");
    }
    const std::optional<std::int32_t> year = ParseWholeNumber(yearText);
    if (!year || *year < std::numeric_limits<std::int16_t>::min() ||
        *year > std::numeric_limits<std::int16_t>::max()) {
        return ParseCode::ThirdNumber;
    }
    return static_cast<ParseCode>(m.SetDate(day, month, static_cast<std::int16_t>(*year)));
}

ParseCode ParseTime(std::string_view text, Moment& m) {
    text = CutLine(text);
    if (text.empty()) {
        // The "no time of day" marker; a line that spells it out ("25", or
        // degrees 1000 for an angle) means the value is absent too. The
        // loader refuses such a birth when it has a date.
        return static_cast<ParseCode>(m.SetTime(NoTimeHour, NotGiven, NotGiven));
    }
    TextScanner scanner;
    scanner.Start(text);
    if (!scanner.NextNumber(2, false)) {
        return ParseCode::FirstNumber;
    }
    const std::int32_t hour = *ParseWholeNumber(scanner.token);
    std::uint8_t minute = NotGiven;
    std::uint8_t second = NotGiven;
    if (scanner.NextNumber(2, false)) {
        minute = static_cast<std::uint8_t>(*ParseWholeNumber(scanner.token));
        if (scanner.NextNumber(2, false)) {
            second = static_cast<std::uint8_t>(*ParseWholeNumber(scanner.token));
        }
    }
    return static_cast<ParseCode>(m.SetTime(static_cast<std::uint8_t>(hour), minute, second));
}

ParseCode ParseTimeZone(std::string_view text, Moment& m) {
    text = CutLine(text);
    if (text.empty()) {
        m.zone = 0;
        m.zoneMinutes = 0;
        return ParseCode::Accepted;
    }
    // Anything but a whole number or hours and minutes is refused: taking it
    // as zone 0 would move every time of the table by hours without a word.
    std::optional<std::int32_t> minutes;
    if (const std::optional<std::int32_t> hours = ParseWholeNumber(text)) {
        if (*hours >= -ZoneMinutesLimit / 60 && *hours <= ZoneMinutesLimit / 60) {
            minutes = *hours * 60;
        }
    } else {
        minutes = ParseHoursMinutes(text);
    }
    if (!minutes || *minutes < -ZoneMinutesLimit || *minutes > ZoneMinutesLimit) {
        return ParseCode::FirstNumber;
    }
    // Truncation toward zero gives both parts the sign of the zone.
    m.zone = static_cast<std::int16_t>(*minutes / 60);
    m.zoneMinutes = static_cast<std::int16_t>(*minutes % 60);
    return ParseCode::Accepted;
}

ParseCode ParseAngle(std::string_view text, bool isLatitude, Place& place) {
    text = CutLine(text);
    if (text.empty()) {
        return static_cast<ParseCode>(
            place.SetAngle(NoAngleDegrees, NotGiven, NotGiven, isLatitude));
    }
    TextScanner scanner;
    scanner.Start(text);
    if (!scanner.NextNumber(isLatitude ? 3 : 4, true)) {
        return ParseCode::FirstNumber;
    }
    const std::optional<std::int32_t> degrees = ParseWholeNumber(scanner.token);
    if (!degrees) {
        return ParseCode::FirstNumber;
    }
    std::uint8_t minutes = NotGiven;
    std::uint8_t seconds = NotGiven;
    if (scanner.NextNumber(2, false)) {
        minutes = static_cast<std::uint8_t>(*ParseWholeNumber(scanner.token));
        if (scanner.NextNumber(2, false)) {
            seconds = static_cast<std::uint8_t>(*ParseWholeNumber(scanner.token));
        }
    }
    return static_cast<ParseCode>(
        place.SetAngle(static_cast<std::int16_t>(*degrees), minutes, seconds, isLatitude));
}

}  // namespace mirzel
