/*
 * Turns a calculated table and its sky events into the bytes of an iCalendar file, of two CSV
 * files and of a plain UTF-8 text. The shorter ExportIcs forwards to the longer one, which writes
 * the calendar's head, an entry per table row and then, through AddSkyEvents, the chosen events;
 * entries go through AddVEvent, and their lines are folded by FoldIcsLine. The CSV exports build
 * rows of text fields, pass them through CsvField and encode the whole at the end. An entry that
 * starts outside the years 1 to 9999 fails the whole iCalendar export, while the CSV exports write
 * such dates.
 */
#include "model/table/table_export.h"

#include <QCoreApplication>
#include <array>
#include <cstdlib>
#include <vector>

#include <QCryptographicHash>
#include <QDate>
#include <QStringList>

#include "model/run/calculation.h"
#include "model/table/event_words.h"
#include "model/table/time_order.h"
#include "model/text/text_codec.h"
#include "textfields/result_layout.h"

namespace vestrel {

namespace {

constexpr qint64 DaySeconds = 86400;

// The exports' own words follow the interface's language; the table's
// texts (dates, weekdays, the Moon's column) stay as the calculator wrote them.
QString Words(const char* text) {
    // The context must equal the one in the QT_TRANSLATE_NOOP marks; under another one the lookup
    // finds nothing and the source text comes back.
    return QCoreApplication::translate("vestrel::TableExport", text);
}

// The locative is stored with its preposition, because that changes with the word: "в Овне" but
// "во Льве".
struct SignWords {
    const char* name;
    const char* locative;
};

// The order is the zodiac's and serves as the index: whole degrees of longitude divided by 30.
// Moving an entry would give the Moon a wrong sign.
constexpr std::array<SignWords, 12> Signs{{
    {QT_TRANSLATE_NOOP("vestrel::TableExport", "Овен"),
     QT_TRANSLATE_NOOP("vestrel::TableExport", "в Овне")},
    {QT_TRANSLATE_NOOP("vestrel::TableExport", "Телец"),
     QT_TRANSLATE_NOOP("vestrel::TableExport", "в Тельце")},
    {QT_TRANSLATE_NOOP("vestrel::TableExport", "Близнецы"),
     QT_TRANSLATE_NOOP("vestrel::TableExport", "в Близнецах")},
    {QT_TRANSLATE_NOOP("vestrel::TableExport", "Рак"),
     QT_TRANSLATE_NOOP("vestrel::TableExport", "в Раке")},
    {QT_TRANSLATE_NOOP("vestrel::TableExport", "Лев"),
     QT_TRANSLATE_NOOP("vestrel::TableExport", "во Льве")},
    {QT_TRANSLATE_NOOP("vestrel::TableExport", "Дева"),
     QT_TRANSLATE_NOOP("vestrel::TableExport", "в Деве")},
    {QT_TRANSLATE_NOOP("vestrel::TableExport", "Весы"),
     QT_TRANSLATE_NOOP("vestrel::TableExport", "в Весах")},
    {QT_TRANSLATE_NOOP("vestrel::TableExport", "Скорпион"),
     QT_TRANSLATE_NOOP("vestrel::TableExport", "в Скорпионе")},
    {QT_TRANSLATE_NOOP("vestrel::TableExport", "Стрелец"),
     QT_TRANSLATE_NOOP("vestrel::TableExport", "в Стрельце")},
    {QT_TRANSLATE_NOOP("vestrel::TableExport", "Козерог"),
     QT_TRANSLATE_NOOP("vestrel::TableExport", "в Козероге")},
    {QT_TRANSLATE_NOOP("vestrel::TableExport", "Водолей"),
     QT_TRANSLATE_NOOP("vestrel::TableExport", "в Водолее")},
    {QT_TRANSLATE_NOOP("vestrel::TableExport", "Рыбы"),
     QT_TRANSLATE_NOOP("vestrel::TableExport", "в Рыбах")},
}};

// C++ division rounds toward zero, this one downward. For instants before day 0 that keeps the
// second of the day from going negative: -1 / 86400 gives day -1 and second 86399, not day 0 and
// second -1.
qint64 FloorDiv(qint64 a, qint64 b) {
    return a / b - ((a % b != 0 && (a < 0) != (b < 0)) ? 1 : 0);
}

QString Two(int value) {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// The table's texts of one row, blanks trimmed: "5.03.1975", "Tu", "8:18:00".
QString DateOnly(const CivilDate& date) {
    // The year is padded without its sign, which is put in front afterwards. Padding -44 itself to
    // four places would count the sign and give "-044" instead of "-0044".
    const QString year =
        QStringLiteral("%1").arg(date.year < 0 ? -date.year : date.year, 4, 10, QLatin1Char('0'));
    return QStringLiteral("%1.%2.%3%4")
        .arg(date.day)
        .arg(Two(date.month), date.year < 0 ? QStringLiteral("-") : QString(), year);
}

QString WeekDay(const CivilDate& date) {
    // weekDay counts from 1, so Tuesday's 3 takes index 2. The remainder keeps the index below 7
    // for any value.
    const std::string_view name = mirzel::WeekDayNames[std::size_t(date.weekDay - 1) % 7];
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

QString LocalTime(const TableRow& row) {
    return QStringLiteral("%1:%2:%3").arg(row.hour).arg(Two(row.minute), Two(row.second));
}

QString MoonTableText(int moonArcMinutes) {
    // 10000 arc minutes are 166 degrees and 40 minutes, so 16 degrees of the sign with index 5.
    // Degrees below 10 get a leading blank from the width of 2, which is why the callers trim the
    // result.
    const int degrees = moonArcMinutes / 60;
    return QStringLiteral("%1").arg(degrees % 30, 2) +
           QString::fromLatin1(SignAbbreviation(degrees / 30)) + Two(moonArcMinutes % 60);
}

// The heading's zone text with its sign always written: "+3", "-3:30", "+13:00".
QString SignedZoneText(int zoneMinutes) {
    const QString text = QString::fromLatin1(ZoneText(zoneMinutes));
    return zoneMinutes < 0 ? text : QLatin1Char('+') + text;
}

// "19750211T051800Z", or nothing outside the years iCalendar writes.
std::optional<QString> IcsUniversalTime(qint64 universalSeconds) {
    // The seconds count from Julian day number 0, and so does fromJulianDay, so no offset is
    // needed.
    const QDate date = QDate::fromJulianDay(FloorDiv(universalSeconds, DaySeconds));
    const qint64 seconds = universalSeconds - FloorDiv(universalSeconds, DaySeconds) * DaySeconds;
    if (!date.isValid() || date.year() < 1 || date.year() > 9999)
        return std::nullopt;
    // Each part has a fixed width, 16 characters in all, so comparing two such texts compares the
    // instants. AddSkyEvents relies on this.
    return QStringLiteral("%1%2%3T%4%5%6Z")
        .arg(date.year(), 4, 10, QLatin1Char('0'))
        .arg(Two(date.month()), Two(date.day()), Two(int(seconds / 3600)),
             Two(int(seconds / 60 % 60)), Two(int(seconds % 60)));
}

// The id is a hash of the heading's facts with the row's date and lunar day, so exporting the same
// table again gives the same id and a calendar program can recognise the entry. The clock is left
// out: a start that moves within its date keeps its id. Changing the parts or their order changes
// every id.
QString EventUid(const ResultTable& table, const TableRow& row) {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const QByteArray& part :
         {table.name, table.birthDateText, table.birthTimeText,
          QByteArray::number(table.zoneMinutes), table.latitudeText, table.longitudeText,
          DateOnly(row.date).toLatin1(), QByteArray::number(row.lunarDay)}) {
        hash.addData(part);
        // A zero byte closes each part, so "1" and "23" do not hash like "12" and "3". Its length
        // is given because a plain literal would end at the zero.
        hash.addData(QByteArrayView("\0", 1));
    }
    return QString::fromLatin1(hash.result().toHex().left(32)) + QStringLiteral("@vestrel");
}

// Values arrive already escaped where they are free text. The line becomes UTF-8 before the fold,
// since the limit counts bytes and not characters.
void AddLine(QByteArray& out, const QString& name, const QString& value) {
    out += FoldIcsLine((name + QLatin1Char(':') + value).toUtf8());
}

// One calendar entry, the lunar day's or the sky event's. Neither makes
// anyone busy.
void AddVEvent(QByteArray& out, const QString& uid, const QString& dtstamp, const QString& start,
               const std::optional<QString>& end, const QString& summary,
               const QStringList& description, const QString& city) {
    AddLine(out, QStringLiteral("BEGIN"), QStringLiteral("VEVENT"));
    AddLine(out, QStringLiteral("UID"), uid);
    AddLine(out, QStringLiteral("DTSTAMP"), dtstamp);
    AddLine(out, QStringLiteral("DTSTART"), start);
    // Without an end the entry marks a single instant.
    if (end)
        AddLine(out, QStringLiteral("DTEND"), *end);
    AddLine(out, QStringLiteral("SUMMARY"), EscapeIcsText(summary));
    // Joined first and escaped second, so that the line feeds between the parts become the two
    // characters \n, which the format reads as a line break in a text.
    AddLine(out, QStringLiteral("DESCRIPTION"), EscapeIcsText(description.join(u'\n')));
    if (!city.isEmpty())
        AddLine(out, QStringLiteral("LOCATION"), EscapeIcsText(city));
    AddLine(out, QStringLiteral("TRANSP"), QStringLiteral("TRANSPARENT"));
    AddLine(out, QStringLiteral("END"), QStringLiteral("VEVENT"));
}

// Kinds that get an entry of their own. The rest fall to the default: eclipse contacts and the
// local maximum appear inside their eclipse's entry instead, and lunar days are written from the
// table's rows, not from the events.
bool Chosen(const IcsChoice& choice, SkyEventKind kind) {
    switch (kind) {
    case SkyEventKind::NewMoon:
    case SkyEventKind::FirstQuarter:
    case SkyEventKind::FullMoon:
    case SkyEventKind::LastQuarter:
        return choice.phases;
    case SkyEventKind::LunarEclipse:
    case SkyEventKind::SolarEclipse:
        return choice.eclipses;
    case SkyEventKind::Perigee:
    case SkyEventKind::Apogee:
        return choice.apsides;
    case SkyEventKind::MoonIngress:
        return choice.ingresses;
    case SkyEventKind::VoidOfCourse:
        return choice.voidPeriods;
    default:
        return false;
    }
}

QString KindText(SkyEventKind kind) {
    const std::string_view word = mirzel::events::KindWord(kind);
    return QString::fromLatin1(word.data(), qsizetype(word.size()));
}

// Per kind: the heading's facts, the kind and the event's UTC date, and for
// an ingress its sign (two in one UTC day are never of one sign).
QString SkyEventUid(const ResultTable& table, const SkyEventRow& row) {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    // Keeps the date before the 'T', so an event that a new calculation shifts within one UTC day
    // keeps its id.
    const QString day = IsoUniversalTime(row.universalSeconds)
                            .left(IsoUniversalTime(row.universalSeconds).indexOf(u'T'));
    for (const QByteArray& part :
         {table.name, table.birthDateText, table.birthTimeText,
          QByteArray::number(table.zoneMinutes), table.latitudeText, table.longitudeText,
          KindText(row.kind).toLatin1(), day.toLatin1(), row.Detail("sign").value_or("")}) {
        hash.addData(part);
        hash.addData(QByteArrayView("\0", 1));
    }
    // Half a day cannot part two kinds on one date, but the kind's word can: it is in the hash and
    // also readable after it, with '-' for '_'.
    return QString::fromLatin1(hash.result().toHex().left(32)) + QLatin1Char('-') +
           KindText(row.kind).replace(u'_', u'-') + QStringLiteral("@vestrel");
}

QString LocalStampText(const SkyEventRow& row, int zoneMinutes) {
    return QStringLiteral("%1 %2 (%3)")
        .arg(DateOnly(row.date), EventClock(row, true), SignedZoneText(zoneMinutes));
}

// The rows of one eclipse: its contacts (and the local maximum of a solar
// one) within half a day of its greatest phase.
std::vector<const SkyEventRow*> EclipseCompanions(const SkyEvents& events, const SkyEventRow& row) {
    // The pointers returned lead into events.rows and hold only while that vector is left
    // unchanged. A row exactly 43200 seconds away is already outside.
    const SkyEventKind contact = row.kind == SkyEventKind::LunarEclipse
                                     ? SkyEventKind::LunarEclipseContact
                                     : SkyEventKind::SolarEclipseContact;
    std::vector<const SkyEventRow*> found;
    for (const SkyEventRow& other : events.rows) {
        const bool near = std::abs(other.universalSeconds - row.universalSeconds) < DaySeconds / 2;
        if (near && (other.kind == contact || (row.kind == SkyEventKind::SolarEclipse &&
                                               other.kind == SkyEventKind::SolarEclipseLocal)))
            found.push_back(&other);
    }
    return found;
}

// On false, `out` may already hold some entries; ExportIcs then returns nothing and drops them.
bool AddSkyEvents(QByteArray& out, const ResultTable& table, const SkyEvents& events,
                  const IcsChoice& choice, const QString& dtstamp, const QString& city,
                  QString* problem) {
    const auto outOfRange = [&](const SkyEventRow& row) {
        if (problem)
            *problem = QCoreApplication::translate("vestrel::TableExport",
                                                   "дата %1 вне лет 1–9999 календарного формата")
                           .arg(DateOnly(row.date));
        return false;
    };
    for (const SkyEventRow& row : events.rows) {
        if (!Chosen(choice, row.kind))
            continue;
        const std::optional<QString> dtstart = IcsUniversalTime(row.universalSeconds);
        if (!dtstart)
            return outOfRange(row);
        // Kept apart from the event's own instant, because an eclipse may move the start back to
        // its first contact.
        std::optional<QString> start = dtstart;
        std::optional<QString> dtend;
        QString summary = EventKindName(row.kind);
        const QString symbol = EventSymbol(row.kind);
        if (!symbol.isEmpty())
            summary = symbol + QLatin1Char(' ') + summary;
        // The zone comes from the events file here, while the lunar days use the table's.
        QStringList description{
            QCoreApplication::translate("vestrel::TableExport", "Местное время: %1")
                .arg(LocalStampText(row, events.zoneMinutes))};
        const QString details = EventDetailsText(row);
        // The details of an ingress complete the title and are not repeated in the description;
        // for other kinds they become a line of the description.
        if (row.kind == SkyEventKind::MoonIngress) {
            summary += QLatin1Char(' ') + details;
        } else if (!details.isEmpty()) {
            description.append(details);
        }
        if (row.kind == SkyEventKind::VoidOfCourse) {
            // An end that is absent, unreadable or outside the calendar's years leaves dtend
            // empty, and the entry is written with its start alone. This does not fail the export
            // as a bad start does.
            if (const std::optional<QByteArray> end = row.Detail("end")) {
                if (const std::optional<qint64> seconds = IsoUniversalSeconds(*end))
                    dtend = IcsUniversalTime(*seconds);
            }
            description.append(
                QCoreApplication::translate("vestrel::TableExport", "Правило Луны без курса: %1")
                    .arg(VoidRuleName(events.voidRule)));
        }
        if (row.kind == SkyEventKind::LunarEclipse || row.kind == SkyEventKind::SolarEclipse) {
            const std::vector<const SkyEventRow*> companions = EclipseCompanions(events, row);
            for (const SkyEventRow* other : companions) {
                description.append(EventKindName(other->kind) + QStringLiteral(": ") +
                                   LocalStampText(*other, events.zoneMinutes) +
                                   QStringLiteral(", ") + EventDetailsText(*other));
                // Every companion is listed in the description, but only contacts stretch the
                // entry. It then runs from the earliest contact to the latest, with the greatest
                // phase as the start if no contact precedes it.
                if (other->kind != SkyEventKind::SolarEclipseLocal) {
                    const std::optional<QString> at = IcsUniversalTime(other->universalSeconds);
                    // Comparing texts is enough here, given the fixed width that IcsUniversalTime
                    // writes.
                    if (at && *at < *start)
                        start = at;
                    if (at && (!dtend || *at > *dtend))
                        dtend = at;
                }
            }
        }
        // iCalendar wants DTEND later than DTSTART, so an end equal to the start or before it is
        // left out.
        if (dtend && !(*dtend > *start))
            dtend.reset();
        AddVEvent(out, SkyEventUid(table, row), dtstamp, *start, dtend, summary, description, city);
    }
    return true;
}

}  // namespace

QString SignName(int sign) {
    return Words(Signs[std::size_t(sign) % 12].name);
}

// The counterpart of MoonTableText in the interface's language: 10000 arc minutes give "16°40′
// Дева" when no translation is loaded.
QString MoonPlaceText(int moonArcMinutes) {
    const int degrees = moonArcMinutes / 60;
    return QStringLiteral("%1°%2′ ").arg(degrees % 30).arg(Two(moonArcMinutes % 60)) +
           SignName(degrees / 30);
}

QString MoonSignLocative(int moonArcMinutes) {
    // A sign spans 30 * 60 = 1800 arc minutes, so 10000 falls in index 5, "в Деве". The remainder
    // takes a full circle of 21600 back to the first sign.
    return Words(Signs[std::size_t(moonArcMinutes / 60 / 30) % 12].locative);
}

QString IsoUniversalTime(qint64 universalSeconds) {
    // Rounding down keeps the rest within 0 to 86399 for days before 0 as well.
    const qint64 day = FloorDiv(universalSeconds, DaySeconds);
    const qint64 seconds = universalSeconds - day * DaySeconds;
    const QDate date = QDate::fromJulianDay(day);
    // QDate counts 1 BC as -1; ISO 8601 as 0.
    const int year = date.year() < 0 ? date.year() + 1 : date.year();
    // The sign is written apart so that the digits keep their width of four: QDate's -44 becomes
    // -43 and then "-0043". IsoUniversalSeconds reads the result back for years of four or five
    // digits.
    return QStringLiteral("%1%2-%3-%4T%5:%6:%7Z")
        .arg(year < 0 ? QStringLiteral("-") : QString())
        .arg(year < 0 ? -year : year, 4, 10, QLatin1Char('0'))
        .arg(Two(date.month()), Two(date.day()), Two(int(seconds / 3600)),
             Two(int(seconds / 60 % 60)), Two(int(seconds % 60)));
}

// Takes one whole line without its end and adds it. The bytes must be valid UTF-8, as toUtf8 gives
// them; the step back below then moves by three bytes at most.
QByteArray FoldIcsLine(const QByteArray& line) {
    QByteArray out;
    qsizetype start = 0;
    int limit = 75;  // a continuation's leading blank counts
    // A line of exactly 75 bytes stays whole. One of 160 ASCII bytes becomes pieces of 75, 74 and
    // 11, the later two each behind a blank.
    while (line.size() - start > limit) {
        qsizetype cut = start + limit;
        // line[cut] would be the first byte of the next piece. Bytes of the form 10xxxxxx continue
        // a character, so the cut moves back to the byte that begins it.
        while (cut > start && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80)
            --cut;  // never inside a UTF-8 sequence
        out += line.mid(start, cut - start) + "\r\n ";
        start = cut;
        limit = 74;
    }
    return out + line.mid(start) + "\r\n";
}

// Puts a backslash before backslash, semicolon and comma, which have a meaning of their own in
// iCalendar texts. Carriage returns are dropped, so CR LF gives one escaped break and not two.
// Call it once per value: a second pass would double the backslashes.
QString EscapeIcsText(const QString& text) {
    QString out;
    for (const QChar c : text) {
        if (c == u'\\' || c == u';' || c == u',')
            out += QLatin1Char('\\') + c;
        else if (c == u'\n')
            out += QStringLiteral("\\n");
        else if (c != u'\r')
            out += c;
    }
    return out;
}

QString CsvField(const QString& text) {
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') &&
        !text.contains(u'\r'))
        return text;
    // Quotes inside are doubled, so `a "b"` becomes `"a ""b"""`. The text is copied first because
    // replace works in place.
    return QLatin1Char('"') + QString(text).replace(QStringLiteral("\""), QStringLiteral("\"\"")) +
           QLatin1Char('"');
}

std::optional<QByteArray> ExportIcs(const ResultTable& table, const QDateTime& stamp,
                                    QString* problem) {
    // With null events, only the lunarDays flag of the default choice has an effect.
    return ExportIcs(table, nullptr, IcsChoice{}, stamp, problem);
}

std::optional<QByteArray> ExportIcs(const ResultTable& table, const SkyEvents* events,
                                    const IcsChoice& choice, const QDateTime& stamp,
                                    QString* problem) {
    // The table keeps its texts in code page 1251. Once trimmed, an empty name leaves the plain
    // calendar title and no name line, and an empty city leaves out LOCATION.
    const QString name = DecodeCp1251(table.name).trimmed();
    const QString city = DecodeCp1251(table.city).trimmed();
    QByteArray out;
    AddLine(out, QStringLiteral("BEGIN"), QStringLiteral("VCALENDAR"));
    AddLine(out, QStringLiteral("VERSION"), QStringLiteral("2.0"));
    AddLine(out, QStringLiteral("PRODID"), QStringLiteral("-//Vestrel//Lunar days//RU"));
    AddLine(out, QStringLiteral("CALSCALE"), QStringLiteral("GREGORIAN"));
    AddLine(out, QStringLiteral("METHOD"), QStringLiteral("PUBLISH"));
    AddLine(
        out, QStringLiteral("X-WR-CALNAME"),
        EscapeIcsText(
            name.isEmpty()
                ? QCoreApplication::translate("vestrel::TableExport", "Лунные дни")
                : QCoreApplication::translate("vestrel::TableExport", "Лунные дни: %1").arg(name)));
    // Converted to UTC before formatting, because the 'Z' is a literal that would be written after
    // any other clock too. The caller supplies the stamp, and all entries share it.
    const QString dtstamp = stamp.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    // Without lunarDays the loop does not run and the calendar holds sky events at most. A row
    // with no later start after it is given a length of one day, 86400 seconds.
    for (std::size_t i = 0; choice.lunarDays && i < table.rows.size(); ++i) {
        const TableRow& row = table.rows[i];
        // A table that steps back: the day before the step ends at the next
        // later start, never at or before its own.
        const qint64 end = NextLaterStart(table, i).value_or(row.universalSeconds + DaySeconds);
        const std::optional<QString> dtstart = IcsUniversalTime(row.universalSeconds);
        const std::optional<QString> dtend = IcsUniversalTime(end);
        // Nothing is returned rather than a calendar with gaps. The end counts too, so a last day
        // that runs past the year 9999 fails as well, and the message names the row's own date.
        if (!dtstart || !dtend) {
            if (problem)
                *problem =
                    QCoreApplication::translate("vestrel::TableExport",
                                                "дата %1 вне лет 1–9999 календарного формата")
                        .arg(DateOnly(row.date));
            return std::nullopt;
        }
        const QString summary =
            row.moonArcMinutes
                ? QCoreApplication::translate("vestrel::TableExport", "Лунный день %1, Луна %2")
                      .arg(row.lunarDay)
                      .arg(MoonSignLocative(*row.moonArcMinutes))
                : QCoreApplication::translate("vestrel::TableExport", "Лунный день %1")
                      .arg(row.lunarDay);
        QStringList description{
            QCoreApplication::translate("vestrel::TableExport", "Начало: %1 %2 %3 (пояс %4)")
                .arg(DateOnly(row.date), WeekDay(row.date), LocalTime(row),
                     SignedZoneText(table.zoneMinutes))};
        if (row.moonArcMinutes) {
            // Gives the place twice: in the interface's words, then in the table's short form.
            description.append(QCoreApplication::translate("vestrel::TableExport", "Луна: %1 (%2)")
                                   .arg(MoonPlaceText(*row.moonArcMinutes),
                                        MoonTableText(*row.moonArcMinutes).trimmed()));
        }
        if (row.progression)
            description.append(
                QCoreApplication::translate("vestrel::TableExport", "Дата прогрессии: %1 %2")
                    .arg(DateOnly(*row.progression), WeekDay(*row.progression)));
        if (!name.isEmpty())
            description.append(name);
        AddVEvent(out, EventUid(table, row), dtstamp, *dtstart, *dtend, summary, description, city);
    }
    // The events come after the lunar days and before the closing line, and a failure among them
    // discards the lunar days too.
    if (events != nullptr && !AddSkyEvents(out, table, *events, choice, dtstamp, city, problem))
        return std::nullopt;
    AddLine(out, QStringLiteral("END"), QStringLiteral("VCALENDAR"));
    return out;
}

QByteArray ExportCsv(const ResultTable& table) {
    // Holds the source texts only. Words looks them up on each call, so the titles follow a
    // language changed between two exports.
    static const char* const header[] = {
        QT_TRANSLATE_NOOP("vestrel::TableExport", "Дата"),
        QT_TRANSLATE_NOOP("vestrel::TableExport", "День недели"),
        QT_TRANSLATE_NOOP("vestrel::TableExport", "Местное время"),
        QT_TRANSLATE_NOOP("vestrel::TableExport", "Всемирное время (UTC)"),
        QT_TRANSLATE_NOOP("vestrel::TableExport", "Лунный день"),
        QT_TRANSLATE_NOOP("vestrel::TableExport", "Долгота Луны (градусы)"),
        QT_TRANSLATE_NOOP("vestrel::TableExport", "Луна"),
        QT_TRANSLATE_NOOP("vestrel::TableExport", "Знак"),
        QT_TRANSLATE_NOOP("vestrel::TableExport", "Дата прогрессии")};
    QStringList quoted;
    for (const char* title : header)
        quoted.append(CsvField(Words(title)));
    QString out = quoted.join(u',') + QStringLiteral("\r\n");
    for (const TableRow& row : table.rows) {
        QStringList fields{DateOnly(row.date), WeekDay(row.date), LocalTime(row),
                           IsoUniversalTime(row.universalSeconds), QString::number(row.lunarDay)};
        // The first field is the longitude on the full circle, so 10000 arc minutes give 166.67,
        // not 16.67. A row without the Moon gets three empty fields, which keeps the last column
        // in its place.
        if (row.moonArcMinutes)
            // Two decimals still tell every arc minute apart.
            fields << QString::number(*row.moonArcMinutes / 60.0, 'f', 2)
                   << MoonTableText(*row.moonArcMinutes).trimmed()
                   << SignName(*row.moonArcMinutes / 60 / 30);
        else
            fields << QString() << QString() << QString();
        fields << (row.progression ? DateOnly(*row.progression) : QString());
        // Done last and on every field, so a comma or quote brought in by a translation cannot
        // shift the columns.
        for (QString& field : fields)
            field = CsvField(field);
        out += fields.join(u',') + QStringLiteral("\r\n");
    }
    // The three bytes are the UTF-8 byte order mark, by which spreadsheet programs recognise the
    // encoding of the Cyrillic text.
    return QByteArray("\xEF\xBB\xBF") + out.toUtf8();
}

// Writes every row of the events, eclipse contacts included; no IcsChoice is applied here. Each
// event appears both in words for a reader and as the kind's word with raw details for a program.
QByteArray ExportEventsCsv(const SkyEvents& events) {
    const QStringList header{
        QCoreApplication::translate("vestrel::TableExport", "Событие"),
        QCoreApplication::translate("vestrel::TableExport", "Вид"),
        QCoreApplication::translate("vestrel::TableExport", "Дата"),
        QCoreApplication::translate("vestrel::TableExport", "Местное время"),
        QCoreApplication::translate("vestrel::TableExport", "Всемирное время (UTC)"),
        QCoreApplication::translate("vestrel::TableExport", "Подробности"),
        QCoreApplication::translate("vestrel::TableExport", "Данные")};
    QStringList quoted;
    for (const QString& title : header)
        quoted.append(CsvField(title));
    QString out = quoted.join(u',') + QStringLiteral("\r\n");
    for (const SkyEventRow& row : events.rows) {
        QStringList data;
        // Gives text such as "day=1 age_days=0.000". In rows from ReadSkyEvents neither keys nor
        // values hold a blank or '=', so the pairs can be split again.
        for (const auto& [key, value] : row.details)
            data.append(QString::fromLatin1(key + '=' + value));
        QString details = EventDetailsText(row);
        // The rule belongs to the file's header, so it is repeated on each row it governs; the
        // comma is written only when other details stand before it.
        if (row.kind == SkyEventKind::VoidOfCourse)
            details += (details.isEmpty() ? QString() : QStringLiteral(", ")) +
                       QCoreApplication::translate("vestrel::TableExport", "правило: %1")
                           .arg(VoidRuleName(events.voidRule));
        QStringList fields{EventKindName(row.kind),
                           KindText(row.kind),
                           DateOnly(row.date),
                           EventClock(row, true),
                           IsoUniversalTime(row.universalSeconds),
                           details,
                           data.join(u' ')};
        for (QString& field : fields)
            field = CsvField(field);
        out += fields.join(u',') + QStringLiteral("\r\n");
    }
    return QByteArray("\xEF\xBB\xBF") + out.toUtf8();
}

QByteArray ExportUtf8Text(const QByteArray& resultText) {
    // Only CR LF pairs become line feeds; a carriage return standing alone is kept. Unlike the CSV
    // exports, no byte order mark is put in front.
    return DecodeResultText(resultText)
        .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .toUtf8();
}

}  // namespace vestrel
