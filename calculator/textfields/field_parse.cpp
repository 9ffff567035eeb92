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

enum class Side : std::uint8_t { None, North, South, East, West, Conflict };

char UpperLetter(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (c >= 'a' && c <= 'z') {
        return static_cast<char>(c - 'a' + 'A');
    }
    if (byte >= 0xE0) {  // code page 1251: а..я above А..Я
        return static_cast<char>(byte - 0x20);
    }
    return c;
}

// Latin letters and the Russian ones of code page 1251 (Ё and ё included).
bool IsLetter(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || byte >= 0xC0 || byte == 0xA8 ||
           byte == 0xB8;
}

bool StartsWith(std::string_view word, std::string_view upperPrefix) {
    if (word.size() < upperPrefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < upperPrefix.size(); ++i) {
        if (UpperLetter(word[i]) != upperPrefix[i]) {
            return false;
        }
    }
    return true;
}

// The side a word names: one letter N S E W or Russian с ю в з, an English
// word north..west, or a Russian word or its abbreviation (сев., юж.,
// вост., зап.). Any other word names none.
Side SideOfWord(std::string_view word) {
    struct Name {
        std::string_view upper;
        bool whole;  // the whole word, else its start
        Side side;
    };
    // Russian in code page 1251: С Е В, Ю Ж, Ю Г, В О С Т, З А П.
    static constexpr Name Names[] = {
        {"N", true, Side::North},
        {"S", true, Side::South},
        {"E", true, Side::East},
        {"W", true, Side::West},
        {"\xD1", true, Side::North},
        {"\xDE", true, Side::South},
        {"\xC2", true, Side::East},
        {"\xC7", true, Side::West},
        {"NORTH", true, Side::North},
        {"SOUTH", true, Side::South},
        {"EAST", true, Side::East},
        {"WEST", true, Side::West},
        {"\xD1\xC5\xC2", false, Side::North},
        {"\xDE\xC6", false, Side::South},
        {"\xDE\xC3", false, Side::South},
        {"\xC2\xCE\xD1\xD2", false, Side::East},
        {"\xC7\xC0\xCF", false, Side::West},
    };
    for (const Name& name : Names) {
        if ((!name.whole || word.size() == name.upper.size()) && StartsWith(word, name.upper)) {
            return name.side;
        }
    }
    return Side::None;
}

// The one side the line's words name, None when none does, Conflict when
// two differ. A lone S or С glued to the third number ("55 45 10s") may
// as well be the seconds' unit as south or north: such a line is refused
// rather than read either way.
Side SideOfLine(std::string_view text) {
    Side found = Side::None;
    std::size_t numbers = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (IsDigit(text[i])) {
            numbers += i == 0 || !IsDigit(text[i - 1]) ? 1 : 0;
            ++i;
            continue;
        }
        if (!IsLetter(text[i])) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < text.size() && IsLetter(text[i])) {
            ++i;
        }
        const std::string_view word = text.substr(start, i - start);
        const bool secondsUnit = numbers == 3 && start > 0 && IsDigit(text[start - 1]) &&
                                 word.size() == 1 &&
                                 (UpperLetter(word[0]) == 'S' || UpperLetter(word[0]) == '\xD1');
        if (secondsUnit) {
            return Side::Conflict;
        }
        const Side side = SideOfWord(word);
        if (side != Side::None) {
            found = found == Side::None || found == side ? side : Side::Conflict;
        }
    }
    return found;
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
    // The minus makes the whole angle south / west, "-0 07" included. A
    // side named in words must be this axis's and agree with the minus.
    const bool minus = scanner.token[0] == '-';
    const Side side = SideOfLine(text);
    const Side positive = isLatitude ? Side::North : Side::East;
    const Side negative = isLatitude ? Side::South : Side::West;
    if (side != Side::None && side != positive && side != negative) {
        return ParseCode::FirstNumber;  // a conflict, or the other axis's side
    }
    if (minus && side == positive) {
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
    return static_cast<ParseCode>(place.SetAngle(static_cast<std::int16_t>(*degrees), minutes,
                                                 seconds, isLatitude, minus || side == negative));
}

}  // namespace mirzel
