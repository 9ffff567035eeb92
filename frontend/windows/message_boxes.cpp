/*
 * Turns a MessageReporter request into a modal QMessageBox and the button pressed into a
 * MessageAnswer. A queue of primed answers is looked at first: while it holds one, the call is
 * recorded, the oldest answer is taken and no box is built. Both lists are static, shared by all
 * MessageBoxes objects, so a test that primes answers should finish with TakeRecorded to leave
 * them empty for the next.
 */
#include "message_boxes.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace vestrel {

namespace {

// Built on first use, so the order of static construction across the program does not matter.
QList<MessageAnswer>& PrimedAnswers() {
    static QList<MessageAnswer> answers;
    return answers;
}

QList<ShownMessage>& Recorded() {
    static QList<ShownMessage> shown;
    return shown;
}

QMessageBox::Icon BoxIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

MessageAnswer MessageBoxes::ShowMessageBox(const QString& text, const QString& caption,
                                           MessageIcon icon, MessageButtons buttons) {
    // Answers go out in the order primed: after No and then Ok, the first call gives No, the
    // second Ok, and a third opens a real box. The answer is not checked against the buttons asked
    // for.
    if (!PrimedAnswers().isEmpty()) {
        Recorded().append({text, caption, icon, buttons});
        return PrimedAnswers().takeFirst();
    }

    QMessageBox box(BoxIcon(icon), caption, text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    box.setObjectName(QStringLiteral("MessageBox"));
    // Paths and the calculator's lines are shown as they are, never as markup.
    box.setTextFormat(Qt::PlainText);
    if (buttons == MessageButtons::YesNoCancel) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        // Closing the box without a choice answers Cancel.
        box.setEscapeButton(QMessageBox::Cancel);
    } else if (buttons == MessageButtons::SaveDiscardCancel) {
        box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        // Qt's own Russian for Discard is "Отклонить", which says nothing of the edits.
        box.button(QMessageBox::Discard)
            ->setText(QCoreApplication::translate("vestrel::MessageBoxes", "Не сохранять"));
        box.setDefaultButton(QMessageBox::Save);
        box.setEscapeButton(QMessageBox::Cancel);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    box.exec();
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    case QMessageBox::Ok:
        return MessageAnswer::Ok;
    case QMessageBox::Save:
        return MessageAnswer::Save;
    case QMessageBox::Discard:
        return MessageAnswer::Discard;
    default:
        break;
    }
    // Cancel, or a box that ended without a known button, comes here; a closed OK box still
    // answers Ok rather than Cancel.
    return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
}

void MessageBoxes::PrimeAnswer(MessageAnswer answer) {
    PrimedAnswers().append(answer);
}

// The swap empties the shared list as it hands it over, so a second call gives an empty list.
QList<ShownMessage> MessageBoxes::TakeRecorded() {
    PrimedAnswers().clear();
    QList<ShownMessage> shown;
    shown.swap(Recorded());
    return shown;
}

}  // namespace vestrel
