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

// Whether a name can stand in brackets beside a place's own: Latin letters
// or the Russian alphabet, not Ukrainian or Belarusian spelling ("Сіті").
bool IsShownAlias(QStringView name) {
    for (const QChar c : name) {
        if (c.script() != QChar::Script_Cyrillic)
            continue;
        const char16_t lower = c.toLower().unicode();
        if (!((lower >= u'а' && lower <= u'я') || lower == u'ё'))
            return false;
    }
    return true;
}

// Which of two matching names of a place, both in one group, to show as the
// one that matched: its own names first, then an alias that can be shown,
// else the shorter, which reads more like a name of the place ("Москва"
// before "Москова").
bool Preferred(const PlaceRecord& place, qsizetype candidate, qsizetype current) {
    if (current < 0)
        return true;
    const auto rank = [&place](qsizetype i) {
        return IsOwnName(place, i) ? 0 : IsShownAlias(place.names[i]) ? 1 : 2;
    };
    if (rank(candidate) != rank(current))
        return rank(candidate) < rank(current);
    return rank(current) > 0 && place.names[candidate].size() < place.names[current].size();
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
        if (fields.size() < 10)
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
        for (qsizetype i = 9; i < fields.size(); ++i) {
            place.names += QString::fromUtf8(fields[i]);
            place.folded += FoldPlaceName(place.names.back());
        }
        // An index into the names, -1 where the field is empty or out of range.
        const auto nameIndex = [&place](const QByteArray& field) {
            bool ok = false;
            const qsizetype i = field.toLongLong(&ok);
            return ok && i >= 0 && i < place.names.size() ? i : qsizetype{-1};
        };
        place.russianName = nameIndex(fields[6]);
        place.englishName = nameIndex(fields[7]);
        place.geoNamesOwn = std::clamp(fields[8].toLongLong(), 1LL, qint64{place.names.size()});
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
    // The groups in their order: exact, beginning, later word through the
    // place's own names, then the same three through aliases.
    enum { Exact, Beginning, LaterWord, ThroughAlias = 3, Groups = 6 };
    std::vector<PlaceMatch> groups[Groups];
    const auto entries = key.isEmpty() ? starts_.end() : starts_.find(key.front().unicode());
    if (entries == starts_.end() || limit == 0)
        return {};
    // One pass over the starts of the typed letter, place by place in
    // population order; each place goes to the first group it has a match in.
    const std::vector<NameStart>& list = entries->second;
    for (std::size_t i = 0; i < list.size();) {
        const PlaceRecord& place = places_[list[i].place];
        int group = Groups;
        qsizetype best = -1;
        for (const quint32 at = list[i].place; i < list.size() && list[i].place == at; ++i) {
            const QString& name = place.folded[list[i].name];
            if (!QStringView(name).sliced(list[i].at).startsWith(key))
                continue;
            const int kind = list[i].at > 0                ? LaterWord
                             : name.size() == key.size() ? Exact
                                                         : Beginning;
            const int candidate = kind + (IsOwnName(place, list[i].name) ? 0 : ThroughAlias);
            if (candidate < group || (candidate == group && Preferred(place, list[i].name, best))) {
                group = candidate;
                best = list[i].name;
            }
        }
        if (group < Groups && groups[group].size() < limit)
            groups[group].push_back({&place, place.names[best]});
    }
    std::vector<PlaceMatch> found;
    found.reserve(limit);
    for (std::vector<PlaceMatch>& group : groups) {
        for (PlaceMatch& match : group) {
            if (found.size() == limit)
                return found;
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

bool IsOwnName(const PlaceRecord& place, qsizetype i) {
    return i < place.geoNamesOwn || i == place.russianName || i == place.englishName;
}

QString PlaceName(const PlaceRecord& place, PlaceLanguage language) {
    const qsizetype own = language == PlaceLanguage::Russian ? place.russianName : place.englishName;
    return own >= 0 ? place.names[own] : place.names.front();
}

QString PlaceFieldName(const PlaceRecord& place, PlaceLanguage language) {
    return FoldToCp1251(PlaceName(place, language));
}

QString PlaceEntryText(const PlaceMatch& match, PlaceLanguage language, bool withSeconds) {
    const PlaceRecord& place = *match.place;
    const QString name = PlaceName(place, language);
    QString text = name;
    if (FoldPlaceName(match.name) != FoldPlaceName(name) && IsShownAlias(match.name))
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
