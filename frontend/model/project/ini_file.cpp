/*
 * Reads and edits INI text held in memory as bytes, without decoding any character set. Reading
 * cuts the text into line spans and turns them into sections with entries in file order, which the
 * lookups then search by name. Writing uses the same line, header and key rules but works on the
 * original bytes, replacing or inserting one line so that everything else stays as it was. The
 * functions share no state, so calls may come in any order.
 */
#include "model/project/ini_file.h"

#include <algorithm>
#include <limits>

namespace vestrel {

namespace {

constexpr qsizetype MaxValueBytes = 2047;  // the profile service's 2048-byte buffer

// Offsets into the text rather than copies, so that a write can replace a line's content and leave
// its line end alone. They hold only for the text they were cut from.
struct LineSpan {
    qsizetype start;
    qsizetype contentEnd;  // before the line end
    qsizetype end;         // after the line end
};

// Takes CR LF, a lone CR and a lone LF as line ends. "a\r\nb" gives {0, 1, 3} and {3, 4, 4}: the
// last line may lack an end, and a final line end starts no further empty line.
std::vector<LineSpan> SplitLines(const QByteArray& text) {
    std::vector<LineSpan> lines;
    qsizetype pos = 0;
    while (pos < text.size()) {
        qsizetype stop = pos;
        while (stop < text.size() && text[stop] != '\r' && text[stop] != '\n')
            ++stop;
        qsizetype next = stop;
        if (next < text.size()) {
            if (text[next] == '\r' && next + 1 < text.size() && text[next + 1] == '\n')
                next += 2;
            else
                next += 1;
        }
        lines.push_back({pos, stop, next});
        pos = next;
    }
    return lines;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

QByteArray TrimBlanks(QByteArrayView text) {
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && IsBlank(text[from]))
        ++from;
    while (to > from && IsBlank(text[to - 1]))
        --to;
    return text.sliced(from, to - from).toByteArray();
}

char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

// Only ASCII letters compare without case; bytes above 127 must match exactly, since the code page
// is not known here.
bool SameName(QByteArrayView a, QByteArrayView b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i]))
            return false;
    }
    return true;
}

// The view borrows from the text, which must outlive it.
QByteArrayView LineText(const QByteArray& text, const LineSpan& line) {
    return QByteArrayView(text).sliced(line.start, line.contentEnd - line.start);
}

// The section name of a header line "[name]" (blanks allowed around it).
std::optional<QByteArray> SectionName(QByteArrayView line) {
    const QByteArray trimmed = TrimBlanks(line);
    if (!trimmed.startsWith('['))
        return std::nullopt;
    // The first "]" closes the name and whatever follows it is ignored. Without one the line is no
    // header, though it may still be an entry if it has "=".
    const qsizetype close = trimmed.indexOf(']');
    if (close < 0)
        return std::nullopt;
    return TrimBlanks(QByteArrayView(trimmed).sliced(1, close - 1));
}

std::optional<QByteArray> EntryKey(QByteArrayView line) {
    const qsizetype equals = line.indexOf('=');
    if (equals < 0)
        return std::nullopt;
    return TrimBlanks(line.first(equals));
}

// Expects a line for which EntryKey found a key. Only the first "=" divides, so "a=b=c" has the
// value "b=c".
QByteArray EntryValue(QByteArrayView line) {
    QByteArray value = TrimBlanks(line.sliced(line.indexOf('=') + 1));
    // One matching pair of quotes is removed after trimming, so blanks inside the quotes survive.
    // The size check keeps a lone quote from counting as its own partner.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        value = value.sliced(1, value.size() - 2);
    if (value.size() > MaxValueBytes)
        value.truncate(MaxValueBytes);
    return value;
}

bool IsBlankLine(QByteArrayView line) {
    return TrimBlanks(line).isEmpty();
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}  // namespace

std::vector<IniSection> ParseIniText(const QByteArray& text) {
    std::vector<IniSection> sections;
    for (const LineSpan& span : SplitLines(text)) {
        const QByteArrayView line = LineText(text, span);
        if (std::optional<QByteArray> name = SectionName(line)) {
            sections.push_back({*name, {}});
            continue;
        }
        // Entries before the first header belong to no section and are dropped.
        if (sections.empty())
            continue;
        if (std::optional<QByteArray> key = EntryKey(line))
            sections.back().entries.push_back({*key, EntryValue(line)});
    }
    return sections;
}

std::optional<QByteArray> FindIniValue(const std::vector<IniSection>& sections,
                                       const QByteArray& section, const QByteArray& key) {
    for (const IniSection& candidate : sections) {
        if (!SameName(candidate.name, section))
            continue;
        for (const IniEntry& entry : candidate.entries) {
            if (SameName(entry.key, key))
                return entry.value;
        }
        // Only the first section of that name is searched, even if a later one has the key;
        // WriteIniValue stops at the same section.
        return std::nullopt;
    }
    return std::nullopt;
}

bool HasIniSection(const std::vector<IniSection>& sections, const QByteArray& section) {
    return std::any_of(sections.begin(), sections.end(),
                       [&](const IniSection& s) { return SameName(s.name, section); });
}

// Accepts an optional sign, then decimal digits, or hexadecimal ones after "$" or "0x". Blanks or
// other trailing characters give nothing, as does a number out of range.
std::optional<qint32> ParseIniInteger(const QByteArray& value) {
    QByteArrayView rest(value);
    bool negative = false;
    if (!rest.isEmpty() && (rest.front() == '+' || rest.front() == '-')) {
        negative = rest.front() == '-';
        rest = rest.sliced(1);
    }
    int base = 10;
    if (rest.startsWith('$')) {
        base = 16;
        rest = rest.sliced(1);
    } else if (rest.startsWith("0x") || rest.startsWith("0X")) {
        base = 16;
        rest = rest.sliced(2);
    }
    if (rest.isEmpty())
        return std::nullopt;
    // Hexadecimal fills all 32 bits (so "$FFFFFFFF" is -1); decimal must fit the signed range.
    const quint64 limit = base == 16
                              ? 0xFFFFFFFFull
                              : quint64(std::numeric_limits<qint32>::max()) + (negative ? 1 : 0);
    quint64 magnitude = 0;
    for (char c : rest) {
        const int digit = HexDigit(c);
        if (digit < 0 || digit >= base)
            return std::nullopt;
        magnitude = magnitude * base + digit;
        // Checked at each digit, so the 64-bit magnitude cannot overflow however long the input
        // is.
        if (magnitude > limit)
            return std::nullopt;
    }
    const quint32 bits = quint32(magnitude);
    // Negating as unsigned avoids signed overflow: for "-2147483648" the bits 0x80000000 negate to
    // themselves, the lowest qint32.
    return qint32(negative ? 0u - bits : bits);
}

QByteArray WriteIniValue(const QByteArray& text, const QByteArray& section, const QByteArray& key,
                         const QByteArray& value) {
    const QByteArray entryLine = key + '=' + value;
    const std::vector<LineSpan> lines = SplitLines(text);

    // A line added after the file's last line needs that line ended first.
    auto insertLineAt = [&](qsizetype position, QByteArray added) {
        QByteArray result = text;
        if (position == text.size() && !text.isEmpty() && !text.endsWith('\r') &&
            !text.endsWith('\n'))
            added.prepend("\r\n");
        result.insert(position, added);
        return result;
    };

    std::size_t header = 0;
    while (header < lines.size()) {
        const std::optional<QByteArray> name = SectionName(LineText(text, lines[header]));
        if (name && SameName(*name, section))
            break;
        ++header;
    }
    if (header == lines.size())
        return insertLineAt(text.size(), '[' + section + "]\r\n" + entryLine + "\r\n");

    std::size_t lastFilled = header;
    for (std::size_t i = header + 1; i < lines.size(); ++i) {
        const QByteArrayView line = LineText(text, lines[i]);
        if (SectionName(line))
            break;
        const std::optional<QByteArray> lineKey = EntryKey(line);
        if (lineKey && SameName(*lineKey, key)) {
            QByteArray result = text;
            // The line takes the caller's spelling of the key and keeps its own line end. Later
            // duplicates stay, as FindIniValue returns the first.
            result.replace(lines[i].start, lines[i].contentEnd - lines[i].start, entryLine);
            return result;
        }
        if (!IsBlankLine(line))
            lastFilled = i;
    }
    // Goes after the section's last line that is not blank, so blank lines before the next header
    // stay there. Adding y to "[a]\r\nx=1\r\n\r\n[b]" inserts at offset 10, right below x.
    return insertLineAt(lines[lastFilled].end, entryLine + "\r\n");
}

}  // namespace vestrel
