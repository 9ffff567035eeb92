/*
 * Loads a tab-separated list of places into memory and searches it by typed text, then formats a
 * found place's angles for the calculator's fields and the result list. FromText keeps the order
 * of the lines, and Find relies on it: it scans once from the top, so the text must already be
 * sorted by population. Names and typed text are compared only in the form FoldPlaceName gives, so
 * both sides have to pass through it. Matches point into the index, which must outlive them.
 */
#include "model/place/place_index.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <QDir>
#include <QFile>
#include <QList>

#include "model/place/place_names.h"

// Outside the namespace: the registration function it names is global.
static void InitPlacesResource() {
    // Resources in a static library need this explicit call, as the linker may otherwise drop
    // their registration.
    Q_INIT_RESOURCE(places);
}

namespace vestrel {

namespace {

// The place's main name when it matches; else, of the names that match, the
// shortest, which reads most like the place's own name ("Москва" before
// "Москова", "Novosibirsk" before its old "Novosibir").
// wordStart: key is the typed text after a blank, looked for inside names.
qsizetype ShortestMatch(const PlaceRecord& place, const QString& key, bool wordStart) {
    // -1 means that no name matches; callers test for >= 0, because 0 is the main name.
    qsizetype best = -1;
    for (qsizetype i = 0; i < place.folded.size(); ++i) {
        const QString& name = place.folded[i];
        // The blank at the front of the key ties the hit to the start of a word: " town" is found
        // in "new town" but not in "newtown".
        const bool hit = wordStart ? name.contains(key) : name.startsWith(key);
        if (hit && i == 0)
            return 0;
        // The lengths compared are those of the names as shown, not folded. The strict < keeps the
        // earlier name on a tie.
        if (hit && (best < 0 || place.names[i].size() < place.names[best].size()))
            best = i;
    }
    return best;
}

QString TwoDigits(int value) {
    return QString::number(value).rightJustified(2, u'0');
}

// Whole degrees and minutes of arc, rounded to the minute.
QString DegreesMinutes(double degrees, QStringView north, QStringView south) {
    // Rounding the total before splitting it keeps the minutes below 60: 59.9999 degrees give 3600
    // minutes, so 60°00′ and not 59°60′.
    const long total = std::lround(std::fabs(degrees) * 60.0);
    return QString::number(total / 60) + u'°' + TwoDigits(static_cast<int>(total % 60)) + u'′' +
           u' ' + (degrees < 0 ? south : north).toString();
}

}  // namespace

PlaceIndex PlaceIndex::FromText(const QByteArray& utf8) {
    PlaceIndex index;
    const QList<QByteArray> lines = utf8.split('\n');
    index.places_.reserve(static_cast<std::size_t>(lines.size()));
    for (const QByteArray& line : lines) {
        const QList<QByteArray> fields = line.split('\t');
        // Five fixed columns and at least one name, so a stored place always has a names[0]. This
        // also drops the empty piece after the last line break.
        if (fields.size() < 6)
            continue;
        bool populationOk = false, latitudeOk = false, longitudeOk = false;
        PlaceRecord place;
        place.population = fields[0].toLongLong(&populationOk);
        place.latitude = fields[1].toDouble(&latitudeOk);
        place.longitude = fields[2].toDouble(&longitudeOk);
        if (!populationOk || !latitudeOk || !longitudeOk)
            continue;
        place.country = QString::fromUtf8(fields[3]);
        place.zoneId = fields[4];
        // Both lists grow together: ShortestMatch uses an index found in folded to read names.
        for (qsizetype i = 5; i < fields.size(); ++i) {
            place.names += QString::fromUtf8(fields[i]);
            place.folded += FoldPlaceName(place.names.back());
        }
        index.places_.push_back(std::move(place));
    }
    return index;
}

const PlaceIndex& PlaceIndex::Builtin() {
    // A local static is built once, even when several threads ask first. If the resource cannot be
    // opened the index is simply empty and searches find nothing.
    static const PlaceIndex index = [] {
        InitPlacesResource();
        QFile file(QStringLiteral(":/vestrel/places.tsv"));
        return FromText(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }();
    return index;
}

std::vector<QByteArray> PlaceIndex::ZoneIds() const {
    std::vector<QByteArray> ids;
    for (const PlaceRecord& place : places_)
        ids.push_back(place.zoneId);
    // std::unique removes only neighbouring duplicates, so the sort has to come first.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

std::vector<PlaceMatch> PlaceIndex::Find(QStringView typed, std::size_t limit) const {
    const QString key = FoldPlaceName(typed.trimmed());
    const QString laterWord = u' ' + key;
    std::vector<PlaceMatch> prefix;
    std::vector<PlaceMatch> word;
    // An empty key would match every name. With a limit of 0 the size == limit tests below would
    // not stop the list, as they run after a place is added.
    if (key.isEmpty() || limit == 0)
        return prefix;
    for (const PlaceRecord& place : places_) {
        // A full prefix list ends the scan, since later-word matches could no longer be shown. A
        // place that matches here is not tried for later words, so it is listed once.
        if (const qsizetype at = ShortestMatch(place, key, false); at >= 0) {
            prefix.push_back({&place, place.names[at]});
            if (prefix.size() == limit)
                break;
        } else if (word.size() < limit) {
            // Capped at limit as well: no more than that can be appended, however many prefix
            // matches turn up.
            if (const qsizetype later = ShortestMatch(place, laterWord, true); later >= 0)
                word.push_back({&place, place.names[later]});
        }
    }
    for (PlaceMatch& match : word) {
        if (prefix.size() == limit)
            break;
        prefix.push_back(std::move(match));
    }
    return prefix;
}

QString AngleFieldText(double degrees) {
    // Working in whole seconds carries correctly: 59.999999 * 3600 rounds to 216000, which is 60
    // 00 00. 55.75222 gives 200708, which splits into 55, 45 and 08.
    const long total = std::lround(std::fabs(degrees) * 3600.0);
    // No minus for an angle that rounds to zero, so -0.0001 reads "0 00 00".
    const QString sign = degrees < 0 && total > 0 ? QStringLiteral("-") : QString();
    return sign + QString::number(total / 3600) + u' ' +
           TwoDigits(static_cast<int>(total / 60 % 60)) + u' ' +
           TwoDigits(static_cast<int>(total % 60));
}

bool LosesItsSign(double degrees) {
    // Must round exactly as AngleFieldText does. -0.12574 gives 453 seconds, which is under 3600,
    // so its degrees are 0 and the minus has no number to hold on to.
    const long total = std::lround(std::fabs(degrees) * 3600.0);
    return degrees < 0 && total > 0 && total < 3600;
}

QString PlaceEntryText(const PlaceMatch& match) {
    const PlaceRecord& place = *match.place;
    return match.name + QStringLiteral(" — ") + place.country + QStringLiteral(", ") +
           DegreesMinutes(place.latitude, u"с. ш.", u"ю. ш.") + QStringLiteral(", ") +
           DegreesMinutes(place.longitude, u"в. д.", u"з. д.") + QStringLiteral(", ") +
           QString::fromLatin1(place.zoneId);
}

bool IsPolarLatitude(const QString& latitudeField) {
    // The degrees are the field's first number, a minus sign before it for
    // the south; only their size matters here.
    qsizetype i = 0;
    while (i < latitudeField.size() && !(latitudeField[i] >= u'0' && latitudeField[i] <= u'9'))
        ++i;
    int degrees = 0;
    int digits = 0;
    for (; i < latitudeField.size() && latitudeField[i] >= u'0' && latitudeField[i] <= u'9'; ++i) {
        degrees = degrees * 10 + (latitudeField[i].unicode() - u'0');
        // Stopping at the fourth digit also keeps degrees from overflowing on a long run of
        // digits.
        if (++digits > 3)
            return false;
    }
    // Minutes are not read: "65 59 59" counts as 65 and is not polar. Above 90 is no latitude at
    // all.
    return digits > 0 && degrees >= 66 && degrees <= 90;
}

}  // namespace vestrel
