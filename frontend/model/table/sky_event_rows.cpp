/*
 * Parses the bytes of an events file into a SkyEvents value, or refuses the whole text with a
 * message that carries a line number. ReadSkyEvents first checks the line ends of the complete
 * text, then the format line, then walks the remaining lines and hands their fields to small
 * parsers that return nothing rather than a partial value. The zone line has to come before the
 * first event of a known kind, because that event's local clock is checked against its UTC instant
 * under that zone. From line to line only the value being built and the zoneSeen flag are carried
 * along.
 */
#include "model/table/sky_event_rows.h"

#include <algorithm>

#include <QCoreApplication>
#include <QList>

#include "calendar/gregorian.h"

namespace vestrel {

namespace {

constexpr char FormatName[] = "mirzel-events";
constexpr int KnownVersion = 1;

// Returns nothing in every case, so a caller can leave with `return Refuse(...)`. The index counts
// from 0 and the message from 1; a null `problem` drops the message.
std::optional<SkyEvents> Refuse(QString* problem, qsizetype lineIndex, const QString& what) {
    if (problem)
        *problem = QCoreApplication::translate("vestrel::SkyEvents", "строка %1: %2")
                       .arg(lineIndex + 1)
                       .arg(what);
    return std::nullopt;
}

// Nine digits at most: any longer number is no field of the file, and
// would overflow.
std::optional<int> Digits(const QByteArray& text, qsizetype from, qsizetype count) {
    // A count of 0 is refused here, which is how an empty version field fails. Nine digits reach
    // 999999999, which an int still holds.
    if (from < 0 || count <= 0 || count > 9 || from + count > text.size())
        return std::nullopt;
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char c = text[i];
        // A sign or a blank is refused as well, so callers take a sign off before they come here.
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// "11.02.1975", "15.03.-0044": the table's calendar.
std::optional<CivilDate> LocalDate(const QByteArray& text) {
    const QList<QByteArray> parts = text.split('.');
    if (parts.size() != 3 || parts[0].size() != 2 || parts[1].size() != 2)
        return std::nullopt;
    QByteArray yearText = parts[2];
    const bool negative = yearText.startsWith('-');
    // The sign goes before the width is checked, so four or five digits are asked of "-0044" and
    // "1975" alike. A second '-' stays in the text and fails in Digits.
    if (negative)
        yearText.remove(0, 1);
    const std::optional<int> day = Digits(parts[0], 0, 2);
    const std::optional<int> month = Digits(parts[1], 0, 2);
    if (yearText.size() < 4 || yearText.size() > 5)
        return std::nullopt;
    const std::optional<int> year = Digits(yearText, 0, yearText.size());
    if (!day || !month || !year)
        return std::nullopt;
    const int signedYear = negative ? -year.value() : year.value();
    const std::optional<qint64> dayNumber = CivilDayNumber(*day, *month, signedYear);
    if (!dayNumber)
        return std::nullopt;
    // The way there and back catches a date that the conversion would shift, and the result also
    // brings the weekday that the text does not give.
    CivilDate date = DateOfDay(*dayNumber);
    if (date.day != *day || date.month != *month || date.year != signedYear)
        return std::nullopt;  // a form the calendar writes otherwise (-0001 for 1 BC)
    return date;
}

// "08:16:51" as seconds of the day.
std::optional<int> TimeOfDay(const QByteArray& text) {
    // With the length and both colons fixed, the three Digits calls read known places. "08:16:51"
    // gives 28800 + 960 + 51 = 29811; a second of 60 is refused, so the result stays within 0 to
    // 86399.
    if (text.size() != 8 || text[2] != ':' || text[5] != ':')
        return std::nullopt;
    const std::optional<int> hour = Digits(text, 0, 2);
    const std::optional<int> minute = Digits(text, 3, 2);
    const std::optional<int> second = Digits(text, 6, 2);
    if (!hour || !minute || !second || *hour > 23 || *minute > 59 || *second > 59)
        return std::nullopt;
    return *hour * 3600 + *minute * 60 + *second;
}

// "+03:00", "-05:30".
std::optional<int> ZoneMinutes(const QByteArray& text) {
    if (text.size() != 6 || (text[0] != '+' && text[0] != '-') || text[3] != ':')
        return std::nullopt;
    const std::optional<int> hours = Digits(text, 1, 2);
    const std::optional<int> minutes = Digits(text, 4, 2);
    if (!hours || !minutes || *minutes > 59)
        return std::nullopt;
    // The sign applies to hours and minutes together: "-05:30" is -(300 + 30) = -330.
    const int size = *hours * 60 + *minutes;
    return text[0] == '-' ? -size : size;
}

bool IsKeyByte(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// Printable ASCII without blank or '='. ExportEventsCsv joins key=value pairs with blanks and
// relies on this to keep them apart.
bool IsValueByte(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u > 0x20 && u < 0x7f && c != '=';
}

}  // namespace

// The first match wins. ReadSkyEvents does not look for repeated keys, so a later duplicate stays
// in `details` but is not found here.
std::optional<QByteArray> SkyEventRow::Detail(const QByteArray& key) const {
    for (const auto& [name, value] : details)
        if (name == key)
            return value;
    return std::nullopt;
}

std::optional<SkyEventKind> KindOfWord(const QByteArray& word) {
    // The view is given its length because a string_view need not end in a zero byte. The
    // comparison is exact, case included.
    for (const mirzel::events::SkyEventKindRow& row : mirzel::events::SkyEventKindRows)
        if (word == QByteArrayView(row.word.data(), qsizetype(row.word.size())))
            return row.kind;
    return std::nullopt;
}

std::optional<qint64> IsoUniversalSeconds(const QByteArray& text) {
    const qsizetype signWidth = text.startsWith('-') ? 1 : 0;
    // The year ends at the first '-' after the sign. Without one, indexOf gives -1 and the width
    // falls below 4. The 16 is the length of "-02-11T05:16:51Z", and this check keeps the indexing
    // below within the text.
    const qsizetype yearWidth = text.indexOf('-', signWidth) - signWidth;
    if (yearWidth < 4 || yearWidth > 5 || text.size() != signWidth + yearWidth + 16)
        return std::nullopt;
    // In "1975-02-11T05:16:51Z" this is 4, so the month starts at 5, the day at 8 and the time at
    // 11; a leading '-' moves them all by one.
    const qsizetype at = signWidth + yearWidth;  // the '-' before the month
    if (text[at] != '-' || text[at + 3] != '-' || text[at + 6] != 'T' || !text.endsWith('Z'))
        return std::nullopt;
    const std::optional<int> year = Digits(text, signWidth, yearWidth);
    const std::optional<int> month = Digits(text, at + 1, 2);
    const std::optional<int> day = Digits(text, at + 4, 2);
    const std::optional<int> seconds = TimeOfDay(text.mid(at + 7, 8));
    if (!year || !month || !day || !seconds || *month < 1 || *month > 12 || *day < 1)
        return std::nullopt;
    const qint64 signedYear = signWidth != 0 ? -qint64(*year) : qint64(*year);
    // The month is already known to be 1 to 12 here, so the length is asked for a real month. This
    // is what refuses 1975-02-30.
    if (*day > mirzel::GregorianMonthLength(signedYear, *month))
        return std::nullopt;
    return mirzel::GregorianDayNumber(signedYear, *month, *day) * 86400 + *seconds;
}

std::optional<SkyEvents> ReadSkyEvents(const QByteArray& bytes, QString* problem) {
    if (!bytes.endsWith("\r\n"))
        return Refuse(
            problem, bytes.count('\n'),
            QCoreApplication::translate("vestrel::SkyEvents", "строка не кончается на CR LF"));
    QList<QByteArray> lines = bytes.split('\n');
    // The split leaves an empty piece after the final line feed; it is no line of the file.
    lines.removeLast();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!lines[i].endsWith('\r'))
            return Refuse(
                problem, i,
                QCoreApplication::translate("vestrel::SkyEvents", "строка не кончается на CR LF"));
        lines[i].chop(1);
    }

    SkyEvents events;
    const QList<QByteArray> format = lines[0].split('\t');
    if (format.size() != 3 || format[0] != "format" || format[1] != FormatName)
        return Refuse(problem, 0,
                      QCoreApplication::translate("vestrel::SkyEvents", "это не файл событий"));
    const std::optional<int> version = Digits(format[2], 0, format[2].size());
    if (!version || *version != KnownVersion)
        return Refuse(
            problem, 0,
            QCoreApplication::translate("vestrel::SkyEvents", "неизвестная версия файла событий"));
    events.version = *version;

    bool zoneSeen = false;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        // Comments go before the split, so tabs inside them cannot make them look like a header or
        // an event.
        if (line.startsWith('#'))
            continue;
        const QList<QByteArray> fields = line.split('\t');
        static const QByteArray HeaderKeys[] = {"zone", "rule", "void", "from", "to"};
        // This stands before the check on order, so an unknown header is skipped even among the
        // events.
        if (fields.size() == 2 && std::find(std::begin(HeaderKeys), std::end(HeaderKeys),
                                            fields[0]) == std::end(HeaderKeys))
            continue;  // a header line of a later version
        if (fields.size() == 2) {
            // Rows already stored were checked under the zone read so far, so a known header may
            // not follow them. Skipped kinds store no row and do not count.
            if (!events.rows.empty())
                return Refuse(
                    problem, i,
                    QCoreApplication::translate("vestrel::SkyEvents", "заголовок после событий"));
            const QByteArray& key = fields[0];
            const QByteArray& value = fields[1];
            bool good = true;
            if (key == "zone") {
                const std::optional<int> zone = ZoneMinutes(value);
                good = zone.has_value();
                events.zoneMinutes = zone.value_or(0);
                zoneSeen = good;
            } else if (key == "rule") {
                good = value == "SKY" || value == "ASCENDANT";
                events.skyRule = value == "SKY";
            } else if (key == "void") {
                good = value == "TRADITIONAL" || value == "MODERN";
                events.voidRule = value == "MODERN" ? mirzel::events::VoidRule::Modern
                                                    : mirzel::events::VoidRule::Traditional;
            } else {
                // Only "from" and "to" arrive here, since other keys were skipped above.
                const std::optional<qint64> seconds = IsoUniversalSeconds(value);
                good = seconds.has_value();
                (key == "from" ? events.fromSeconds : events.untilSeconds) = seconds;
            }
            if (!good)
                return Refuse(problem, i,
                              QCoreApplication::translate("vestrel::SkyEvents",
                                                          "неверное значение в заголовке"));
            continue;
        }
        // One field or three also end up here, so an empty line is refused rather than skipped.
        if (fields.size() < 4)
            return Refuse(
                problem, i,
                QCoreApplication::translate("vestrel::SkyEvents", "неполная строка события"));
        // The kind is looked up before the date and clocks, so a row of an unknown kind needs no
        // more than four fields to be skipped.
        const std::optional<SkyEventKind> kind = KindOfWord(fields[0]);
        if (!kind)
            continue;  // a kind of a later version
        if (!zoneSeen)
            return Refuse(problem, i,
                          QCoreApplication::translate("vestrel::SkyEvents", "нет часового пояса"));
        SkyEventRow row;
        row.kind = *kind;
        const std::optional<CivilDate> date = LocalDate(fields[1]);
        const std::optional<int> time = TimeOfDay(fields[2]);
        const std::optional<qint64> universal = IsoUniversalSeconds(fields[3]);
        if (!date || !time || !universal)
            return Refuse(
                problem, i,
                QCoreApplication::translate("vestrel::SkyEvents", "неверные дата или время"));
        row.date = *date;
        // 29811 seconds come apart as 8, then 496 % 60 = 16, then 51.
        row.hour = *time / 3600;
        row.minute = *time / 60 % 60;
        row.second = *time % 60;
        row.universalSeconds = *universal;
        // At +03:00, 08:16:51 has to meet 05:16:51Z of the same day; a difference of one second
        // refuses the file.
        if (UniversalSeconds(row.date, row.hour, row.minute, row.second, events.zoneMinutes) !=
            *universal)
            return Refuse(problem, i,
                          QCoreApplication::translate("vestrel::SkyEvents",
                                                      "местное время и UTC расходятся"));
        for (qsizetype f = 4; f < fields.size(); ++f) {
            const qsizetype equals = fields[f].indexOf('=');
            const QByteArray key = fields[f].left(equals);
            const QByteArray value = fields[f].mid(equals + 1);
            // An index of -1 means no '=' and 0 an empty key. An empty value passes, while a
            // second '=' falls into the value and fails in IsValueByte.
            if (equals <= 0 || !std::all_of(key.begin(), key.end(), IsKeyByte) ||
                !std::all_of(value.begin(), value.end(), IsValueByte))
                return Refuse(
                    problem, i,
                    QCoreApplication::translate("vestrel::SkyEvents", "неверная подробность"));
            row.details.emplace_back(key, value);
        }
        events.rows.push_back(std::move(row));
    }
    // Reached without a zone only when no event of a known kind was read; the number reported is
    // one past the last line.
    if (!zoneSeen)
        return Refuse(problem, lines.size(),
                      QCoreApplication::translate("vestrel::SkyEvents", "нет часового пояса"));
    return events;
}

}  // namespace vestrel
