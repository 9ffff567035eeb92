/*
 * Turns the typed date and time of a birth into a day number and seconds, then finds which offsets
 * of a zone agree with that local clock. The search tries a few candidate offsets and keeps those
 * that the zone confirms at the resulting instant; none, one or several survivors decide the kind
 * of answer. The chosen offset then becomes either the calculator's field text or a note for the
 * reader. FindBirthZone does not check its birth, so ReadLocalBirth should come first.
 */
#include "model/place/birth_zone.h"

#include <QCoreApplication>
#include <cstdlib>
#include <vector>

#include "calendar/calendar.h"
#include "model/system/os_services.h"
#include "model/text/text_codec.h"
#include "textfields/field_format.h"
#include "textfields/field_parse.h"

namespace vestrel {

namespace {

constexpr int DaySeconds = 86400;

QString TwoDigits(int value) {
    return QString::number(value).rightJustified(2, u'0');
}

}  // namespace

// The 64-bit day number carries the product, so distant years do not overflow an int. The day
// after the epoch at 14:30 gives 86400 + 52200 = 138600.
qint64 LocalBirth::LocalSeconds() const {
    return (dayNumber - mirzel::UnixEpochDayNumber) * DaySeconds + seconds;
}

std::optional<LocalBirth> ReadLocalBirth(const QString& date, const QString& time,
                                         QString* problem) {
    // Gives the empty result itself, so each check can refuse in one return. The caller's text is
    // written only on refusal and keeps its old content on success.
    const auto refuse = [problem](const QString& why) -> std::optional<LocalBirth> {
        if (problem)
            *problem = why;
        return std::nullopt;
    };
    const QString dateField = date.trimmed();
    const QString timeField = time.trimmed();
    if (dateField.isEmpty() || timeField.isEmpty())
        return refuse(
            QCoreApplication::translate("vestrel::BirthZone", "Нет даты или времени рождения"));
    // Both parsers fill this one Moment. Accepted alone is not enough: the flags checked beside it
    // tell whether a date or time was really found.
    mirzel::Moment moment;
    if (mirzel::ParseDate(EncodeCp1251(dateField).toStdString(), moment) !=
            mirzel::ParseCode::Accepted ||
        !moment.hasDate)
        return refuse(QCoreApplication::translate(
                          "vestrel::BirthZone",
                          "Дата «%1» не читается (день, месяц и год; до н. э. — с минусом)")
                          .arg(dateField));
    if (moment.dayNumber < mirzel::FirstDayNumber || moment.dayNumber > mirzel::LastDayNumber)
        return refuse(QCoreApplication::translate("vestrel::BirthZone",
                                                  "Дата «%1» вне лет таблиц вычислителя")
                          .arg(dateField));
    if (mirzel::ParseTime(EncodeCp1251(timeField).toStdString(), moment) !=
            mirzel::ParseCode::Accepted ||
        moment.timePrecision == 0)
        return refuse(QCoreApplication::translate("vestrel::BirthZone", "Время «%1» не читается")
                          .arg(timeField));
    // The texts are rebuilt from the parsed numbers, not copied from the fields, so messages show
    // what was understood. The clock text drops seconds: 52200 gives 14:30.
    LocalBirth birth;
    birth.dayNumber = moment.dayNumber;
    birth.seconds = moment.seconds;
    const mirzel::CivilDate day = mirzel::DayToDate(moment.dayNumber);
    birth.dateText =
        QStringLiteral("%1.%2.%3").arg(TwoDigits(day.day), TwoDigits(day.month)).arg(day.year);
    birth.clockText =
        QStringLiteral("%1:%2").arg(moment.seconds / 3600).arg(TwoDigits(moment.seconds / 60 % 60));
    return birth;
}

BirthZone FindBirthZone(const QByteArray& zoneId, const LocalBirth& birth) {
    // Without rules for the id the default BirthZone is returned, whose kind is Unknown.
    const std::unique_ptr<ZoneRules> zone = SystemZoneRules(zoneId);
    return zone ? FindBirthZone(*zone, birth) : BirthZone();
}

BirthZone FindBirthZone(const ZoneRules& zone, const LocalBirth& birth) {
    BirthZone result;
    // The local clock read as if it were universal time; an offset fits when
    // the instant that it gives has that very offset.
    const qint64 local = birth.LocalSeconds();
    // The true instant is not known yet, so the zone is asked a day to either side, a margin wider
    // than the offset itself. Around a clock change these give the old and the new offset.
    const ZoneOffset before = zone.OffsetAt(local - DaySeconds);
    const ZoneOffset after = zone.OffsetAt(local + DaySeconds);
    std::vector<ZoneOffset> fits;
    for (const ZoneOffset& candidate : {before, after, zone.OffsetAt(local - before.seconds),
                                        zone.OffsetAt(local - after.seconds)}) {
        // Say the clock goes from +3 to +4 at 02:00. For 02:30, +3 leads to an instant after the
        // change, where +4 holds, and +4 to one before it, where +3 holds: neither fits, so the
        // time was skipped. When clocks go back from +4 to +3 at 03:00, both fit.
        const ZoneOffset actual = zone.OffsetAt(local - candidate.seconds);
        if (actual.seconds != candidate.seconds)
            continue;
        // On an ordinary day all four candidates are the same offset; without this test they would
        // count as a repeated time. The confirmed offset is stored, not the candidate, so its
        // flags belong to the birth instant.
        bool known = false;
        for (const ZoneOffset& fit : fits)
            known = known || fit.seconds == actual.seconds;
        if (!known)
            fits.push_back(actual);
    }
    if (fits.empty()) {
        result.kind = BirthZone::Kind::Skipped;
        result.first = before;
        result.second = after;
    } else if (fits.size() == 1) {
        result.kind = BirthZone::Kind::Single;
        result.first = fits[0];
    } else {
        // The earlier pass is the one under the larger offset.
        result.kind = BirthZone::Kind::Repeated;
        // Subtracting the larger offset from the same clock reading gives the earlier instant.
        const bool ordered = fits[0].seconds > fits[1].seconds;
        result.first = fits[ordered ? 0 : 1];
        result.second = fits[ordered ? 1 : 0];
    }
    return result;
}

// 9017 seconds (2:30:17) become 9047 / 60 = 150 minutes, so 2 and 30. For -12600 the division and
// remainder both keep the sign, giving -3 and -30; for -1800 the hours are 0 and only the minutes
// are negative.
QString ZoneFieldText(int offsetSeconds) {
    // Halves of a minute go away from zero.
    const int minutes = (std::abs(offsetSeconds) + 30) / 60 * (offsetSeconds < 0 ? -1 : 1);
    // The calculator's own formatter, so that the field holds what it writes.
    mirzel::Moment zone;
    zone.zone = static_cast<std::int16_t>(minutes / 60);
    zone.zoneMinutes = static_cast<std::int16_t>(minutes % 60);
    return QString::fromStdString(mirzel::FormatZone(zone));
}

QString UtcText(int offsetSeconds) {
    const int magnitude = std::abs(offsetSeconds);
    QString text = QStringLiteral("UTC") + (offsetSeconds < 0 ? u'-' : u'+') +
                   QString::number(magnitude / 3600);
    // Minutes depend on the whole remainder of the hour, so 3617 gives UTC+1:00:17 and the seconds
    // cannot be taken for minutes.
    if (magnitude % 3600 != 0)
        text += u':' + TwoDigits(magnitude / 60 % 60);
    if (magnitude % 60 != 0)
        text += u':' + TwoDigits(magnitude % 60);
    return text;
}

QString ZoneNote(const QByteArray& zoneId, const ZoneOffset& offset) {
    QString note = UtcText(offset.seconds);
    // Local mean time is tested first, so an offset with both flags is not called summer time. The
    // rounded value is added because UtcText shows the exact seconds while the field holds whole
    // minutes.
    if (offset.localMean)
        note += QCoreApplication::translate("vestrel::BirthZone",
                                            ", местное среднее время, округлено до ") +
                ZoneFieldText(offset.seconds);
    else if (offset.daylight)
        note += QCoreApplication::translate("vestrel::BirthZone", ", летнее время");
    return note + QStringLiteral(" (") + QString::fromLatin1(zoneId) + u')';
}

}  // namespace vestrel
