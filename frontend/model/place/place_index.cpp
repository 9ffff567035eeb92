#include "model/place/place_index.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QList>
#include <QThread>

#include "model/place/place_names.h"
#include "model/text/text_codec.h"

// Outside the namespace: the registration function it names is global.
static void InitPlacesResource() {
    // Resources in a static library need this explicit call, as the linker may otherwise drop
    // their registration.
    Q_INIT_RESOURCE(places);
}

namespace vestrel {

namespace {

// The first UTF-16 unit of UTF-8 text: the letter a word is filed under,
// as the typed text's first QChar.
char16_t FirstUnit(QByteArrayView utf8) {
    const auto byte = [&utf8](qsizetype i) {
        return i < utf8.size() ? static_cast<unsigned char>(utf8[i]) : 0u;
    };
    const unsigned lead = byte(0);
    if (lead < 0x80)
        return static_cast<char16_t>(lead);
    if (lead < 0xE0)
        return static_cast<char16_t>((lead & 0x1Fu) << 6 | (byte(1) & 0x3Fu));
    if (lead < 0xF0)
        return static_cast<char16_t>((lead & 0x0Fu) << 12 | (byte(1) & 0x3Fu) << 6 |
                                     (byte(2) & 0x3Fu));
    const unsigned code = (lead & 0x07u) << 18 | (byte(1) & 0x3Fu) << 12 |
                          (byte(2) & 0x3Fu) << 6 | (byte(3) & 0x3Fu);
    return QChar::highSurrogate(code);
}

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
        return IsOwnName(place, i) ? 0 : IsShownAlias(place.Name(i)) ? 1 : 2;
    };
    if (rank(candidate) != rank(current))
        return rank(candidate) < rank(current);
    return rank(current) > 0 && place.Name(candidate).size() < place.Name(current).size();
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

QByteArrayView PlaceRecord::NameUtf8(qsizetype i) const {
    const std::size_t at = firstName + static_cast<std::size_t>(i);
    const quint32 start = names->textStarts[at];
    return QByteArrayView(names->text).sliced(start, names->textStarts[at + 1] - start);
}

QByteArrayView PlaceRecord::Folded(qsizetype i) const {
    const std::size_t at = firstName + static_cast<std::size_t>(i);
    const quint32 start = names->foldedStarts[at];
    return QByteArrayView(names->folded).sliced(start, names->foldedStarts[at + 1] - start);
}

PlaceIndex PlaceIndex::FromText(const QByteArray& utf8) {
    PlaceIndex index;
    PlaceNameTable& table = *index.names_;
    index.places_.reserve(static_cast<std::size_t>(utf8.count('\n')) + 1);
    // The names take most of the text: its size, trimmed at the end, spares
    // the buffers' growing.
    table.text.reserve(utf8.size());
    table.folded.reserve(utf8.size());
    // Zone ids and country codes kept once: a few hundred of each.
    const auto share = [&index](QByteArrayView bytes) {
        return QByteArrayView(*index.codes_.insert(bytes.toByteArray()).first);
    };
    std::vector<QByteArrayView> fields;
    for (qsizetype from = 0; from < utf8.size();) {
        qsizetype end = utf8.indexOf('\n', from);
        if (end < 0)
            end = utf8.size();
        const QByteArrayView line(utf8.constData() + from, end - from);
        from = end + 1;
        fields.clear();
        for (qsizetype at = 0;;) {
            const qsizetype tab = line.indexOf('\t', at);
            fields.push_back(line.sliced(at, (tab < 0 ? line.size() : tab) - at));
            if (tab < 0)
                break;
            at = tab + 1;
        }
        if (fields.size() == 4 && fields[0] == "C") {
            index.countries_[fields[1].toByteArray()] = {
                QString::fromUtf8(fields[2]), QString::fromUtf8(fields[3]), QString()};
            continue;
        }
        if (fields.size() == 5 && fields[0] == "R") {
            index.regions_[fields[1].toByteArray()] = {QString::fromUtf8(fields[3]),
                                                        QString::fromUtf8(fields[4]),
                                                        QString::fromLatin1(fields[2])};
            continue;
        }
        // At most 0xFFFF names: the starts keep a name's index in 16 bits.
        if (fields.size() < 10 || fields.size() - 9 > 0xFFFF)
            continue;
        bool populationOk = false, latitudeOk = false, longitudeOk = false;
        PlaceRecord place;
        place.population = fields[0].toLongLong(&populationOk);
        place.latitude = fields[1].toDouble(&latitudeOk);
        place.longitude = fields[2].toDouble(&longitudeOk);
        if (!populationOk || !latitudeOk || !longitudeOk)
            continue;
        place.countryCode = share(fields[3]);
        place.zoneId = share(fields[4]);
        place.names = &table;
        place.firstName = static_cast<quint32>(table.textStarts.size() - 1);
        place.nameCount = static_cast<quint16>(fields.size() - 9);
        for (std::size_t i = 9; i < fields.size(); ++i) {
            table.text += fields[i];
            table.folded += FoldPlaceName(QString::fromUtf8(fields[i])).toUtf8();
            table.textStarts.push_back(static_cast<quint32>(table.text.size()));
            table.foldedStarts.push_back(static_cast<quint32>(table.folded.size()));
        }
        // An index into the names, -1 where the field is empty or out of range.
        const auto nameIndex = [&place](QByteArrayView field) {
            bool ok = false;
            const qsizetype i = field.toLongLong(&ok);
            return static_cast<qint16>(ok && i >= 0 && i < place.nameCount && i <= 0x7FFF ? i : -1);
        };
        place.russianName = nameIndex(fields[6]);
        place.englishName = nameIndex(fields[7]);
        place.geoNamesOwn = static_cast<qint16>(
            std::clamp(fields[8].toLongLong(), 1LL, std::min(qint64{place.nameCount}, 0x7FFFLL)));
        if (const auto country = index.countries_.find(fields[3].toByteArray());
            country != index.countries_.end())
            place.country = &country->second;
        if (const auto region = index.regions_.find(fields[5].toByteArray());
            region != index.regions_.end())
            place.region = &region->second;
        index.places_.push_back(std::move(place));
    }
    index.places_.shrink_to_fit();
    table.text.squeeze();
    table.folded.squeeze();
    table.textStarts.shrink_to_fit();
    table.foldedStarts.shrink_to_fit();
    // Every start of a name and of a later word, by its first letter, in
    // the places' order: a search reads only those of the typed letter.
    // Counted first, so that each list is allocated once.
    const auto eachStart = [&index](auto&& visit) {
        for (std::size_t i = 0; i < index.places_.size(); ++i) {
            const PlaceRecord& place = index.places_[i];
            for (qsizetype n = 0; n < place.NameCount(); ++n) {
                const QByteArrayView name = place.Folded(n);
                for (qsizetype at = 0; at < name.size() && at <= 0xFFFF; ++at) {
                    if (name[at] != ' ' && (at == 0 || name[at - 1] == ' '))
                        visit(FirstUnit(name.sliced(at)), NameStart{static_cast<quint32>(i),
                                                                    static_cast<quint16>(n),
                                                                    static_cast<quint16>(at)});
                }
            }
        }
    };
    std::unordered_map<char16_t, std::size_t> counts;
    eachStart([&counts](char16_t letter, NameStart) { ++counts[letter]; });
    for (const auto& [letter, count] : counts)
        index.starts_[letter].reserve(count);
    eachStart([&index](char16_t letter, NameStart start) {
        index.starts_[letter].push_back(start);
    });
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

void PlaceIndex::ReadBuiltinAhead() {
    QThread* reader = QThread::create([] { Builtin(); });
    reader->setObjectName(QStringLiteral("City index"));
    QObject::connect(reader, &QThread::finished, reader, &QObject::deleteLater);
    // The program does not end under a read: static data would go under it.
    if (QCoreApplication* app = QCoreApplication::instance())
        QObject::connect(
            app, &QCoreApplication::aboutToQuit, reader, [reader] { reader->wait(); },
            Qt::DirectConnection);
    reader->start(QThread::LowPriority);
}

std::vector<QByteArray> PlaceIndex::ZoneIds() const {
    std::vector<QByteArray> ids;
    for (const PlaceRecord& place : places_)
        ids.push_back(place.zoneId.toByteArray());
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

std::vector<PlaceMatch> PlaceIndex::Find(QStringView typed, std::size_t limit) const {
    const QByteArray key = FoldPlaceName(typed.trimmed()).toUtf8();
    // The groups in their order: exact, beginning, later word through the
    // place's own names, then the same three through aliases.
    enum { Exact, Beginning, LaterWord, ThroughAlias = 3, Groups = 6 };
    std::vector<PlaceMatch> groups[Groups];
    const auto entries = key.isEmpty() ? starts_.end() : starts_.find(FirstUnit(key));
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
            const QByteArrayView name = place.Folded(list[i].name);
            if (!name.sliced(list[i].at).startsWith(key))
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
            groups[group].push_back({&place, place.Name(best)});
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
    // Working in whole seconds carries correctly: 59.999999 * 3600 rounds to 216000, which is 60
    // 00 00. 55.75222 gives 200708, which splits into 55, 45 and 08.
    const long total = std::lround(std::fabs(degrees) * 3600.0);
    // No minus for an angle that rounds to zero, so -0.0001 reads "0 00 00".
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
    return place.Name(own >= 0 ? own : 0);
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
        if (!region.isEmpty() && folded != FoldPlaceName(name) &&
            folded != QString::fromUtf8(place.Folded(0)))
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
