/*
 * Asks the user which kinds of events to export to a calendar file. AskCalendarChoice is the way
 * in: it counts the call, then either uses up a primed answer or runs the dialog modally and reads
 * its boxes once it is accepted. The dialog keeps no copy of the choice, as the check boxes are
 * the state and Choice reads them afresh. The primed answer and the count live in one static
 * record for the whole process, so they carry over from one call to the next.
 */
#include "calendar_choice.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>

#include <utility>

#include "model/table/event_words.h"

namespace vestrel {

namespace {

// The flag is separate from the answer because an empty answer is a valid one: it stands for a
// cancel.
struct Primed {
    bool primed = false;
    std::optional<IcsChoice> answer;
    int asked = 0;
};

Primed& PrimedAnswer() {
    static Primed primed;
    return primed;
}

QCheckBox* Box(QWidget* parent, const char* name, const QString& text, bool ticked) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QLatin1String(name));
    // Works on a copy, as remove changes the string in place and the box itself must keep its
    // mnemonic marker.
    box->setAccessibleName(QString(text).remove(u'&'));
    box->setChecked(ticked);
    return box;
}

}  // namespace

TCalendarChoice::TCalendarChoice(QWidget* parent, const IcsChoice& initial,
                                 mirzel::events::VoidRule rule)
    : QDialog(parent) {
    setObjectName(QStringLiteral("CalendarChoice"));
    setWindowTitle(tr("Экспорт в календарь"));
    LabelWhat = new QLabel(tr("Что записать в файл календаря:"), this);
    LabelWhat->setObjectName(QStringLiteral("LabelWhat"));
    CheckLunarDays = Box(this, "CheckLunarDays", tr("&Лунные дни"), initial.lunarDays);
    CheckPhases = Box(this, "CheckPhases", tr("&Фазы Луны"), initial.phases);
    CheckEclipses =
        Box(this, "CheckEclipses", tr("&Затмения (с видимостью в месте)"), initial.eclipses);
    CheckApsides = Box(this, "CheckApsides", tr("&Перигей и апогей"), initial.apsides);
    CheckIngresses = Box(this, "CheckIngresses", tr("&Вход Луны в знаки"), initial.ingresses);
    CheckVoid = Box(this, "CheckVoid", tr("Луна &без курса, правило: %1").arg(VoidRuleName(rule)),
                    initial.voidPeriods);
    Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    Buttons->setObjectName(QStringLiteral("Buttons"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LabelWhat);
    for (QCheckBox* box :
         {CheckLunarDays, CheckPhases, CheckEclipses, CheckApsides, CheckIngresses, CheckVoid}) {
        layout->addWidget(box);
        connect(box, &QCheckBox::toggled, this, &TCalendarChoice::UpdateOk);
    }
    layout->addWidget(Buttons);
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The boxes were ticked before their signals were connected, so the first state of OK has to
    // be set by hand. It also needs Buttons to exist.
    UpdateOk();
}

IcsChoice TCalendarChoice::Choice() const {
    IcsChoice choice;
    choice.lunarDays = CheckLunarDays->isChecked();
    choice.phases = CheckPhases->isChecked();
    choice.eclipses = CheckEclipses->isChecked();
    choice.apsides = CheckApsides->isChecked();
    choice.ingresses = CheckIngresses->isChecked();
    choice.voidPeriods = CheckVoid->isChecked();
    return choice;
}

// A calendar of nothing is no file to write.
void TCalendarChoice::UpdateOk() {
    // Compares the whole choice, so one ticked box of any kind is enough to enable OK.
    Buttons->button(QDialogButtonBox::Ok)->setEnabled(Choice() != IcsChoice{false});
}

std::optional<IcsChoice> AskCalendarChoice(QWidget* parent, const IcsChoice& initial,
                                           mirzel::events::VoidRule rule) {
    Primed& primed = PrimedAnswer();
    // Counted ahead of the branch, so primed and shown questions both count.
    ++primed.asked;
    if (primed.primed) {
        // One primed answer serves one call; the next call shows the dialog again.
        primed.primed = false;
        return primed.answer;
    }
    TCalendarChoice dialog(parent, initial, rule);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Choice();
}

void PrimeCalendarChoice(std::optional<IcsChoice> answer) {
    // A second call before the question is asked replaces the first answer; unlike
    // FileDialog::PrimeNext, it does not queue them.
    PrimedAnswer().primed = true;
    PrimedAnswer().answer = answer;
}

int TakeCalendarChoicesAsked() {
    // Resets the count but leaves a primed answer waiting.
    return std::exchange(PrimedAnswer().asked, 0);
}

}  // namespace vestrel
