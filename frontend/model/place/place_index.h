// The city search: the places of the GeoNames dump of places over 15,000
// people, compiled into the program at build time, found by any of their
// Latin or Cyrillic names. Pure lookups; the window shows what they give.
#pragma once

#include <cstddef>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace vestrel {

struct PlaceRecord {
    QStringList names;   // the main name first
    QStringList folded;  // FoldPlaceName of each name
    QString country;
    QByteArray zoneId;     // IANA zone id, "Europe/Moscow"
    double latitude = 0;   // degrees, north positive
    double longitude = 0;  // degrees, east positive
    qint64 population = 0;
};

struct PlaceMatch {
    const PlaceRecord* place = nullptr;
    QString name;  // the name that matched the typed text
};

class PlaceIndex {
public:
    // Index text: one place a line, most populous first (see
    // place_index_generator.cpp). Lines that do not parse are skipped.
    static PlaceIndex FromText(const QByteArray& utf8);
    // The index compiled into the program, read on first use.
    static const PlaceIndex& Builtin();

    // Places with a name that starts with the typed text first, then those
    // with a later word of a name that does; each group most populous
    // first; at most limit places.
    std::vector<PlaceMatch> Find(QStringView typed, std::size_t limit) const;

    std::size_t Size() const { return places_.size(); }
    // The distinct zone ids of the places, in byte order.
    std::vector<QByteArray> ZoneIds() const;

private:
    std::vector<PlaceRecord> places_;
};

// An angle field in the form the calculator reads, "55 45 08", south and
// west negative, rounded to the second.
QString AngleFieldText(double degrees);

// Whether AngleFieldText gives "-0 ...": the calculator reads the sign from
// the degrees number alone, so it takes such a field north or east.
bool LosesItsSign(double degrees);

// One line of the search's list: "Новосибирск — Russia, 55°02′ с. ш.,
// 82°56′ в. д., Asia/Novosibirsk".
QString PlaceEntryText(const PlaceMatch& match);

// Whether a latitude field ("67 34", "-70") lies inside a polar circle,
// 66 degrees or more from the equator, where some days have no moonrise.
bool IsPolarLatitude(const QString& latitudeField);

}  // namespace vestrel
