#include "model/place/place_index.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <QDir>
#include <QFile>
#include <QList>

#include "model/place/place_names.h"
#include "model/text/text_codec.h"

// Outside the namespace: the registration function it names is global.
static void InitPlacesResource() {
    Q_INIT_RESOURCE(places);
}

namespace vestrel {

namespace {

// Which of the place's names matched: its own names (GeoNames' and the
// Russian one) when one of them does, else the shortest that does, which
// reads most like a name of the place ("Москва" before "Москова").
// wordStart: key is the typed text after a blank, looked for inside names.
qsizetype BestMatch(const PlaceRecord& place, const QString& key, bool wordStart) {
    qsizetype best = -1;
    for (qsizetype i = 0; i < place.folded.size(); ++i) {
        const QString& name = place.folded[i];
        const bool hit = wordStart ? name.contains(key) : name.startsWith(key);
        if (hit && (i == 0 || i == place.russianName))
            return i;
        if (hit && (best < 0 || place.names[i].size() < place.names[best].size()))
            best = i;
    }
    return best;
}

// The place's own name (GeoNames' or the Russian one) that is the typed
// text, or -1.
qsizetype OwnNameMatch(const PlaceRecord& place, const QString& key) {
    if (place.folded.front() == key)
        return 0;
    if (place.russianName >= 0 && place.folded[place.russianName] == key)
        return place.russianName;
    return -1;
}

QString TwoDigits(int value) {
    return QString::number(value).rightJustified(2, u'0');
}

// Whole degrees and minutes of arc, rounded to the minute (or to the
// second).
QString DegreesMinutes(double degrees, QStringView north, QStringView south, bool withSeconds) {
    const QString side = u' ' + (degrees < 0 ? south : north).toString();
    if (withSeconds) {
        const long total = std::lround(std::fabs(degrees) * 3600.0);
        return QString::number(total / 3600) + u'°' + TwoDigits(static_cast<int>(total / 60 % 60)) +
               u'′' + TwoDigits(static_cast<int>(total % 60)) + u'″' + side;
    }
    const long total = std::lround(std::fabs(degrees) * 60.0);
    return QString::number(total / 60) + u'°' + TwoDigits(static_cast<int>(total % 60)) + u'′' +
           side;
}

const QString& AreaName(const PlaceArea& area, PlaceLanguage language) {
    return language == PlaceLanguage::Russian ? area.russian : area.english;
}

}  // namespace

PlaceIndex PlaceIndex::FromText(const QByteArray& utf8) {
    PlaceIndex index;
    const QList<QByteArray> lines = utf8.split('\n');
    index.places_.reserve(static_cast<std::size_t>(lines.size()));
    for (const QByteArray& line : lines) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() == 4 && fields[0] == "C") {
            index.countries_[fields[1]] = {QString::fromUtf8(fields[2]),
                                           QString::fromUtf8(fields[3]), QString()};
            continue;
        }
        if (fields.size() == 5 && fields[0] == "R") {
            index.regions_[fields[1]] = {QString::fromUtf8(fields[3]), QString::fromUtf8(fields[4]),
                                         QString::fromLatin1(fields[2])};
            continue;
        }
        if (fields.size() < 8)
            continue;
        bool populationOk = false, latitudeOk = false, longitudeOk = false;
        PlaceRecord place;
        place.population = fields[0].toLongLong(&populationOk);
        place.latitude = fields[1].toDouble(&latitudeOk);
        place.longitude = fields[2].toDouble(&longitudeOk);
        if (!populationOk || !latitudeOk || !longitudeOk)
            continue;
        place.countryCode = fields[3];
        place.zoneId = fields[4];
        place.regionKey = fields[5];
        for (qsizetype i = 7; i < fields.size(); ++i) {
            place.names += QString::fromUtf8(fields[i]);
            place.folded += FoldPlaceName(place.names.back());
        }
        bool russianOk = false;
        const qsizetype russian = fields[6].toLongLong(&russianOk);
        place.russianName =
            russianOk && russian >= 0 && russian < place.names.size() ? russian : -1;
        if (const auto country = index.countries_.find(place.countryCode);
            country != index.countries_.end())
            place.country = &country->second;
        if (const auto region = index.regions_.find(place.regionKey);
            region != index.regions_.end())
            place.region = &region->second;
        index.places_.push_back(std::move(place));
    }
    return index;
}

const PlaceIndex& PlaceIndex::Builtin() {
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
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

std::vector<PlaceMatch> PlaceIndex::Find(QStringView typed, std::size_t limit) const {
    const QString key = FoldPlaceName(typed.trimmed());
    const QString laterWord = u' ' + key;
    std::vector<PlaceMatch> exact;
    std::vector<bool> throughAlias;
    std::vector<PlaceMatch> prefix;
    std::vector<PlaceMatch> word;
    if (key.isEmpty() || limit == 0)
        return exact;
    // One pass over the whole index, in population order: an exact name may
    // come after any number of prefix matches.
    for (const PlaceRecord& place : places_) {
        if (const qsizetype at = BestMatch(place, key, false); at >= 0) {
            const qsizetype own = OwnNameMatch(place, key);
            const qsizetype whole = own >= 0 ? own : place.folded.indexOf(key);
            if (whole >= 0) {
                exact.push_back({&place, place.names[whole]});
                throughAlias.push_back(own < 0);
            } else if (prefix.size() < limit) {
                prefix.push_back({&place, place.names[at]});
            }
        } else if (word.size() < limit) {
            if (const qsizetype later = BestMatch(place, laterWord, true); later >= 0)
                word.push_back({&place, place.names[later]});
        }
    }
    // Of two as populous, the one whose own name it is first: GeoNames gives
    // the City of London, with its alias "London", London's population.
    std::vector<std::size_t> order(exact.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (exact[a].place->population != exact[b].place->population)
            return exact[a].place->population > exact[b].place->population;
        return !throughAlias[a] && throughAlias[b];
    });
    std::vector<PlaceMatch> found;
    found.reserve(limit);
    for (std::size_t i = 0; i < order.size() && found.size() < limit; ++i)
        found.push_back(exact[order[i]]);
    for (std::vector<PlaceMatch>* group : {&prefix, &word}) {
        for (PlaceMatch& match : *group) {
            if (found.size() == limit)
                break;
            found.push_back(std::move(match));
        }
    }
    return found;
}

QString AngleFieldText(double degrees) {
    const long total = std::lround(std::fabs(degrees) * 3600.0);
    const QString sign = degrees < 0 && total > 0 ? QStringLiteral("-") : QString();
    return sign + QString::number(total / 3600) + u' ' +
           TwoDigits(static_cast<int>(total / 60 % 60)) + u' ' +
           TwoDigits(static_cast<int>(total % 60));
}

bool LosesItsSign(double degrees) {
    const long total = std::lround(std::fabs(degrees) * 3600.0);
    return degrees < 0 && total > 0 && total < 3600;
}

QString PlaceName(const PlaceRecord& place, PlaceLanguage language) {
    if (language == PlaceLanguage::Russian && place.russianName >= 0)
        return place.names[place.russianName];
    return place.names.front();
}

QString PlaceFieldName(const PlaceRecord& place, PlaceLanguage language) {
    return FoldToCp1251(PlaceName(place, language));
}

QString PlaceEntryText(const PlaceMatch& match, PlaceLanguage language, bool withSeconds) {
    const PlaceRecord& place = *match.place;
    const QString name = PlaceName(place, language);
    QString text = name;
    if (FoldPlaceName(match.name) != FoldPlaceName(name))
        text += QStringLiteral(" (") + match.name + u')';
    text += QStringLiteral(" — ");
    if (place.region) {
        const QString& region = AreaName(*place.region, language);
        const QString folded = FoldPlaceName(region);
        if (!region.isEmpty() && folded != FoldPlaceName(name) && folded != place.folded.front())
            text += region + QStringLiteral(", ");
    }
    text +=
        place.country ? AreaName(*place.country, language) : QString::fromLatin1(place.countryCode);
    const bool russian = language == PlaceLanguage::Russian;
    return text + QStringLiteral(", ") +
           DegreesMinutes(place.latitude, russian ? u"с. ш." : u"N", russian ? u"ю. ш." : u"S",
                          withSeconds) +
           QStringLiteral(", ") +
           DegreesMinutes(place.longitude, russian ? u"в. д." : u"E", russian ? u"з. д." : u"W",
                          withSeconds);
}

QStringList PlaceEntryTexts(const std::vector<PlaceMatch>& matches, PlaceLanguage language) {
    QStringList texts;
    for (const PlaceMatch& match : matches)
        texts += PlaceEntryText(match, language);
    QStringList precise = texts;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (texts.count(texts[i]) > 1)
            precise[i] = PlaceEntryText(matches[static_cast<std::size_t>(i)], language, true);
    }
    return precise;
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
        if (++digits > 3)
            return false;
    }
    return digits > 0 && degrees >= 66 && degrees <= 90;
}

}  // namespace vestrel
