// Shared by the model's tests: a message reporter that records, and readable
// GoogleTest output for Qt strings.
#pragma once

#include <ostream>
#include <vector>

#include <QByteArray>
#include <QFile>
#include <QString>

#include "model/message_box.h"

// The member order matters: ShowMessageBox fills a record from a brace list in this order.
struct ShownMessage {
    QString text;
    QString caption;
    MessageIcon icon;
    MessageButtons buttons;
};

class RecordingReporter : public MessageReporter {
public:
    // Answers Ok whatever buttons were asked for, so code under test never takes another answer's
    // path through this reporter.
    MessageAnswer ShowMessageBox(const QString& text, const QString& caption, MessageIcon icon,
                                 MessageButtons buttons) override
    {
        shown.push_back({text, caption, icon, buttons});
        return MessageAnswer::Ok;
    }

    // Oldest first; the reporter itself never empties it.
    std::vector<ShownMessage> shown;
};

// GoogleTest finds this overload through the argument's own namespace, so it stands beside QString
// in the global one.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << '"';
    for (char c : bytes) {
        // Plain char may be signed. Without the cast a byte such as 0xCF could be negative, and
        // the shift below would index before the digits.
        const auto byte = static_cast<unsigned char>(c);
        // A backslash is escaped too, as \x5C, so that a printed "\x" always starts an escape.
        if (byte >= 32 && byte < 127 && byte != '\\') {
            *out << c;
        } else {
            static const char* digits = "0123456789ABCDEF";
            *out << "\\x" << digits[byte >> 4] << digits[byte & 15];
        }
    }
    *out << '"';
}

inline void PrintTo(MessageIcon icon, std::ostream* out) { *out << "MessageIcon(" << int(icon) << ')'; }

inline QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    // An empty result means either an empty file or one that could not be opened.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool WriteFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // Old contents are dropped on opening, and a short write counts as a failure.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}
