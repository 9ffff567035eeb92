/*
 * Reads the calculator's raw console bytes in two ways: as decoded messages without the progress,
 * and as the newest finished day number, found by searching backwards through the undecoded bytes.
 */
#include "model/run/console_output.h"

#include "model/text/text_codec.h"

namespace vestrel {

namespace {

// Unlike std::isdigit, this takes negative char values, which code page 1251 letters may have.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

const QByteArray ProgressPrefix = "Day ";

}  // namespace

QStringList ConsoleMessages(const QByteArray& output) {
    QStringList messages;
    // CR LF turns into two breaks; the empty piece between them is dropped below.
    const QString text = DecodeCp1251(output).replace(u'\r', u'\n');
    for (const QString& piece : text.split(u'\n')) {
        if (piece.trimmed().isEmpty() || piece.startsWith(QStringLiteral("Day ")))
            continue;
        messages.append(piece);
    }
    return messages;
}

std::optional<int> LastProgressDay(const QByteArray& output) {
    qsizetype from = output.size();
    while (from > 0) {
        // Starting left of the last find makes each step move back, so the loop ends. With "Day
        // 12" followed by an unfinished "Day 13", the second is passed over and 12 is returned.
        const qsizetype at = output.lastIndexOf(ProgressPrefix, from - 1);
        if (at < 0)
            return std::nullopt;
        from = at;
        // Only at the start of a piece: "Day " inside a message is no progress.
        if (at > 0 && output[at - 1] != '\r' && output[at - 1] != '\n')
            continue;
        qsizetype end = at + ProgressPrefix.size();
        qint64 day = 0;
        while (end < output.size() && IsDigit(output[end]) && day < 1000000000) {
            day = day * 10 + (output[end] - '0');
            ++end;
        }
        if (end == at + ProgressPrefix.size() || end == output.size())
            continue;  // no digits, or the number may go on
        if (output[end] != ' ' && output[end] != '\r' && output[end] != '\n')
            continue;
        return int(day);
    }
    return std::nullopt;
}

}  // namespace vestrel
