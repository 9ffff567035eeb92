// Field formatters: a Moment or Place in, fixed short texts out (bytes, in
// the result file's single-byte code page).
#include "textfields/field_format.h"

#include <array>
#include <cstdlib>
#include <string>
#include <string_view>

#include "textfields/parameter_lines.h"
#include "textfields/result_layout.h"

namespace mirzel {

namespace {

// Fills on the left up to the width and never cuts, so year 12345 at width 4 keeps its five
// digits. A minus sign would count toward the width and end up behind the fill (-44 at width 4
// gives "0-44"), so callers pass magnitudes and write the sign themselves.
std::string Padded(std::int32_t value, std::size_t width, char fill) {
    std::string text = std::to_string(value);
    if (text.size() < width) {
        text.insert(0, width - text.size(), fill);
    }
    return text;
}

}  // namespace

FormattedField FormatDate(const Moment& m) {
    FormattedField field{"", FieldCode::NoDate};
    if (!m.hasDate) {
        return field;
    }
    const CivilDate date = m.GetDate();
    const std::int32_t year = date.year;
    field.text = Padded(date.day, 2, ' ');
    field.text += '.';
    field.text += Padded(date.month, 2, '0');
    field.text += '.';
    if (year < 0) {
        field.text += '-';
    }
    field.text += Padded(std::abs(year), 4, '0');
    field.text += ' ';
    // Weekdays count from 1 while the names are indexed from 0; a 0 would wrap to a huge unsigned
    // index, which at() refuses with an exception.
    field.text += WeekDayNames.at(date.weekDay - 1u);
    field.code = FieldCode::Made;
    return field;
}

std::string FormatTime(const Moment& m) {
    if (m.timePrecision == 0) {
        return {};
    }
    const TimeParts parts = m.GetTime();
    std::string text = Padded(parts.hour, 2, ' ');
    text += ':';
    text += Padded(parts.minute, 2, '0');
    // Precision 1 stops at the minute, so unknown seconds are not shown as 00.
    if (m.timePrecision == 2) {
        text += ':';
        text += Padded(parts.second, 2, '0');
    }
    return text;
}

FormattedField FormatAngle(const Place& place, bool isLatitude) {
    FormattedField field{"", FieldCode::NoValue};
    const std::uint8_t precision = isLatitude ? place.latitudePrecision : place.longitudePrecision;
    if (precision == 0) {
        return field;
    }
    const AngleParts parts = place.GetAngle(isLatitude);
    if (parts.code != PartsCode::Given) {
        field.code = FieldCode::OutOfRange;
        return field;
    }
    // The sign stands also before 0 degrees: "  -0°07'" is west of Greenwich.
    field.text = (parts.negative ? "-" : "") + std::to_string(std::abs(parts.degrees));
    // The sign goes in before the padding, so it stays next to the digits: "-0" becomes "  -0" and
    // "-180" already fills the four places. The size test keeps the unsigned subtraction from
    // wrapping on longer texts.
    field.text.insert(0, field.text.size() < 4 ? 4 - field.text.size() : 0, ' ');
    field.text += DegreeSign;
    field.text += Padded(parts.minutes, 2, '0');
    field.text += '\'';
    if (precision == 2) {
        field.text += Padded(parts.seconds, 2, '0');
        field.text += '"';
    }
    field.code = FieldCode::Made;
    return field;
}

std::string FormatZone(const Moment& m) {
    // Whole hours beyond 12 are written with their minutes.
    if (m.zoneMinutes == 0 && m.zone >= -PlainZoneHoursLimit && m.zone <= PlainZoneHoursLimit) {
        return std::to_string(m.zone);
    }
    // Half an hour west is zone 0 with zoneMinutes -30, so the hours alone cannot tell the sign.
    // It is taken from either part and written once before both magnitudes, giving "-0:30".
    const bool west = m.zone < 0 || m.zoneMinutes < 0;
    return (west ? "-" : "") + std::to_string(std::abs(m.zone)) + ":" +
           Padded(std::abs(m.zoneMinutes), 2, '0');
}

}  // namespace mirzel
