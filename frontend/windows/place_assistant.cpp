#include "place_assistant.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTimer>

#include "model/place/birth_zone.h"
#include "model/place/place_index.h"

namespace vestrel {

namespace {

constexpr std::size_t ShownPlaces = 12;
// MatchRole: the name that matched the typed text, for the completer's own
// prefix; NameRole: the place's own name that choosing it writes.
enum PlaceRole { MatchRole = Qt::UserRole, NameRole, LatitudeRole, LongitudeRole, ZoneIdRole };

const QString Caption = QStringLiteral("Vestrel");

}  // namespace

PlaceAssistant::PlaceAssistant(const PlaceFields& fields, MessageReporter& messages,
                               QObject* parent)
    : QObject(parent),
      fields_(fields),
      messages_(messages),
      completer_(new QCompleter(this)),
      matches_(new QStandardItemModel(this)) {
    completer_->setModel(matches_);
    // The model holds what the search found; the completer only shows it.
    completer_->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completer_->setCompletionRole(MatchRole);
    completer_->setMaxVisibleItems(static_cast<int>(ShownPlaces));
    completer_->popup()->setAccessibleName(tr("Найденные места"));
    fields_.city->setCompleter(completer_);
    connect(fields_.city, &QLineEdit::textEdited, this, &PlaceAssistant::CityEdited);
    connect(completer_, qOverload<const QModelIndex&>(&QCompleter::activated), this,
            [this](const QModelIndex& index) {
                PlaceChosen(index.data(NameRole).toString(), index.row());
                matchedName_ = index.data(MatchRole).toString();
                // The choice's handling ends within this event.
                QTimer::singleShot(0, this, [this] { matchedName_.clear(); });
            });
    // After a choice the field itself writes the name that matched (once or
    // twice), which may be an alias ("London", "Екатеринослав"): the place's
    // own name is put back each time, so that it is what the field keeps.
    connect(fields_.city, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!matchedName_.isEmpty() && text == matchedName_ && text != chosenCity_)
            fields_.city->setText(chosenCity_);
    });
    for (QLineEdit* birth : {fields_.date, fields_.time}) {
        connect(birth, &QLineEdit::textEdited, this, [this] { birthEdited_ = true; });
        connect(birth, &QLineEdit::editingFinished, this, [this] {
            if (!birthEdited_)
                return;
            birthEdited_ = false;
            FillZone();
        });
    }
}

// Reads the city from its field, so the project's fields must be filled before this call. Dropping
// birthEdited_ keeps an edit made before the project was shown from recalculating its zone.
void PlaceAssistant::ShowZoneId(const QString& zoneId) {
    zoneId_ = zoneId;
    chosenCity_ = zoneId.isEmpty() ? QString() : fields_.city->text();
    birthEdited_ = false;
    SetNote(QString());
}

// Only the last warned text is remembered, and it is compared as text: runs at 68, 70 and 68 again
// warn three times, two runs in a row at 68 only once.
void PlaceAssistant::WarnIfPolar() {
    const QString latitude = fields_.latitude->text();
    if (!IsPolarLatitude(latitude) || latitude == warnedLatitude_)
        return;
    warnedLatitude_ = latitude;
    messages_.ShowMessageBox(
        tr("Место лежит за полярным кругом (широта 66° и более). Там бывают дни без "
           "восхода Луны, и лунные дни теряют свой смысл: таблица будет вычислена, "
           "но читайте её с осторожностью."),
        Caption, MessageIcon::Warning, MessageButtons::Ok);
}

void PlaceAssistant::CityEdited(const QString& text) {
    matchedName_.clear();
    if (text == chosenCity_)
        return;
    // A city typed by hand is another place: its zone is not known.
    if (!zoneId_.isEmpty()) {
        zoneId_.clear();
        chosenCity_.clear();
        SetNote(QString());
    }
    matches_->clear();
    const std::vector<PlaceMatch> found = PlaceIndex::Builtin().Find(text, ShownPlaces);
    const QStringList entries = PlaceEntryTexts(found, language_);
    for (std::size_t i = 0; i < found.size(); ++i) {
        const PlaceMatch& match = found[i];
        auto* item = new QStandardItem(entries[static_cast<qsizetype>(i)]);
        item->setData(match.name, MatchRole);
        // The place's own name, in letters the project files hold.
        item->setData(PlaceFieldName(*match.place, language_), NameRole);
        item->setData(match.place->latitude, LatitudeRole);
        item->setData(match.place->longitude, LongitudeRole);
        item->setData(QString::fromLatin1(match.place->zoneId), ZoneIdRole);
        item->setEditable(false);
        matches_->appendRow(item);
    }
    QAbstractItemView* list = completer_->popup();
    if (matches_->rowCount() == 0) {
        list->hide();
        return;
    }
    // Wide enough for whole entries, though the city field is narrow.
    list->setMinimumWidth(list->sizeHintForColumn(0) +
                          list->verticalScrollBar()->sizeHint().width() + 8);
    completer_->complete();
}

void PlaceAssistant::PlaceChosen(const QString& name, int row) {
    const QStandardItem* item = matches_->item(row);
    if (!item)
        return;
    fields_.city->setText(name);
    fields_.latitude->setText(AngleFieldText(item->data(LatitudeRole).toDouble()));
    fields_.longitude->setText(AngleFieldText(item->data(LongitudeRole).toDouble()));
    zoneId_ = item->data(ZoneIdRole).toString();
    chosenCity_ = name;
    FillZone();
}

void PlaceAssistant::FillZone() {
    if (zoneId_.isEmpty())
        return;
    QString problem;
    const std::optional<LocalBirth> birth =
        ReadLocalBirth(fields_.date->text(), fields_.time->text(), &problem);
    if (!birth) {
        // The zone shown belongs to another birth: say so rather than let it pass as current.
        // What matters first: the reason may be longer than the row.
        SetNote(tr("Пояс не определён, проверьте его (%1): %2").arg(zoneId_, problem));
        return;
    }
    const QByteArray zoneId = zoneId_.toLatin1();
    const BirthZone zone = FindBirthZone(zoneId, *birth);
    const QString& clock = birth->clockText;
    const QString& day = birth->dateText;
    switch (zone.kind) {
    case BirthZone::Kind::Single:
        fields_.zone->setText(ZoneFieldText(zone.first.seconds));
        SetNote(ZoneNote(zoneId, zone.first));
        return;
    case BirthZone::Kind::Repeated: {
        const MessageAnswer answer = messages_.ShowMessageBox(
            tr("%1 %2 было дважды: часы перевели назад с %3 на %4.\nДа — первый раз (%3), "
               "Нет — второй (%4), Отмена — оставить пояс как есть.")
                .arg(clock, day, UtcText(zone.first.seconds), UtcText(zone.second.seconds)),
            Caption, MessageIcon::Question, MessageButtons::YesNoCancel);
        if (answer == MessageAnswer::Yes || answer == MessageAnswer::No) {
            const ZoneOffset& chosen = answer == MessageAnswer::Yes ? zone.first : zone.second;
            fields_.zone->setText(ZoneFieldText(chosen.seconds));
            SetNote(ZoneNote(zoneId, chosen) + tr(", время было дважды"));
        } else {
            SetNote(tr("%1 было дважды: проверьте пояс (%2)").arg(clock, zoneId_));
        }
        return;
    }
    case BirthZone::Kind::Skipped:
        messages_.ShowMessageBox(
            tr("Времени %1 %2 не было: часы перевели вперёд с %3 на %4. "
               "Проверьте время рождения; пояс не изменён.")
                .arg(clock, day, UtcText(zone.first.seconds), UtcText(zone.second.seconds)),
            Caption, MessageIcon::Warning, MessageButtons::Ok);
        SetNote(tr("%1 не было: проверьте время (%2)").arg(clock, zoneId_));
        return;
    case BirthZone::Kind::Unknown:
        SetNote(tr("Пояс %1 не найден в базе часовых поясов").arg(zoneId_));
        return;
    }
}

// The free row holds one line: what does not fit ends in "…", and the
// whole note is the tooltip of the row and of the zone, and what a screen
// reader says.
void PlaceAssistant::SetNote(const QString& note) {
    QLabel* row = fields_.note;
    row->setText(row->fontMetrics().elidedText(note, Qt::ElideRight, row->width()));
    row->setToolTip(note);
    row->setAccessibleName(note);
    fields_.zone->setToolTip(note);
}

}  // namespace vestrel
