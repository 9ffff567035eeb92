/*
 * Parses a result table's text into a ResultTable and writes one back in the same column layout,
 * with the day-number and time-zone conversions this needs. ReadResultTable looks at the column
 * titles in the third line first, since they settle whether there is a progression column and so
 * which heading line ends in the zone. It then peels both heading lines from the right and reads
 * the rows from the left with LineReader. The zone must be known before the first row, because
 * ReadRow uses it to turn local time into universal seconds. A line that does not fit ends the
 * reading through Refuse, and no partial table is returned.
 */
#include "model/table/result_table.h"

#include <QCoreApplication>
#include <array>
#include <cstdint>
#include <limits>

#include <QList>

#include "calendar/calendar.h"
#include "textfields/field_format.h"
#include "textfields/result_layout.h"

namespace vestrel {

namespace {

using mirzel::ColumnOf;
using mirzel::TableColumn;

// The cast makes this a plain char, so it compares equal to a byte of a QByteArray whether char is
// signed or not.
constexpr char DegreeByte = char(248);

// Copies the bytes by length, so the view needs no terminating zero and the result does not depend
// on its lifetime.
QByteArray Text(std::string_view text) {
    return QByteArray(text.data(), qsizetype(text.size()));
}

int BlanksBefore(TableColumn column) {
    return int(ColumnOf(column).blanksBefore);
}

// Compares ASCII codes only: no locale is involved, and a byte above 127 is simply not a digit.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// One line, read from the left. Blanks from the third line on may have
// become full stops in the result window's text, so a filler is either.
class LineReader {
public:
    // Only the address of the line is kept, so the line must outlive the reader and its copies.
    // With `dotted` false, a full stop is not a filler.
    LineReader(const QByteArray& line, bool dotted) : line_(&line), dotted_(dotted) {}

    bool AtEnd() const { return at_ == line_->size(); }
    // The byte at i; a zero byte, which no piece of the layout holds, past the end.
    char At(qsizetype i) const { return i < line_->size() ? (*line_)[i] : '\0'; }
    bool IsFiller(qsizetype i) const { return At(i) == ' ' || (dotted_ && At(i) == '.'); }

    // All or nothing: the position moves only when all `count` bytes are fillers, so a failed call
    // leaves the reader where it was. Running past the end fails, as At gives a zero byte there.
    bool Fill(int count) {
        for (int i = 0; i < count; ++i)
            if (!IsFiller(at_ + i))
                return false;
        at_ += count;
        return true;
    }

    bool Literal(char c) {
        if (At(at_) != c)
            return false;
        ++at_;
        return true;
    }

    // Takes exactly `count` digits and leaves the position alone if one is missing. It does not
    // look at the byte after them, so callers check what follows. The callers' counts of at most
    // six keep the value well within an int.
    std::optional<int> Digits(int count) {
        int value = 0;
        for (int i = 0; i < count; ++i) {
            if (!IsDigit(At(at_ + i)))
                return std::nullopt;
            value = value * 10 + (At(at_ + i) - '0');
        }
        at_ += count;
        return value;
    }

    // A number right-aligned in `width` columns, as the calculator pads it:
    // fillers, then digits without a leading zero.
    std::optional<int> Padded(int width) {
        // The last column is not tried as a filler, so it has to be a digit. With width 2, " 5"
        // gives 5 and " 0" gives 0, but "05" is refused because its zero stands before the last
        // column.
        int fill = 0;
        while (fill < width - 1 && IsFiller(at_ + fill))
            ++fill;
        if (At(at_ + fill) == '0' && fill < width - 1)
            return std::nullopt;
        at_ += fill;
        return Digits(width - fill);
    }

    // One of `texts`, by its index.
    template <std::size_t N>
    std::optional<int> OneOf(const std::array<std::string_view, N>& texts) {
        // The first text that matches wins. Near the end of the line mid() returns a shorter
        // piece, which then equals none of the longer texts.
        for (std::size_t i = 0; i < N; ++i) {
            if (line_->mid(at_, qsizetype(texts[i].size())) == Text(texts[i])) {
                at_ += qsizetype(texts[i].size());
                return int(i);
            }
        }
        return std::nullopt;
    }

    // FormatDate's text: " 5.03.1975 We", years of four or more digits, "-" for BC.
    std::optional<CivilDate> Date() {
        CivilDate date;
        const std::optional<int> day = Padded(2);
        if (!day || !Literal('.'))
            return std::nullopt;
        const std::optional<int> month = Digits(2);
        if (!month || !Literal('.'))
            return std::nullopt;
        // The sign is taken before the digits are counted, so it does not count towards the four:
        // "-0044" is the year -44.
        const bool negative = Literal('-');
        qsizetype digits = 0;
        while (IsDigit(At(at_ + digits)))
            ++digits;
        // Four digits with leading zeros, or more without; no "-0000".
        if (digits < 4 || digits > 6 || (digits > 4 && At(at_) == '0'))
            return std::nullopt;
        const std::optional<int> year = Digits(int(digits));
        if (!year || (negative && *year == 0) || !Fill(1))
            return std::nullopt;
        const std::optional<int> weekDay = OneOf(mirzel::WeekDayNames);
        if (!weekDay)
            return std::nullopt;
        // The day number is asked for before the fields are filled, so the narrowing casts below
        // lose nothing: a six-digit year passes the digit count but is refused here.
        const int signedYear = negative ? -*year : *year;
        if (!CivilDayNumber(*day, *month, signedYear))
            return std::nullopt;  // also what the date's fields cannot hold
        date.day = std::uint8_t(*day);
        date.month = std::uint8_t(*month);
        date.year = std::int16_t(signedYear);
        // Stored from 1, while OneOf counts from 0. The week day is the one written in the text,
        // not one worked out from the date.
        date.weekDay = std::uint8_t(*weekDay + 1);
        return date;
    }

private:
    const QByteArray* line_;  // a pointer, so that a reader can be copied to look ahead
    bool dotted_;
    qsizetype at_ = 0;
};

// A text already as wide as `width` or wider comes back whole, which is how years of five digits
// keep all of them.
QByteArray PadLeft(QByteArray text, int width, char with) {
    while (text.size() < width)
        text.prepend(with);
    return text;
}

QByteArray DateText(const CivilDate& date) {
    // The minus goes on after the padding, so a year has four digits beside its sign: -44 becomes
    // "-0044", the form LineReader::Date accepts.
    QByteArray year = PadLeft(QByteArray::number(date.year < 0 ? -date.year : date.year), 4, '0');
    if (date.year < 0)
        year.prepend('-');
    return PadLeft(QByteArray::number(date.day), 2, ' ') + '.' +
           PadLeft(QByteArray::number(date.month), 2, '0') + '.' + year + ' ' +
           Text(mirzel::WeekDayNames[std::size_t(date.weekDay - 1) % 7]);
}

// "3", "-5", "5:30", "-3:30": whole hours, or hours and minutes.
std::optional<int> ZoneMinutes(const QByteArray& text) {
    // The sign is read apart from the hours and applied to the total. "-3:30" gives 3 * 60 + 30 =
    // 210, then -210, and "-0:30" keeps its sign although its hours are zero.
    LineReader reader(text, false);
    const bool negative = reader.Literal('-');
    const QByteArray hoursText = text.mid(negative ? 1 : 0).split(':').first();
    if (hoursText.isEmpty() || hoursText.size() > 3)
        return std::nullopt;
    const std::optional<int> hours = reader.Digits(int(hoursText.size()));
    std::optional<int> minutes = 0;
    if (reader.Literal(':'))
        minutes = reader.Digits(2);
    if (!hours || !minutes || *minutes >= 60 || !reader.AtEnd())
        return std::nullopt;
    const int total = *hours * 60 + *minutes;
    return negative ? -total : total;
}

// FormatAngle's text at the end of `text`: its length, or 0 when it ends in
// none. `padded` for the latitude, whose degrees fill four columns.
qsizetype AngleAtEnd(const QByteArray& text, bool padded) {
    // Works from the right because the text in front, such as a city, has no fixed form. `end` is
    // the position just past the minutes' mark once any seconds are taken off.
    qsizetype end = text.size();
    auto digitsBefore = [&](qsizetype at, int count) {
        for (int i = 1; i <= count; ++i)
            if (at - i < 0 || !IsDigit(text[at - i]))
                return false;
        return true;
    };
    // Seconds are optional, but a closing double quote commits to them: without two digits before
    // it there is no angle. The three bytes dropped are the two digits and the quote.
    if (end > 0 && text[end - 1] == '"') {
        if (!digitsBefore(end - 1, 2))
            return 0;
        end -= 3;
    }
    // Four bytes end here: the degree byte, two digits and the minutes' mark. The test for end - 4
    // comes before that byte is read, so a short text is not indexed below zero.
    if (end < 1 || text[end - 1] != '\'' || !digitsBefore(end - 1, 2) || end - 4 < 0 ||
        text[end - 4] != DegreeByte)
        return 0;
    qsizetype start = end - 4;
    while (start > 0 && IsDigit(text[start - 1]))
        --start;
    if (start == end - 4)
        return 0;
    if (start > 0 && text[start - 1] == '-')
        --start;
    // The width counts the minus as well. With 50 degrees two blanks must come first and belong to
    // the angle, so the length returned is 8 for degrees and minutes; four columns or more need no
    // blanks.
    const qsizetype degreeWidth = end - 4 - start;
    if (padded && degreeWidth < 4) {
        for (qsizetype i = 0; i < 4 - degreeWidth; ++i)
            if (start == 0 || text[--start] != ' ')
                return 0;
    }
    return text.size() - start;
}

bool ReadDateTimeTail(QByteArray& rest, ResultTable& table) {
    // rest = name ", " date ", " time, read from the right.
    if (rest.endsWith(", ")) {
        // The time was left empty. Only the separator goes, and birthTimeText stays empty, which
        // the check on the date below relies on.
        rest.chop(2);
    } else {
        // The name may hold ", " itself, so the tail is matched by length: 8 bytes for "14:30:00",
        // 5 for "14:30". The separator must stand directly in front of it.
        for (int length : {8, 5}) {
            if (rest.size() < length + 2 || rest.mid(rest.size() - length - 2, 2) != ", ")
                continue;
            const QByteArray time = rest.right(length);
            LineReader reader(time, false);
            const bool ok = reader.Padded(2) && reader.Literal(':') && reader.Digits(2) &&
                            (length == 5 || (reader.Literal(':') && reader.Digits(2))) &&
                            reader.AtEnd();
            if (ok) {
                table.birthTimeText = time;
                rest.chop(length + 2);
                break;
            }
        }
        if (table.birthTimeText.isEmpty())
            return false;
    }
    // An empty date is accepted only together with an empty time. "Name, , " loses a separator
    // twice and leaves "Name", while a time without a date is refused.
    if (rest.endsWith(", ")) {
        rest.chop(2);
        return table.birthTimeText.isEmpty();
    }
    // The date is 13 bytes for a four-digit year and longer for BC or five digits.
    for (qsizetype length = 13; length <= 16; ++length) {
        // The length test keeps the position passed to mid() from going negative. The date must
        // also fill the whole piece, so a wrong length fails and the next one is tried.
        if (rest.size() < length + 2 || rest.mid(rest.size() - length - 2, 2) != ", ")
            continue;
        const QByteArray text = rest.right(length);
        LineReader reader(text, false);
        const std::optional<CivilDate> date = reader.Date();
        if (date && reader.AtEnd()) {
            table.birthDate = date;
            table.birthDateText = text;
            rest.chop(length + 2);
            return true;
        }
    }
    return false;
}

bool ReadPlace(QByteArray line, ResultTable& table) {
    // The last slash divides latitude from longitude, since the city in front may contain one.
    const qsizetype slash = line.lastIndexOf('/');
    if (slash < 0)
        return false;
    table.longitudeText = line.mid(slash + 1);
    // An empty longitude is allowed. Anything else must be one angle from its first byte to its
    // last.
    if (!table.longitudeText.isEmpty() &&
        (table.longitudeText[0] == ' ' ||
         AngleAtEnd(table.longitudeText, false) != table.longitudeText.size()))
        return false;
    line.truncate(slash);
    // Without a latitude this is 0, so nothing is cut. What remains must then be empty or end in
    // ", ", so a malformed latitude is refused instead of becoming part of the city.
    const qsizetype latitude = AngleAtEnd(line, true);
    table.latitudeText = line.right(latitude);
    line.chop(latitude);
    if (line.isEmpty())
        return true;
    if (!line.endsWith(", "))
        return false;
    line.chop(2);
    table.city = line;
    return true;
}

std::optional<TableRow> ReadRow(const QByteArray& line, const ResultTable& table) {
    // Rows are read as dotted, so full stops count as blanks between and inside the columns. The
    // pieces must be taken in column order, as each one moves the reader to the next.
    LineReader reader(line, true);
    TableRow row;
    if (!reader.Fill(BlanksBefore(TableColumn::Date)))
        return std::nullopt;
    const std::optional<CivilDate> date = reader.Date();
    if (!date || !reader.Fill(BlanksBefore(TableColumn::Time)))
        return std::nullopt;
    row.date = *date;
    const std::optional<int> hour = reader.Padded(2);
    std::optional<int> minute, second;
    // The order of the terms is the order in the line: each reads and moves on, and the first
    // failure stops the chain before a missing value is dereferenced.
    if (!hour || !reader.Literal(':') || !(minute = reader.Digits(2)) || *minute >= 60 ||
        !reader.Literal(':') || !(second = reader.Digits(2)) || *second >= 60 ||
        !reader.Fill(BlanksBefore(TableColumn::LunarDay)))
        return std::nullopt;
    row.hour = *hour;
    row.minute = *minute;
    row.second = *second;
    const std::optional<int> lunarDay = reader.Padded(int(ColumnOf(TableColumn::LunarDay).width));
    if (!lunarDay || !reader.Fill(BlanksBefore(TableColumn::Moon)))
        return std::nullopt;
    row.lunarDay = *lunarDay;
    // A copy tries the blank Moon column, because Fill would move the reader. If a digit turns up,
    // as in " 5" for a one-digit degree, the original still stands at the start of the column.
    LineReader blankMoon = reader;
    if (blankMoon.Fill(int(ColumnOf(TableColumn::Moon).width)) &&
        (blankMoon.AtEnd() || table.progressions)) {
        reader = blankMoon;
    } else {
        const std::optional<int> degrees = reader.Padded(2);
        const std::optional<int> sign = reader.OneOf(mirzel::SignAbbreviations);
        const std::optional<int> minutes = reader.Digits(2);
        if (!degrees || *degrees >= 30 || !sign || !minutes || *minutes >= 60)
            return std::nullopt;
        // Arc minutes from the start of the first sign. Sign index 3 with 15 degrees and 42
        // minutes gives (90 + 15) * 60 + 42 = 6342; WriteResultTable takes this apart again.
        row.moonArcMinutes = (*sign * 30 + *degrees) * 60 + *minutes;
    }
    if (table.progressions) {
        // The blanks before the column are required even in a row without a progression date. Only
        // the date itself may be missing.
        if (!reader.Fill(BlanksBefore(TableColumn::Progression)))
            return std::nullopt;
        if (!reader.AtEnd()) {
            row.progression = reader.Date();
            if (!row.progression)
                return std::nullopt;
        }
    }
    // Trailing bytes refuse the row, even blanks.
    if (!reader.AtEnd())
        return std::nullopt;
    // Comes last because it needs the finished date and time, and takes the zone from the table,
    // which must already be set.
    row.universalSeconds =
        UniversalSeconds(row.date, row.hour, row.minute, row.second, table.zoneMinutes);
    return row;
}

// Works one way only: a full stop in the line may stand for an expected blank, but a blank does
// not stand for an expected full stop. The lengths must be equal.
bool SameUndotted(const QByteArray& line, const QByteArray& expected) {
    if (line.size() != expected.size())
        return false;
    for (qsizetype i = 0; i < line.size(); ++i)
        if (line[i] != expected[i] && !(line[i] == '.' && expected[i] == ' '))
            return false;
    return true;
}

// Gives back an empty result so that callers can return it directly. `lineNumber` counts from 1,
// and `problem` may be null when no message is wanted.
std::optional<ResultTable> Refuse(QString* problem, int lineNumber, const QString& what) {
    if (problem)
        *problem = QCoreApplication::translate("vestrel::ResultTable", "строка %1: %2")
                       .arg(lineNumber)
                       .arg(what);
    return std::nullopt;
}

}  // namespace

std::optional<qint64> CivilDayNumber(int day, int month, int year) {
    // The ranges are checked before the casts, which would otherwise wrap: day 257 would become
    // day 1. Whether the month really has that day is left to DateToDay.
    if (day < 1 || day > 31 || month < 1 || month > 12 ||
        year < std::numeric_limits<std::int16_t>::min() ||
        year > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    std::int32_t number = 0;
    if (mirzel::DateToDay(std::uint8_t(day), std::uint8_t(month), std::int16_t(year), number) !=
        mirzel::DateCode::Valid)
        return std::nullopt;
    return number;
}

// The day number must fit 32 bits, as those from CivilDayNumber do.
CivilDate DateOfDay(qint64 dayNumber) {
    return mirzel::DayToDate(std::int32_t(dayNumber));
}

QByteArray ZoneText(int zoneMinutes) {
    mirzel::Moment zone;
    // Hours and the minutes beyond them carry the same sign.
    zone.zone = std::int16_t(zoneMinutes / 60);
    // Division and remainder both round toward zero: -210 gives -3 hours and -30 minutes.
    zone.zoneMinutes = std::int16_t(zoneMinutes % 60);
    return QByteArray::fromStdString(mirzel::FormatZone(zone));
}

qint64 UniversalSeconds(const CivilDate& date, int hour, int minute, int second, int zoneMinutes) {
    // A date without a day number counts as day 0 instead of failing, so callers check the date
    // first, as LineReader::Date does for the rows.
    const qint64 day = CivilDayNumber(date.day, date.month, date.year).value_or(0);
    // Local time less the zone: 03:08:04 at +120 minutes is 11284 - 7200 = 4084 seconds, or
    // 01:08:04. The result may fall on the day before.
    return day * 86400 + hour * 3600 + minute * 60 + second - qint64(zoneMinutes) * 60;
}

QByteArray SignAbbreviation(int sign) {
    // The modulo keeps the index below 12.
    return Text(mirzel::SignAbbreviations[std::size_t(sign) % 12]);
}

std::optional<ResultTable> ReadResultTable(const QByteArray& bytes, QString* problem) {
    // A final line end makes split() add an empty last piece, which is dropped below. An empty
    // line elsewhere stays and is refused as a row.
    QList<QByteArray> lines = bytes.isEmpty() ? QList<QByteArray>() : bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    // Removing the carriage return here lets files with either line ending through, and lets the
    // checks on line ends below see the real last byte.
    for (QByteArray& line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    // The number reported is that of the first absent line: with two lines present it is 3.
    if (lines.size() < 3)
        return Refuse(problem, int(lines.size()) + 1,
                      QCoreApplication::translate("vestrel::ResultTable", "нет заголовка таблицы"));

    ResultTable table;
    const QByteArray titles = Text(mirzel::ColumnTitles);
    if (SameUndotted(lines[2], titles + Text(mirzel::ProgressionTitle)))
        table.progressions = true;
    else if (!SameUndotted(lines[2], titles))
        return Refuse(
            problem, 3,
            QCoreApplication::translate("vestrel::ResultTable", "нет заголовков столбцов"));

    QByteArray first = lines[0];
    QByteArray second = lines[1];
    const qsizetype nameIndent = qsizetype(mirzel::NameIndent);
    const qsizetype placeIndent = qsizetype(mirzel::PlaceIndent);
    if (!first.startsWith(QByteArray(nameIndent, ' ')))
        return Refuse(
            problem, 1,
            QCoreApplication::translate("vestrel::ResultTable", "нет отступа перед именем"));
    if (!second.startsWith(QByteArray(placeIndent, ' ')))
        return Refuse(
            problem, 2,
            QCoreApplication::translate("vestrel::ResultTable", "нет отступа перед местом"));
    first.remove(0, nameIndent);
    second.remove(0, placeIndent);
    const QByteArray skyRuleMark = Text(mirzel::SkyRuleMark);
    // The mark must come off before the zone or the longitude is read from the end of this line,
    // as neither would parse with it attached.
    if (second.endsWith(skyRuleMark)) {
        table.skyRule = true;
        second.chop(skyRuleMark.size());
    }

    QByteArray zone;
    if (table.progressions) {
        // Searched from the right, since the name may hold the same text. The slice leaves out one
        // byte at each end: with `open` at 20 and a size of 24, bytes 21 and 22 are the zone.
        const qsizetype open = first.lastIndexOf(Text(mirzel::ZoneOpen));
        if (!first.endsWith(Text(mirzel::ZoneClose)) || open < 0)
            return Refuse(
                problem, 1,
                QCoreApplication::translate("vestrel::ResultTable", "нет часового пояса"));
        zone = first.mid(open + 1, first.size() - open - 2);
        first.truncate(open);
        // Cuts the date and time off `first`, so that only the name is left in it.
        if (!ReadDateTimeTail(first, table))
            return Refuse(
                problem, 1,
                QCoreApplication::translate("vestrel::ResultTable", "нет даты и времени рождения"));
    } else {
        const QByteArray zoneLead = Text(mirzel::ZoneLead);
        // Without progressions the zone closes the second line. Truncating at its lead leaves just
        // the city and coordinates for ReadPlace.
        const qsizetype lead = second.lastIndexOf(zoneLead);
        if (lead < 0)
            return Refuse(
                problem, 2,
                QCoreApplication::translate("vestrel::ResultTable", "нет часового пояса"));
        zone = second.mid(lead + zoneLead.size());
        second.truncate(lead);
    }
    const std::optional<int> zoneMinutes = ZoneMinutes(zone);
    if (!zoneMinutes)
        return Refuse(problem, table.progressions ? 1 : 2,
                      QCoreApplication::translate("vestrel::ResultTable", "неверный часовой пояс"));
    table.zoneMinutes = *zoneMinutes;
    table.name = first;
    if (!ReadPlace(second, table))
        return Refuse(problem, 2,
                      QCoreApplication::translate("vestrel::ResultTable", "неверные координаты"));

    // One row that does not fit refuses the whole table, while a heading without rows gives a
    // table with none. The index counts from 0, hence the + 1 in the message.
    for (qsizetype i = 3; i < lines.size(); ++i) {
        std::optional<TableRow> row = ReadRow(lines[i], table);
        if (!row)
            return Refuse(problem, int(i) + 1,
                          QCoreApplication::translate("vestrel::ResultTable",
                                                      "строка таблицы не по образцу"));
        table.rows.push_back(*row);
    }
    return table;
}

QByteArray WriteResultTable(const ResultTable& table) {
    const QByteArray crlf = Text(mirzel::ResultLineEnd);
    const QByteArray separator = Text(mirzel::HeadingSeparator);
    // An empty city drops its separator too, matching ReadPlace, which accepts a line with nothing
    // before the latitude.
    const QByteArray cityPart = table.city.isEmpty() ? QByteArray() : table.city + separator;
    QByteArray text = QByteArray(qsizetype(mirzel::NameIndent), ' ') + table.name;
    QByteArray place = QByteArray(qsizetype(mirzel::PlaceIndent), ' ') + cityPart +
                       table.latitudeText + Text(mirzel::PlaceSeparator) + table.longitudeText;
    // The birth date and time are written from their stored texts, not from birthDate. If both are
    // empty the two separators remain, the form ReadDateTimeTail accepts.
    if (table.progressions)
        text += separator + table.birthDateText + separator + table.birthTimeText +
                Text(mirzel::ZoneOpen) + ZoneText(table.zoneMinutes) + Text(mirzel::ZoneClose);
    else
        place += Text(mirzel::ZoneLead) + ZoneText(table.zoneMinutes);
    // Goes on after the zone, because the reader looks for the mark at the very end of the line.
    if (table.skyRule)
        place += Text(mirzel::SkyRuleMark);
    text += crlf + place + crlf + Text(mirzel::ColumnTitles);
    if (table.progressions)
        text += Text(mirzel::ProgressionTitle);
    text += crlf;
    const auto blanksBefore = [](TableColumn column) {
        return QByteArray(BlanksBefore(column), ' ');
    };
    for (const TableRow& row : table.rows) {
        // Gaps are written as blanks, so a table read with full stops in its rows comes out
        // without them.
        text += blanksBefore(TableColumn::Date) + DateText(row.date) +
                blanksBefore(TableColumn::Time) + PadLeft(QByteArray::number(row.hour), 2, ' ') +
                ':' + PadLeft(QByteArray::number(row.minute), 2, '0') + ':' +
                PadLeft(QByteArray::number(row.second), 2, '0') +
                blanksBefore(TableColumn::LunarDay) +
                PadLeft(QByteArray::number(row.lunarDay), 2, ' ') + blanksBefore(TableColumn::Moon);
        if (row.moonArcMinutes) {
            // 6342 arc minutes are 105 whole degrees: 105 % 30 = 15 within the sign, 105 / 30 = 3
            // for its index, and 6342 % 60 = 42 minutes.
            const int degrees = *row.moonArcMinutes / 60;
            text += PadLeft(QByteArray::number(degrees % 30), 2, ' ') +
                    SignAbbreviation(degrees / 30) +
                    PadLeft(QByteArray::number(*row.moonArcMinutes % 60), 2, '0');
        } else {
            // The column keeps its full width even at the end of a line, since ReadRow accepts a
            // missing position only as that many blanks.
            text += QByteArray(qsizetype(ColumnOf(TableColumn::Moon).width), ' ');
        }
        if (table.progressions) {
            // Written whether or not a date follows, as ReadRow requires these blanks in each row
            // of a table with progressions.
            text += blanksBefore(TableColumn::Progression);
            if (row.progression)
                text += DateText(*row.progression);
        }
        text += crlf;
    }
    return text;
}

}  // namespace vestrel
