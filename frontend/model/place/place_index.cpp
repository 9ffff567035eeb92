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

// Which of two matching names of a place to show as the one that matched:
// its own names (GeoNames' and the Russian one) first, else the shorter,
// which reads more like a name of the place ("Москва" before "Москова").
bool Preferred(const PlaceRecord& place, qsizetype candidate, qsizetype current) {
    if (current < 0)
        return true;
    const auto own = [&place](qsizetype i) {
        return i == 0 || i == place.russianName;
    };
    if (own(candidate) != own(current))
        return own(candidate);
    return !own(current) && place.names[candidate].size() < place.names[current].size();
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
        if (const auto region = index.regions_.find(fields[5]); region != index.regions_.end())
            place.region = &region->second;
        index.places_.push_back(std::move(place));
    }
    // Every start of a name and of a later word, by its first letter, in
    // the places' order: a search reads only those of the typed letter.
    // Counted first, so that each list is allocated once.
    std::unordered_map<char16_t, std::size_t> counts;
    for (const PlaceRecord& place : index.places_) {
        for (const QString& name : place.folded) {
            for (qsizetype at = 0; at < name.size(); ++at) {
                if (name[at] != u' ' && (at == 0 || name[at - 1] == u' '))
                    ++counts[name[at].unicode()];
            }
        }
    }
    for (const auto& [letter, count] : counts)
        index.starts_[letter].reserve(count);
    for (std::size_t i = 0; i < index.places_.size(); ++i) {
        const QStringList& folded = index.places_[i].folded;
        for (qsizetype n = 0; n < folded.size(); ++n) {
            const QString& name = folded[n];
            for (qsizetype at = 0; at < name.size() && n <= 0xFFFF && at <= 0xFFFF; ++at) {
                if (name[at] != u' ' && (at == 0 || name[at - 1] == u' '))
                    index.starts_[name[at].unicode()].push_back({static_cast<quint32>(i),
                                                                 static_cast<quint16>(n),
                                                                 static_cast<quint16>(at)});
            }
        }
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
    std::vector<PlaceMatch> exact;
    std::vector<bool> throughAlias;
    std::vector<PlaceMatch> prefix;
    std::vector<PlaceMatch> word;
    const auto entries = key.isEmpty() ? starts_.end() : starts_.find(key.front().unicode());
    if (entries == starts_.end() || limit == 0)
        return exact;
    // One pass over the starts of the typed letter, place by place in
    // population order: an exact name may come after any number of prefix
    // matches.
    const std::vector<NameStart>& list = entries->second;
    for (std::size_t i = 0; i < list.size();) {
        const PlaceRecord& place = places_[list[i].place];
        qsizetype whole = -1, start = -1, later = -1;
        for (const quint32 at = list[i].place; i < list.size() && list[i].place == at; ++i) {
            const QString& name = place.folded[list[i].name];
            if (!QStringView(name).sliced(list[i].at).startsWith(key))
                continue;
            qsizetype& best = list[i].at > 0 ? later : name.size() == key.size() ? whole : start;
            if (Preferred(place, list[i].name, best))
                best = list[i].name;
        }
        if (whole >= 0) {
            exact.push_back({&place, place.names[whole]});
            throughAlias.push_back(whole != 0 && whole != place.russianName);
        } else if (start >= 0) {
            if (prefix.size() < limit)
                prefix.push_back({&place, place.names[start]});
        } else if (later >= 0 && word.size() < limit) {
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
