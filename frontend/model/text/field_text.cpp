/*
 * Strips from a field's text the characters it must not hold. CleanFieldInput works in two passes:
 * it cuts the span that starts at the first line break, then filters out the other forbidden
 * characters, moving the cursor along in both. CleanFieldText reuses it with the cursor at the
 * end, which cuts everything after the first line.
 */
#include "model/text/field_text.h"

namespace vestrel {

namespace {

constexpr char16_t CtrlZ = 0x1A;

bool IsLineBreak(QChar c) {
    return c == u'\r' || c == u'\n';
}

}  // namespace

bool IsForbiddenFieldChar(QChar c) {
    return IsLineBreak(c) || c == u'\0' || c == QChar(CtrlZ);
}

bool HoldsForbiddenFieldChar(const QString& text) {
    for (const QChar c : text) {
        if (IsForbiddenFieldChar(c))
            return true;
    }
    return false;
}

void CleanFieldInput(QString& text, int& cursor) {
    if (!HoldsForbiddenFieldChar(text))
        return;
    // A cursor outside the text would make the cut below run past its end.
    cursor = qBound(0, cursor, int(text.size()));
    qsizetype firstBreak = -1;
    qsizetype lastBreak = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (IsLineBreak(text[i])) {
            if (firstBreak < 0)
                firstBreak = i;
            lastBreak = i;
        }
    }
    if (firstBreak >= 0) {
        // A cursor before the last break cannot end an insertion: the text
        // was set whole, and its first line is all that stays.
        const qsizetype end = cursor > lastBreak ? qsizetype(cursor) : text.size();
        // "Xab\ncdY" with the cursor at 6 loses positions 3 to 5 and becomes "XabY", cursor 3.
        // With the cursor at 0, "a\nb" is cut to its end and leaves "a".
        text.remove(firstBreak, end - firstBreak);
        if (cursor > firstBreak)
            cursor = int(firstBreak);
    }
    // No line break is left after the cut, so this pass drops only NUL and Ctrl+Z.
    QString kept;
    kept.reserve(text.size());
    int keptCursor = cursor;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (IsForbiddenFieldChar(text[i])) {
            // The index is compared with cursor, not keptCursor, because both count positions in
            // the text before this pass.
            if (i < cursor)
                --keptCursor;
            continue;
        }
        kept.append(text[i]);
    }
    text = kept;
    cursor = keptCursor;
}

QString CleanFieldText(const QString& text) {
    QString cleaned = text;
    int cursor = int(cleaned.size());
    CleanFieldInput(cleaned, cursor);
    return cleaned;
}

}  // namespace vestrel
