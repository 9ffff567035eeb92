// The city search: the places of the GeoNames dump of places over 15,000
// people, compiled into the program at build time, found by any of their
// Latin or Cyrillic names and shown with their region and country in the
// interface's language. Pure lookups; the window shows what they give.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace vestrel {

// The language the places are named in: the interface's.
enum class PlaceLanguage { Russian, English };

// A country or a region, named in both languages.
struct PlaceArea {
    QString russian;
    QString english;
    QString iso;  // a region's ISO 3166-2 code; empty where GeoNames' own name stands
};

// The names of all places, end to end in UTF-8: one buffer for the names as
// written and one for their folded forms, each name found by where it
// starts (the next name's start ends it). A list of strings per place
// would cost several times the letters. UTF-8 keeps a prefix a prefix, so
// the folded forms are compared as bytes.
struct PlaceNameTable {
    QByteArray text;
    QByteArray folded;
    std::vector<quint32> textStarts{0};
    std::vector<quint32> foldedStarts{0};
};

struct PlaceRecord {
    // The names, GeoNames' own name first.
    qsizetype NameCount() const { return nameCount; }
    QString Name(qsizetype i) const { return QString::fromUtf8(NameUtf8(i)); }
    QByteArrayView NameUtf8(qsizetype i) const;
    QByteArrayView Folded(qsizetype i) const;  // FoldPlaceName of the name, UTF-8

    const PlaceNameTable* names = nullptr;
    quint32 firstName = 0;         // index of the first name in names' starts
    quint16 nameCount = 0;
    qint16 russianName = -1;       // index of the Russian name; -1 for none
    qint16 englishName = -1;       // index of the current English name; -1: GeoNames' own
    qint16 geoNamesOwn = 1;        // names [0, geoNamesOwn): GeoNames' main and ASCII names
    QByteArrayView countryCode;    // ISO 3166-1, "RU"
    const PlaceArea* country = nullptr;
    const PlaceArea* region = nullptr;  // none where GeoNames gives none
    QByteArrayView zoneId;              // IANA zone id, "Europe/Moscow"
    double latitude = 0;                // degrees, north positive
    double longitude = 0;               // degrees, east positive
    qint64 population = 0;
};

struct PlaceMatch {
    const PlaceRecord* place = nullptr;
    QString name;  // the name that matched the typed text
};

class PlaceIndex {
public:
    PlaceIndex() = default;
    // The records point into the index's own area and name tables.
    PlaceIndex(const PlaceIndex&) = delete;
    PlaceIndex& operator=(const PlaceIndex&) = delete;
    PlaceIndex(PlaceIndex&&) = default;
    PlaceIndex& operator=(PlaceIndex&&) = default;

    // Index text (see place_index_generator.cpp): the country and region
    // lines, then one place a line, most populous first. Lines that do not
    // parse are skipped.
    static PlaceIndex FromText(const QByteArray& utf8);
    // The index compiled into the program, read on first use: by the first
    // caller, the others waiting for it. ReadBuiltinAhead reads it on a
    // thread of its own, so that the first search finds it ready.
    static const PlaceIndex& Builtin();
    static void ReadBuiltinAhead();

    // Places with a name that is the typed text first, then those with a
    // name that starts with it, then those with a later word of a name that
    // does; each group most populous first; at most limit places. Matches
    // through a place's own names (IsOwnName) come first, those through
    // aliases after them, each in that order.
    std::vector<PlaceMatch> Find(QStringView typed, std::size_t limit) const;

    std::size_t Size() const { return places_.size(); }
    const std::vector<PlaceRecord>& Places() const { return places_; }
    // The distinct zone ids of the places, in byte order.
    std::vector<QByteArray> ZoneIds() const;

private:
    // Where a name or a later word of a name starts.
    struct NameStart {
        quint32 place;  // index in places_
        quint16 name;   // index in the place's names
        quint16 at;     // offset in the folded name
    };

    std::map<QByteArray, PlaceArea> countries_;
    std::map<QByteArray, PlaceArea> regions_;
    std::unique_ptr<PlaceNameTable> names_ = std::make_unique<PlaceNameTable>();
    std::set<QByteArray> codes_;  // the country codes and zone ids the records view
    std::vector<PlaceRecord> places_;
    std::unordered_map<char16_t, std::vector<NameStart>> starts_;  // by the folded first letter
};

// Whether names[i] is one of the place's own names: GeoNames' main and ASCII
// names, its Russian and its English name; the others are aliases.
bool IsOwnName(const PlaceRecord& place, qsizetype i);

// The place's own name in the language: the Russian one where the place has
// one, else GeoNames' name; under English the current English name where the
// weather locations give one ("Kyiv"), else GeoNames' name. An alias that
// matched never stands for it.
QString PlaceName(const PlaceRecord& place, PlaceLanguage language);

// What choosing the place writes into the city field: PlaceName with any
// letter that code page 1251 lacks folded to one it has ("İstanbul" to
// "Istanbul"), since the project and parameter files hold that code page.
QString PlaceFieldName(const PlaceRecord& place, PlaceLanguage language);

// An angle field in the form the calculator reads, "55 45 08", south and
// west negative, rounded to the second.
QString AngleFieldText(double degrees);

// One line of the search's list: "Новосибирск — Новосибирская область,
// Россия, 55°02′ с. ш., 82°56′ в. д."; a place found through another name
// shows that name beside its own, "Лондон (London) — Англия, …", where
// that name is in Russian or Latin letters (an alias in Ukrainian or
// Belarusian spelling finds the place but is not shown). A region
// that reads as the place's name is left out ("Москва — Россия, …").
// withSeconds gives the coordinates to the second.
QString PlaceEntryText(const PlaceMatch& match, PlaceLanguage language, bool withSeconds = false);

// The list's lines for the matches, in their order: entries that would read
// alike show their coordinates to the second, so that no two are the same.
QStringList PlaceEntryTexts(const std::vector<PlaceMatch>& matches, PlaceLanguage language);

// Whether a latitude field ("67 34", "-70") lies inside a polar circle,
// 66 degrees or more from the equator, where some days have no moonrise.
bool IsPolarLatitude(const QString& latitudeField);

}  // namespace vestrel
