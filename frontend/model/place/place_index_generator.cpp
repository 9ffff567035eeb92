// Build-time tool: turns the GeoNames dump of places over 15,000 people
// (cities15000.txt, with countryInfo.txt and admin1Codes.txt), Debian's
// iso-codes (ISO 3166-1 and 3166-2 with their Russian translations), CLDR's
// Russian zone cities and its zone aliases, tzdata's links and the weather
// locations of libgweather with their Russian catalogue into the city
// search's index. Its lines, UTF-8:
//   C TAB country code TAB Russian name TAB English name
//   R TAB region key TAB ISO 3166-2 code or "" TAB Russian name TAB English name
//   population TAB latitude TAB longitude TAB country code TAB zone id TAB
//     region key TAB index of the Russian name or "" TAB index of the
//     English name or "" TAB how many of the names are GeoNames' own TAB
//     names...
// Places most populous first. Only names written in Latin or Cyrillic letters
// are kept, one of each folded form; GeoNames' own name comes first, then
// its ASCII name where that folds differently, then the aliases.
//   place_index_generator cities15000.txt countryInfo.txt admin1Codes.txt
//     iso_3166-1.json iso_3166-1.mo iso_3166-2.json iso_3166-2.mo
//     country_names.tsv admin1_subdivisions.tsv ru.xml timezone.xml
//     tzdata.zi Locations.xml libgweather-4.0-locations.mo places.tsv
//     [sources.tsv]
// sources.tsv: each place's line after where its Russian name came from.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include "model/place/place_names.h"

namespace vestrel {

namespace {

struct Place {
    qint64 id = 0;
    qint64 population = 0;
    const char* source = "";  // where its Russian name came from
    QByteArray line;
};

bool IsKeptName(const QString& name) {
    if (name.size() < 2)
        return false;
    bool allUpperAscii = true;
    bool capital = false;
    for (const QChar c : name) {
        capital = capital || c.isUpper();
        if (c.isDigit())
            return false;
        if (c.isLetter()) {
            const QChar::Script script = c.script();
            if (script != QChar::Script_Latin && script != QChar::Script_Cyrillic)
                return false;
            if (!(c >= u'A' && c <= u'Z'))
                allUpperAscii = false;
        } else if (c != u' ' && c != u'-' && c != u'\'' && c != u'.' && c != u'’' &&
                   c.category() != QChar::Mark_NonSpacing) {
            return false;
        }
    }
    // "MOW", "OVB": airport and region codes are not names to offer; names
    // without a capital ("maskw", "mo si ke") are romanised keys, not names.
    return capital && !(allUpperAscii && name.size() <= 4);
}

// Of two spellings with one folded form, the one with more accents (Орёл
// over Орел, Malmö over Malmo, Санкт-Петербург over "Санкт Петербург")
// is the one to show.
int Marks(const QString& name) {
    int marks = 0;
    for (const QChar c : name)
        marks += c.unicode() > 0x7F || c == u'-' ? 1 : 0;
    return marks;
}

std::optional<QByteArray> ReadAll(const char* path) {
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "place_index_generator: cannot read %s\n", path);
        return std::nullopt;
    }
    return file.readAll();
}

// Tab-separated lines without "#" comments, each split.
std::vector<QList<QByteArray>> ReadTable(const QByteArray& text) {
    std::vector<QList<QByteArray>> rows;
    for (QByteArray line : text.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        rows.push_back(line.split('\t'));
    }
    return rows;
}

// A gettext catalogue: the original strings and their translations, read
// straight from the .mo file (a header, then two tables of lengths and
// offsets). An entry with a context is keyed "context\x04original", as
// gettext stores it; plural entries are left out.
QHash<QString, QString> ReadCatalogue(const QByteArray& mo) {
    QHash<QString, QString> messages;
    const auto word = [&mo](qsizetype at, bool swapped) -> quint32 {
        if (at < 0 || at + 4 > mo.size())
            return 0;
        const auto* b = reinterpret_cast<const unsigned char*>(mo.constData() + at);
        return swapped
                   ? quint32(b[3]) | quint32(b[2]) << 8 | quint32(b[1]) << 16 | quint32(b[0]) << 24
                   : quint32(b[0]) | quint32(b[1]) << 8 | quint32(b[2]) << 16 | quint32(b[3]) << 24;
    };
    const quint32 magic = word(0, false);
    const bool swapped = magic == 0xde120495u;
    if (magic != 0x950412deu && !swapped)
        return messages;
    const quint32 count = word(8, swapped);
    const quint32 originals = word(12, swapped);
    const quint32 translations = word(16, swapped);
    const auto text = [&](quint32 table, quint32 i) {
        const quint32 length = word(table + 8 * i, swapped);
        const quint32 offset = word(table + 8 * i + 4, swapped);
        if (qsizetype(offset) + qsizetype(length) > mo.size())
            return QString();
        return QString::fromUtf8(mo.constData() + offset, length);
    };
    for (quint32 i = 0; i < count; ++i) {
        const QString original = text(originals, i);
        if (!original.isEmpty() && !original.contains(QChar(0)))
            messages.insert(original, text(translations, i));
    }
    return messages;
}

QJsonArray IsoEntries(const QByteArray& json, const char* key) {
    return QJsonDocument::fromJson(json).object().value(QLatin1String(key)).toArray();
}

struct Area {
    QString iso;  // ISO 3166-2 code of a region, empty for a GeoNames-only one
    QString russian;
    QString english;
};

// Country names: iso-codes' short ("common") name where it has one, in
// Russian through its translation; country_names.tsv gives the usual short
// Russian name where the translation is a state's formal title or missing.
std::map<QByteArray, Area> ReadCountries(const QByteArray& json, const QByteArray& mo,
                                         const QByteArray& shortNames,
                                         const QByteArray& countryInfo) {
    const QHash<QString, QString> russian = ReadCatalogue(mo);
    std::map<QByteArray, Area> countries;
    for (const QJsonValue& value : IsoEntries(json, "3166-1")) {
        const QJsonObject entry = value.toObject();
        const QString name = entry.value(QLatin1String("name")).toString();
        const QString common = entry.value(QLatin1String("common_name")).toString();
        Area area;
        area.english = common.isEmpty() ? name : common;
        area.russian = russian.value(area.english, russian.value(name));
        countries[entry.value(QLatin1String("alpha_2")).toString().toLatin1()] = area;
    }
    // Codes GeoNames uses that ISO 3166-1 lacks (XK): GeoNames' English name.
    for (const QList<QByteArray>& row : ReadTable(countryInfo)) {
        if (row.size() > 4 && !countries.count(row[0]))
            countries[row[0]].english = QString::fromUtf8(row[4]);
    }
    for (const QList<QByteArray>& row : ReadTable(shortNames)) {
        if (row.size() >= 2)
            countries[row[0]].russian = QString::fromUtf8(row[1]);
    }
    for (auto& [code, area] : countries) {
        if (area.russian.isEmpty())
            area.russian = area.english;
    }
    return countries;
}

// Regions by "country.admin1": GeoNames' own name, and where
// admin1_subdivisions.tsv maps the code to an ISO 3166-2 subdivision, that
// subdivision's Russian name (the file's own where iso-codes has none or
// shares one name between two subdivisions). Empty on a faulty mapping.
std::optional<std::map<QByteArray, Area>> ReadRegions(const QByteArray& admin1,
                                                      const QByteArray& json, const QByteArray& mo,
                                                      const QByteArray& mapping) {
    std::map<QByteArray, Area> regions;
    for (const QList<QByteArray>& row : ReadTable(admin1)) {
        if (row.size() >= 2) {
            Area& area = regions[row[0]];
            area.english = QString::fromUtf8(row[1]);
            area.russian = area.english;
        }
    }
    const QHash<QString, QString> russian = ReadCatalogue(mo);
    std::map<QString, QString> subdivisions;  // code -> name
    std::map<QString, int> namesInCountry;    // "RU:name" -> how many
    for (const QJsonValue& value : IsoEntries(json, "3166-2")) {
        const QJsonObject entry = value.toObject();
        const QString code = entry.value(QLatin1String("code")).toString();
        const QString name = entry.value(QLatin1String("name")).toString();
        subdivisions[code] = name;
        ++namesInCountry[code.left(2) + u':' + name];
    }
    std::set<QByteArray> seen;
    bool sound = true;
    for (const QList<QByteArray>& row : ReadTable(mapping)) {
        const QByteArray& key = row[0];
        const QString code = row.size() > 1 ? QString::fromLatin1(row[1]) : QString();
        const auto subdivision = subdivisions.find(code);
        if (!seen.insert(key).second || subdivision == subdivisions.end() ||
            !code.startsWith(QString::fromLatin1(key.left(2)) + u'-')) {
            std::fprintf(stderr, "place_index_generator: admin1 %s: no single subdivision %s\n",
                         key.constData(), qPrintable(code));
            sound = false;
            continue;
        }
        Area& area = regions[key];
        area.iso = code;
        if (area.english.isEmpty())
            area.english = subdivision->second;
        const bool shared = namesInCountry[code.left(2) + u':' + subdivision->second] > 1;
        if (row.size() > 2) {
            area.russian = QString::fromUtf8(row[2]);
        } else if (!shared && russian.contains(subdivision->second)) {
            area.russian = russian.value(subdivision->second);
        } else {
            std::fprintf(stderr, "place_index_generator: %s has no Russian name of its own\n",
                         qPrintable(code));
            sound = false;
        }
    }
    if (!sound)
        return std::nullopt;
    return regions;
}

// CLDR's Russian names of the cities that name the time zones
// (<zone type="Europe/Istanbul"><exemplarCity>Стамбул</exemplarCity>).
std::map<QByteArray, QString> ReadZoneCities(const QByteArray& xml) {
    std::map<QByteArray, QString> cities;
    QXmlStreamReader reader(xml);
    QByteArray zone;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == u"zone") {
            zone = reader.attributes().value(QLatin1String("type")).toLatin1();
        } else if (reader.isStartElement() && reader.name() == u"exemplarCity" && !zone.isEmpty() &&
                   reader.attributes().value(QLatin1String("alt")).isEmpty()) {
            cities[zone] = reader.readElementText();
        } else if (reader.isEndElement() && reader.name() == u"zone") {
            zone.clear();
        }
    }
    return cities;
}

QString ZoneCityKey(const QByteArray& zoneId);

// The zone ids that name one zone's city: CLDR keys its cities by the older
// id ("Asia/Calcutta", "Asia/Saigon") and lists the newer ones beside it in
// bcp47/timezone.xml (<type description="Kolkata, India" alias="Asia/Calcutta
// Asia/Kolkata"/>). The list also holds the zones merged into it
// ("Asia/Chongqing" under Shanghai): a later id counts as the same city's
// only where its city is the one the description names. Zones renamed after that
// table was made ("Europe/Kiev" as "Europe/Kyiv") are tzdata's links.
// Each first id with the later ids of its city.
std::map<QByteArray, std::vector<QByteArray>> ReadZoneAliases(const QByteArray& cldrXml) {
    std::map<QByteArray, std::vector<QByteArray>> aliases;
    QXmlStreamReader reader(cldrXml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement() || reader.name() != u"type")
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        const QList<QByteArray> ids = attributes.value(QLatin1String("alias")).toLatin1().split(' ');
        // "Yangon (Rangoon), Burma" -> "yangon", "rangoon"
        QString description = attributes.value(QLatin1String("description")).toString();
        description = description.left(description.indexOf(u','));
        QStringList cities;
        for (const QString& part : description.split(u'(')) {
            QString city = part;
            city.remove(u')');
            cities += FoldPlaceName(city.trimmed());
        }
        const auto sameCity = [&cities](const QByteArray& id) {
            const QString city = ZoneCityKey(id);
            return std::any_of(cities.begin(), cities.end(), [&city](const QString& named) {
                return !city.isEmpty() && named.startsWith(city);
            });
        };
        // The first id is the one CLDR keys the city by.
        for (qsizetype i = 1; i < ids.size(); ++i) {
            if (sameCity(ids[i]))
                aliases[ids.front()].push_back(ids[i]);
        }
    }
    return aliases;
}

// tzdata's links, old id -> current id. A link also joins zones that were
// merged (Europe/Zaporozhye into Europe/Kyiv): only the caller can tell a
// new name of one city from another city.
std::vector<std::pair<QByteArray, QByteArray>> ReadZoneLinks(const QByteArray& tzdataZi) {
    std::vector<std::pair<QByteArray, QByteArray>> links;
    for (const QList<QByteArray>& row : ReadTable(tzdataZi)) {
        const QList<QByteArray> words = row.front().split(' ');
        if (words.size() == 3 && words[0] == "L")
            links.emplace_back(words[2], words[1]);
    }
    return links;
}

// A city of the world's weather locations (libgweather's Locations.xml):
// its English name, the catalogue's context of that name, its country and
// its coordinates.
struct WeatherCity {
    QString name;
    QString context;
    QByteArray country;
    double latitude = 0;
    double longitude = 0;
};

std::vector<WeatherCity> ReadWeatherCities(const QByteArray& xml) {
    std::vector<WeatherCity> cities;
    QXmlStreamReader reader(xml);
    QList<QString> open;  // the elements around the reader
    QByteArray country;
    WeatherCity city;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement()) {
            if (reader.name() == u"city" && !city.name.isEmpty())
                cities.push_back(city);
            open.removeLast();
            continue;
        }
        if (!reader.isStartElement())
            continue;
        const QString parent = open.isEmpty() ? QString() : open.back();
        const QString element = reader.name().toString();
        open += element;
        if (element == u"country") {
            country.clear();
        } else if (element == u"city") {
            city = WeatherCity{};
            city.country = country;
        } else if (element == u"iso-code" && parent == u"country") {
            country = reader.readElementText().toLatin1();
            open.removeLast();
        } else if ((element == u"_name" || element == u"name") && parent == u"city") {
            city.context = reader.attributes().value(QLatin1String("msgctxt")).toString();
            city.name = reader.readElementText();
            open.removeLast();
        } else if (element == u"coordinates" && parent == u"city") {
            const QStringList degrees = reader.readElementText().split(u' ', Qt::SkipEmptyParts);
            open.removeLast();
            if (degrees.size() == 2) {
                city.latitude = degrees[0].toDouble();
                city.longitude = degrees[1].toDouble();
            }
        }
    }
    return cities;
}

// Kilometres between two points on a sphere of the Earth's mean radius.
double DistanceKm(double latitude1, double longitude1, double latitude2, double longitude2) {
    constexpr double radian = 3.14159265358979323846 / 180;
    const double a = std::pow(std::sin((latitude2 - latitude1) * radian / 2), 2) +
                     std::cos(latitude1 * radian) * std::cos(latitude2 * radian) *
                         std::pow(std::sin((longitude2 - longitude1) * radian / 2), 2);
    return 2 * 6371.0 * std::asin(std::min(1.0, std::sqrt(a)));
}

// The Russian alphabet and how its letters are written in Latin ones, for
// comparing a Cyrillic name with the place's Latin names.
constexpr const char16_t* RussianLetters = u"абвгдеёжзийклмнопрстуфхцчшщъыьэюя";
constexpr const char* Romanised[] = {
    "a", "b", "v", "g", "d", "e",  "e",  "zh", "z",  "i",    "y", "k", "l", "m", "n",  "o", "p",
    "r", "s", "t", "u", "f", "kh", "ts", "ch", "sh", "shch", "",  "y", "",  "e", "yu", "ya"};

QString Romanise(const QString& folded) {
    QString latin;
    const QStringView letters(RussianLetters);
    for (qsizetype i = 0; i < folded.size(); ++i) {
        const qsizetype at = letters.indexOf(folded[i]);
        if (at < 0)
            latin += folded[i];
        else if (folded[i] == u'я' && i > 0 && folded[i - 1] == u'и')
            latin += u'a';  // "ия" for "ia": София, Sofia
        else
            latin += QLatin1String(Romanised[at]);
    }
    return latin;
}

int EditDistance(const QString& a, const QString& b) {
    std::vector<int> row(static_cast<std::size_t>(b.size() + 1));
    for (std::size_t j = 0; j < row.size(); ++j)
        row[j] = static_cast<int>(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = static_cast<int>(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int above = row[static_cast<std::size_t>(j)];
            row[static_cast<std::size_t>(j)] =
                std::min({above + 1, row[static_cast<std::size_t>(j - 1)] + 1,
                          diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row.back();
}

// Whether a Cyrillic name can be Russian: Russian letters only, no hard
// sign at its end (the spelling before 1918) and no Belarusian "Горад".
bool HasRussianSpelling(const QString& folded) {
    if (folded.endsWith(u'ъ') || folded.startsWith(u"горад "))
        return false;
    bool letters = false;
    for (const QChar c : folded) {
        if (QStringView(RussianLetters).contains(c))
            letters = true;
        else if (c != u' ' && c != u'-' && c != u'\'' && c != u'.' && c != u'’')
            return false;
    }
    return letters;
}

// The place's Russian name among its names (index into names), or -1. A
// name given by a translated source (CLDR's zone cities, the weather
// locations) stands when the place has it. Otherwise the aliases carry no language, so the rule is a judgement:
// of the names in the Russian alphabet, the one whose romanisation is
// nearest GeoNames' own name (as written and in ASCII), Russian letters (ы,
// э, ё, ь, a hyphen) counting for it and Bulgarian "ьо", "ъ" against it; none that
// needs more edits than a third of the name. The other Latin aliases only
// part two as near: GeoNames holds romanisations of every Cyrillic alias,
// of other languages' too.
qsizetype RussianName(const QStringList& names, const QString& ownName, const QString& asciiName,
                      const QString& given) {
    if (!given.isEmpty()) {
        const QString key = FoldPlaceName(given);
        for (qsizetype i = 0; i < names.size(); ++i) {
            if (FoldPlaceName(names[i]) == key)
                return i;
        }
    }
    const QString main = FoldPlaceName(asciiName);
    const QString own = FoldPlaceName(ownName);
    QStringList latin;
    for (const QString& name : names) {
        if (name.front().script() == QChar::Script_Latin)
            latin += FoldPlaceName(name);
    }
    qsizetype best = -1;
    double bestScore = 0;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString lower = names[i].toLower();
        if (names[i].front().script() != QChar::Script_Cyrillic || !HasRussianSpelling(lower))
            continue;
        const QString roman = Romanise(QString(lower).replace(u'-', u' '));
        const int distance = std::min(EditDistance(roman, main), EditDistance(roman, own));
        if (distance * 3 > main.size() + 2)
            continue;
        // Of two as near, the one nearer a Latin alias ("Sankt-Peterburg").
        int aside = 3;
        for (const QString& other : latin)
            aside = std::min(aside, EditDistance(roman, other));
        double score = distance + 0.25 * aside;
        if (lower.contains(u'-'))
            score -= 0.1;  // "Санкт-Петербург": compound names are hyphenated in Russian
        if (lower.contains(u'ы') || lower.contains(u'э') || lower.contains(u'ё'))
            score -= 1;
        else if (lower.contains(u'ь') && !lower.contains(u"ьо"))
            score -= 0.5;
        if (lower.contains(u"ьо") || lower.contains(u'ъ'))
            score += 2;
        if (best < 0 || score < bestScore) {
            best = i;
            bestScore = score;
        }
    }
    return best;
}

// The zone's city as GeoNames writes it: "America/Sao_Paulo" -> "sao paulo".
QString ZoneCityKey(const QByteArray& zoneId) {
    const qsizetype slash = zoneId.lastIndexOf('/');
    return FoldPlaceName(QString::fromLatin1(zoneId.mid(slash + 1)).replace(u'_', u' '));
}

}  // namespace

}  // namespace vestrel

int main(int argc, char** argv) {
    using namespace vestrel;
    if (argc != 16 && argc != 17) {
        std::fprintf(stderr,
                     "usage: place_index_generator cities countryInfo admin1Codes "
                     "iso_3166-1.json iso_3166-1.mo iso_3166-2.json iso_3166-2.mo "
                     "country_names.tsv admin1_subdivisions.tsv cldr-ru.xml cldr-timezone.xml "
                     "tzdata.zi Locations.xml locations-ru.mo output [sources]\n");
        return 2;
    }
    std::vector<QByteArray> inputs;
    for (int i = 1; i <= 14; ++i) {
        std::optional<QByteArray> text = ReadAll(argv[i]);
        if (!text)
            return 1;
        inputs.push_back(std::move(*text));
    }
    const std::map<QByteArray, Area> countries =
        ReadCountries(inputs[3], inputs[4], inputs[7], inputs[1]);
    const std::optional<std::map<QByteArray, Area>> regions =
        ReadRegions(inputs[2], inputs[5], inputs[6], inputs[8]);
    if (countries.empty() || !regions) {
        std::fprintf(stderr, "place_index_generator: cannot read the country and region names\n");
        return 1;
    }
    // By the zone's continent and its city's folded name, "Europe/istanbul",
    // under every id of the zone: GeoNames' Kolkata meets CLDR's
    // "Asia/Calcutta" through "Asia/Kolkata". A zone's own id wins over
    // another zone's alias.
    const auto zoneKey = [](const QByteArray& zone) {
        return QString::fromLatin1(zone.left(zone.indexOf('/'))) + u'/' + ZoneCityKey(zone);
    };
    const std::map<QByteArray, QString> cldrCities = ReadZoneCities(inputs[9]);
    std::map<QString, QString> zoneCities;
    for (const auto& [zone, city] : cldrCities)
        zoneCities[zoneKey(zone)] = city;
    const std::map<QByteArray, std::vector<QByteArray>> aliases = ReadZoneAliases(inputs[10]);
    for (const auto& [zone, city] : cldrCities) {
        if (const auto others = aliases.find(zone); others != aliases.end()) {
            for (const QByteArray& other : others->second)
                zoneCities.emplace(zoneKey(other), city);
        }
    }
    // The cities' former names ("calcutta", "rangoon", "kiev"), which are
    // no English name to show.
    std::set<QString> formerNames;
    for (const auto& [zone, others] : aliases) {
        for (const QByteArray& other : others) {
            if (ZoneCityKey(other) != ZoneCityKey(zone))
                formerNames.insert(ZoneCityKey(zone));
        }
    }
    // A link renames a zone's city when the two names are near ("Kiev",
    // "Kyiv"); a merge joins another city's ("Zaporozhye" into Kyiv's).
    for (const auto& [old, current] : ReadZoneLinks(inputs[11])) {
        const auto city = zoneCities.find(zoneKey(old));
        const QString oldCity = ZoneCityKey(old), newCity = ZoneCityKey(current);
        if (oldCity == newCity ||
            EditDistance(oldCity, newCity) * 2 > std::max(oldCity.size(), newCity.size()))
            continue;
        formerNames.insert(oldCity);
        if (city != zoneCities.end())
            zoneCities.emplace(zoneKey(current), city->second);
    }
    // The weather locations by country and folded English name; each goes
    // to the most populous place that has its name within 10 km of it, 30 km
    // for a city of half a million (the locations often stand at the
    // airport: Montreal's 13 km, Buenos Aires' 27 km from GeoNames' point).
    const auto maxKm = [](qint64 population) {
        return population >= 500000 ? 30.0 : 10.0;
    };
    const std::vector<WeatherCity> weatherCities = ReadWeatherCities(inputs[12]);
    const QHash<QString, QString> catalogue = ReadCatalogue(inputs[13]);
    if (weatherCities.empty() || catalogue.isEmpty()) {
        std::fprintf(stderr, "place_index_generator: cannot read the weather locations\n");
        return 1;
    }
    std::map<QString, std::vector<std::size_t>> weatherByName;
    // The catalogue gives a few Russian names to two cities (Hangzhou's to
    // Zhengzhou too): such a name stands only where GeoNames knows it too.
    std::vector<QString> weatherRussian(weatherCities.size());
    std::map<QString, std::set<QString>> translatedFrom;
    for (std::size_t i = 0; i < weatherCities.size(); ++i) {
        const WeatherCity& city = weatherCities[i];
        weatherByName[QString::fromLatin1(city.country) + u'/' + FoldPlaceName(city.name)]
            .push_back(i);
        const QString russian = catalogue.value(
            city.context.isEmpty() ? city.name : city.context + QChar(4) + city.name);
        if (!russian.isEmpty() && russian.front().isUpper() &&
            HasRussianSpelling(russian.toLower())) {
            weatherRussian[i] = russian;
            translatedFrom[FoldPlaceName(russian)].insert(FoldPlaceName(city.name));
        }
    }
    struct Candidate {
        const QList<QByteArray>* fields = nullptr;
        QStringList names;
        QList<QString> keys;
        qsizetype ownNames = 0;  // GeoNames' main and ASCII names, before the aliases
        QString zoneCity;
        std::optional<std::size_t> weather;
        // The index of name, added where the place lacks it.
        qsizetype NameIndex(const QString& name) {
            const QString key = FoldPlaceName(name);
            qsizetype at = keys.indexOf(key);
            if (at < 0) {
                names += name;
                keys += key;
                at = names.size() - 1;
            }
            return at;
        }
    };
    std::vector<QList<QByteArray>> rows;
    for (QByteArray raw : inputs[0].split('\n')) {
        QList<QByteArray> f = raw.split('\t');
        if (f.size() >= 18)
            rows.push_back(std::move(f));
    }
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return a[14].toLongLong() > b[14].toLongLong();
    });
    // The zone cities: each zone's name goes to its most populous place of
    // that name (the list is by population, so the first one seen).
    std::set<QString> zonesNamed;
    std::vector<Candidate> candidates;
    for (const QList<QByteArray>& f : rows) {
        Candidate place;
        place.fields = &f;
        QStringList spellings{QString::fromUtf8(f[1]), QString::fromUtf8(f[2])};
        spellings += QString::fromUtf8(f[3]).split(u',', Qt::SkipEmptyParts);
        for (qsizetype c = 0; c < spellings.size(); ++c) {
            const QString name = spellings[c].trimmed();
            if (!IsKeptName(name))
                continue;
            const QString key = FoldPlaceName(name);
            const qsizetype at = place.keys.indexOf(key);
            if (at < 0) {
                place.names += name;
                place.keys += key;
                if (c < 2)
                    place.ownNames = place.names.size();
            } else if (at > 0 && Marks(name) > Marks(place.names[at])) {
                place.names[at] = name;
            }
        }
        if (place.names.isEmpty())
            continue;
        const QByteArray& zoneId = f[17];
        // By GeoNames' own names only (the City of London has "London" among
        // its aliases), and on the zone's continent: CLDR keeps old ids
        // ("America/Buenos_Aires" for "America/Argentina/Buenos_Aires").
        const QString continent = QString::fromLatin1(zoneId.left(zoneId.indexOf('/')));
        const auto nameZone = [&](const QString& key) {
            const auto city = zoneCities.find(key);
            if (city == zoneCities.end() || !zonesNamed.insert(key).second)
                return false;
            place.zoneCity = city->second;
            place.NameIndex(place.zoneCity);
            return true;
        };
        const QString main = FoldPlaceName(QString::fromUtf8(f[1]));
        const QString ascii = FoldPlaceName(QString::fromUtf8(f[2]));
        // A place of the zone named as its city with "City" after it is
        // that city ("Ho Chi Minh City", "Kuwait City").
        const QString cityOfZone = ZoneCityKey(zoneId) + QStringLiteral(" city");
        if (!nameZone(continent + u'/' + ascii) && !nameZone(continent + u'/' + main) &&
            (ascii == cityOfZone || main == cityOfZone))
            nameZone(zoneKey(zoneId));
        candidates.push_back(std::move(place));
    }
    // The weather locations: first through the places' own names (New Delhi
    // to New Delhi, not to Delhi, which has it as an alias), then through
    // any; the nearest location of the name, most populous place first.
    std::vector<bool> weatherTaken(weatherCities.size(), false);
    for (const bool ownOnly : {true, false}) {
        for (Candidate& place : candidates) {
            if (place.weather)
                continue;
            const QList<QByteArray>& f = *place.fields;
            const double latitude = f[4].toDouble(), longitude = f[5].toDouble();
            std::optional<std::size_t> nearest;
            double nearestKm = maxKm(f[14].toLongLong());
            for (qsizetype k = 0; k < (ownOnly ? place.ownNames : place.keys.size()); ++k) {
                const auto found =
                    weatherByName.find(QString::fromLatin1(f[8]) + u'/' + place.keys[k]);
                if (found == weatherByName.end())
                    continue;
                for (const std::size_t i : found->second) {
                    const double km = DistanceKm(latitude, longitude, weatherCities[i].latitude,
                                                 weatherCities[i].longitude);
                    if (!weatherTaken[i] && km <= nearestKm) {
                        nearest = i;
                        nearestKm = km;
                    }
                }
            }
            if (nearest) {
                place.weather = nearest;
                weatherTaken[*nearest] = true;
            }
        }
    }
    std::vector<Place> places;
    std::set<QByteArray> countriesUsed;
    std::set<QByteArray> regionsUsed;
    for (Candidate& candidate : candidates) {
        const QList<QByteArray>& f = *candidate.fields;
        QString weatherName;
        qsizetype english = -1;
        if (candidate.weather) {
            // The location's spelling, unless it is GeoNames' own name
            // ("São Paulo" keeps its accent) or a former one ("Rangoon").
            const WeatherCity& city = weatherCities[*candidate.weather];
            const QString key = FoldPlaceName(city.name);
            if (key != candidate.keys.front() && !formerNames.count(key)) {
                english = candidate.NameIndex(city.name);
                candidate.names[english] = city.name;
            }
            const QString& russian = weatherRussian[*candidate.weather];
            if (!russian.isEmpty() && (translatedFrom[FoldPlaceName(russian)].size() == 1 ||
                                       candidate.keys.contains(FoldPlaceName(russian)))) {
                weatherName = russian;
                candidate.NameIndex(weatherName);
            }
        }
        const QString given = candidate.zoneCity.isEmpty() ? weatherName : candidate.zoneCity;
        const qsizetype russian = RussianName(candidate.names, QString::fromUtf8(f[1]),
                                              QString::fromUtf8(f[2]), given);
        const QByteArray regionKey = f[8] + '.' + f[10];
        const bool hasRegion = !f[10].isEmpty() && regions->count(regionKey);
        countriesUsed.insert(f[8]);
        if (hasRegion)
            regionsUsed.insert(regionKey);
        const auto number = [](qsizetype i) {
            return i >= 0 ? QByteArray::number(i) : QByteArray();
        };
        Place place;
        place.id = f[0].toLongLong();
        place.population = f[14].toLongLong();
        place.source = russian < 0                        ? "none"
                       : !candidate.zoneCity.isEmpty()    ? "zone city"
                       : !weatherName.isEmpty()           ? "weather location"
                                                          : "rule";
        place.line = QByteArray::number(place.population) + '\t' + f[4] + '\t' + f[5] + '\t' +
                     f[8] + '\t' + f[17] + '\t' + (hasRegion ? regionKey : QByteArray()) + '\t' +
                     number(russian) + '\t' + number(english) + '\t' +
                     number(candidate.ownNames) + '\t' + candidate.names.join(u'\t').toUtf8() +
                     '\n';
        places.push_back(place);
    }
    std::sort(places.begin(), places.end(), [](const Place& a, const Place& b) {
        return a.population != b.population ? a.population > b.population : a.id < b.id;
    });
    QFile output(QString::fromLocal8Bit(argv[15]));
    if (!output.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "place_index_generator: cannot write %s\n", argv[15]);
        return 1;
    }
    for (const QByteArray& code : countriesUsed) {
        const auto country = countries.find(code);
        const Area area = country == countries.end()
                              ? Area{{}, QString::fromLatin1(code), QString::fromLatin1(code)}
                              : country->second;
        output.write("C\t" + code + '\t' + area.russian.toUtf8() + '\t' + area.english.toUtf8() +
                     '\n');
    }
    for (const QByteArray& key : regionsUsed) {
        const Area& area = regions->at(key);
        output.write("R\t" + key + '\t' + area.iso.toLatin1() + '\t' + area.russian.toUtf8() +
                     '\t' + area.english.toUtf8() + '\n');
    }
    for (const Place& place : places)
        output.write(place.line);
    if (argc == 17) {
        // Where each place's Russian name came from, in the index's order.
        QFile sources(QString::fromLocal8Bit(argv[16]));
        if (!sources.open(QIODevice::WriteOnly))
            return 1;
        for (const Place& place : places)
            sources.write(QByteArray(place.source) + '\t' + place.line);
    }
    return output.flush() ? 0 : 1;
}
