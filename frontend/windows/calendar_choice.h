// What goes into the calendar file: the lunar days as ever, and the kinds
// of the run's events, each a check box. A test primes the next answer, as
// it does the file dialogs'.
#pragma once

#include <optional>

#include <QDialog>

#include "model/table/table_export.h"

class QCheckBox;
class QDialogButtonBox;
class QLabel;

namespace vestrel {

class TCalendarChoice : public QDialog {
    Q_OBJECT

public:
    // The boxes of `initial` ticked; the void periods' box names `rule`.
    TCalendarChoice(QWidget* parent, const IcsChoice& initial, mirzel::events::VoidRule rule);

    IcsChoice Choice() const;

    QLabel* LabelWhat;
    QCheckBox* CheckLunarDays;
    QCheckBox* CheckPhases;
    QCheckBox* CheckEclipses;
    QCheckBox* CheckApsides;
    QCheckBox* CheckIngresses;
    QCheckBox* CheckVoid;
    QDialogButtonBox* Buttons;

private:
    void UpdateOk();
};

// The choice, or nothing when cancelled. Primed: shows nothing and gives
// the primed answer (nullopt: a cancel).
std::optional<IcsChoice> AskCalendarChoice(QWidget* parent, const IcsChoice& initial,
                                           mirzel::events::VoidRule rule);
void PrimeCalendarChoice(std::optional<IcsChoice> answer);
int TakeCalendarChoicesAsked();  // how many were asked since the last take

}  // namespace vestrel
