// The front end's modal message box as an interface: the windows show real
// boxes, the model's tests record what would have been shown.
#pragma once

#include <QString>

namespace vestrel {

enum class MessageIcon { None, Error, Warning, Information, Question };
// SaveDiscardCancel: "Сохранить", "Не сохранять", "Отмена", answered by
// Save, Discard or Cancel.
enum class MessageButtons { Ok, YesNoCancel, SaveDiscardCancel };
enum class MessageAnswer { Ok, Yes, No, Cancel, Save, Discard };

// One box as it was asked for: what the test seams record.
struct ShownMessage {
    QString text;
    QString caption;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
};

class MessageReporter {
public:
    virtual ~MessageReporter() = default;
    // Closing the box without a choice answers Cancel.
    virtual MessageAnswer ShowMessageBox(const QString& text, const QString& caption,
                                         MessageIcon icon, MessageButtons buttons) = 0;
};

}  // namespace vestrel
