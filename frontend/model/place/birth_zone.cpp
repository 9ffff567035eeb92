#include "model/place/birth_zone.h"

#include <cstdlib>
#include <initializer_list>
#include <vector>

#include <QDateTime>

#include "model/system/os_services.h"
#include "textfields/parameter_lines.h"

namespace vestrel {

namespace {

constexpr int DaySeconds = 86400;

// The numbers of a field in turn, the k-th at most maxDigits[k] long; any
// other character separates them. Empty when one is too long.
std::vector<int> Numbers(const QString& text, std::initializer_list<int> maxDigits) {
    std::vector<int> numbers;
    qsizetype i = 0;
    for (const int most : maxDigits) {
        while (i < text.size() && !(text[i] >= u'0' && text[i] <= u'9'))
            ++i;
        if (i == text.size())
            break;
        int value = 0;
        int digits = 0;
        for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i, ++digits)
            value = value * 10 + (text[i].unicode() - u'0');
        if (digits > most)
            return {};
        // Two-digit years are 1900 to 1999, as the calculator reads them.
        numbers.push_back(most == 6 && digits == 2 ? 1900 + value : value);
    }
    return numbers;
}

QString TwoDigits(int value) {
    return QString::number(value).rightJustified(2, u'0');
}

}  // namespace

std::optional<LocalBirth> ReadLocalBirth(const QString& date, const QString& time) {
    const std::vector<int> day = Numbers(date, {2, 2, 6});
    const std::vector<int> clock = Numbers(time, {2, 2, 2});
    if (day.size() != 3 || clock.empty())
        return std::nullopt;
    LocalBirth birth;
    birth.date = QDate(day[2], day[1], day[0]);
    birth.time = QTime(clock[0], clock.size() > 1 ? clock[1] : 0, clock.size() > 2 ? clock[2] : 0);
    if (!birth.date.isValid() || !birth.time.isValid())
        return std::nullopt;
    return birth;
}

std::optional<DateNumbers> ReadDateNumbers(const QString& date) {
    const std::vector<int> day = Numbers(date, {2, 2, 6});
    if (day.size() != 3 || date.contains(u'-'))
        return std::nullopt;
    return DateNumbers{day[0], day[1], day[2]};
}

BirthZone FindBirthZone(const QByteArray& zoneId, const LocalBirth& birth) {
    const std::unique_ptr<ZoneRules> zone = SystemZoneRules(zoneId);
    return zone ? FindBirthZone(*zone, birth) : BirthZone();
}

BirthZone FindBirthZone(const ZoneRules& zone, const LocalBirth& birth) {
    BirthZone result;
    // The local clock read as if it were universal time; an offset fits when
    // the instant that it gives has that very offset.
    const qint64 local = QDateTime(birth.date, birth.time, Qt::UTC).toSecsSinceEpoch();
    const ZoneOffset before = zone.OffsetAt(local - DaySeconds);
    const ZoneOffset after = zone.OffsetAt(local + DaySeconds);
    std::vector<ZoneOffset> fits;
    for (const ZoneOffset& candidate : {before, after, zone.OffsetAt(local - before.seconds),
                                        zone.OffsetAt(local - after.seconds)}) {
        const ZoneOffset actual = zone.OffsetAt(local - candidate.seconds);
        if (actual.seconds != candidate.seconds)
            continue;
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
        const bool ordered = fits[0].seconds > fits[1].seconds;
        result.first = fits[ordered ? 0 : 1];
        result.second = fits[ordered ? 1 : 0];
    }
    return result;
}

QString ZoneFieldText(int offsetSeconds) {
    // Halves of a minute go away from zero.
    const int minutes = (std::abs(offsetSeconds) + 30) / 60 * (offsetSeconds < 0 ? -1 : 1);
    if (minutes % 60 == 0 && std::abs(minutes) <= mirzel::PlainZoneHoursLimit * 60)
        return QString::number(minutes / 60);
    return (minutes < 0 ? QStringLiteral("-") : QString()) +
           QString::number(std::abs(minutes) / 60) + u':' + TwoDigits(std::abs(minutes) % 60);
}

QString UtcText(int offsetSeconds) {
    const int magnitude = std::abs(offsetSeconds);
    QString text = QStringLiteral("UTC") + (offsetSeconds < 0 ? u'-' : u'+') +
                   QString::number(magnitude / 3600);
    if (magnitude % 3600 != 0)
        text += u':' + TwoDigits(magnitude / 60 % 60);
    if (magnitude % 60 != 0)
        text += u':' + TwoDigits(magnitude % 60);
    return text;
}

QString ZoneNote(const QByteArray& zoneId, const ZoneOffset& offset) {
    QString note = UtcText(offset.seconds);
    if (offset.localMean)
        note += QStringLiteral(", местное среднее время, округлено до ") +
                ZoneFieldText(offset.seconds);
    else if (offset.daylight)
        note += QStringLiteral(", летнее время");
    return note + QStringLiteral(" (") + QString::fromLatin1(zoneId) + u')';
}

}  // namespace vestrel
