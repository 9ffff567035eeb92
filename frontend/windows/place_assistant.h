// The main window's help with the place and the birth zone: a city search on
// the city field that fills the latitude and longitude and remembers the
// place's zone id, the zone field filled from the time-zone database when
// the place, the date or the time changes, with a note where it came from,
// and the one warning before a run inside a polar circle. Wiring only: the
// search and the zones are in the model.
#pragma once

#include <QObject>
#include <QString>

#include "model/text/message_box.h"

class QCompleter;
class QLabel;
class QLineEdit;
class QStandardItemModel;

namespace vestrel {

struct PlaceFields {
    QLineEdit* city;
    QLineEdit* latitude;
    QLineEdit* longitude;
    QLineEdit* date;
    QLineEdit* time;
    QLineEdit* zone;
    QLabel* note;  // where the zone came from
};

class PlaceAssistant final : public QObject {
    Q_OBJECT

public:
    PlaceAssistant(const PlaceFields& fields, MessageReporter& messages, QObject* parent);

    QString ZoneId() const { return zoneId_; }
    // A project shown: its zone id is remembered, its zone field kept as it is.
    void ShowZoneId(const QString& zoneId);
    // Before a run: tells once for each latitude inside a polar circle.
    void WarnIfPolar();

    QCompleter* Completer() const { return completer_; }

private:
    void CityEdited(const QString& text);
    void PlaceChosen(const QString& name, int row);
    void FillZone();
    void SetNote(const QString& note);

    PlaceFields fields_;
    MessageReporter& messages_;
    QCompleter* completer_;
    QStandardItemModel* matches_;
    QString zoneId_;
    QString chosenCity_;
    bool birthEdited_ = false;
    QString warnedLatitude_;
};

}  // namespace vestrel
