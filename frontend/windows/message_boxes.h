// ShowMessageBox for the windows: real modal message boxes owned by the
// active window. A test primes the next answers; a primed call shows nothing,
// records what it would have shown and gives the primed answer.
#pragma once

#include <functional>

#include <QList>
#include <QString>

#include "model/text/message_box.h"

namespace vestrel {

class MessageBoxes final : public MessageReporter {
public:
    MessageAnswer ShowMessageBox(const QString& text, const QString& caption, MessageIcon icon,
                                 MessageButtons buttons) override;

    // Test seam: while answers are primed, boxes are recorded instead of shown.
    static void PrimeAnswer(MessageAnswer answer);
    static QList<ShownMessage> TakeRecorded();  // and forget the unused answers
};

// Runs a step before each box it passes on: the fields take the values read
// so far, the wait cursor gives way to the arrow.
class BeforeBoxReporter final : public MessageReporter {
public:
    BeforeBoxReporter(MessageReporter& inner, std::function<void()> before)
        : inner_(inner), before_(std::move(before)) {}

    MessageAnswer ShowMessageBox(const QString& text, const QString& caption, MessageIcon icon,
                                 MessageButtons buttons) override {
        before_();
        return inner_.ShowMessageBox(text, caption, icon, buttons);
    }

private:
    MessageReporter& inner_;
    std::function<void()> before_;
};

}  // namespace vestrel
