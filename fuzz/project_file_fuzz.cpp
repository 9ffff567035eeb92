// Project-file bytes through the INI layer. The input is an existing file
// and, after NUL separators, up to nine values; the nine keys are written
// into the file as a save does, and the file is read back. Properties: every
// value comes back as the reading rules make it (outer blanks and one pair of
// quotes dropped, at most 2047 bytes); every other section and every other
// key of "data" stays as it was; writing the same values again changes
// nothing; whole numbers read back as themselves; code page 1251 text gives
// its bytes back.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include <QByteArray>
#include <QList>

#include "fuzz_check.h"
#include "model/project/ini_file.h"
#include "model/text/text_codec.h"

namespace vestrel {

namespace {

constexpr qsizetype MaxValueBytes = 2047;
const QByteArray Section = "data";
const std::array<QByteArray, 9> Keys{"nick",    "date",    "time",   "timezone",  "city",
                                     "shirota", "dolgota", "months", "progressii"};

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

QByteArray Lower(QByteArray text) {
    return text.toLower();
}

// What the reading rules make of a value written on one line.
QByteArray ValueAsRead(const QByteArray& written) {
    qsizetype from = 0;
    qsizetype to = written.size();
    while (from < to && IsBlank(written[from]))
        ++from;
    while (to > from && IsBlank(written[to - 1]))
        --to;
    QByteArray value = written.mid(from, to - from);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    return value.left(MaxValueBytes);
}

bool IsOurKey(const QByteArray& key) {
    for (const QByteArray& ours : Keys) {
        if (Lower(key) == ours)
            return true;
    }
    return false;
}

// The sections as read, with the keys of the first "data" section that a
// save writes taken out: what a save must leave as it was.
std::vector<IniSection> UntouchedPart(std::vector<IniSection> sections) {
    for (IniSection& section : sections) {
        if (Lower(section.name) != Section)
            continue;
        std::vector<IniEntry> others;
        for (const IniEntry& entry : section.entries) {
            if (!IsOurKey(entry.key))
                others.push_back(entry);
        }
        section.entries = others;
        break;
    }
    return sections;
}

bool SameSections(const std::vector<IniSection>& a, const std::vector<IniSection>& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].name != b[i].name || a[i].entries.size() != b[i].entries.size())
            return false;
        for (std::size_t j = 0; j < a[i].entries.size(); ++j) {
            if (a[i].entries[j].key != b[i].entries[j].key ||
                a[i].entries[j].value != b[i].entries[j].value)
                return false;
        }
    }
    return true;
}

bool HasSection(const std::vector<IniSection>& sections) {
    for (const IniSection& section : sections) {
        if (Lower(section.name) == Section)
            return true;
    }
    return false;
}

void CheckReading(const QByteArray& text) {
    for (const IniSection& section : ParseIniText(text)) {
        for (const IniEntry& entry : section.entries) {
            Require(
                !entry.key.contains('=') && !entry.key.contains('\r') && !entry.key.contains('\n'),
                "a key is the text before the first equals sign of one line");
            Require(!entry.value.contains('\r') && !entry.value.contains('\n'),
                    "a value lies within its line");
            Require(entry.value.size() <= MaxValueBytes, "a value keeps at most 2047 bytes");
            if (const std::optional<qint32> number = ParseIniInteger(entry.value))
                Require(ParseIniInteger(QByteArray::number(*number)) == number,
                        "a whole number reads back as itself");
        }
    }
}

QByteArray SaveValues(QByteArray text, const std::array<QByteArray, 9>& values) {
    for (std::size_t i = 0; i < Keys.size(); ++i)
        text = WriteIniValue(text, Section, Keys[i], values[i]);
    return text;
}

void CheckWriting(const QByteArray& input) {
    const QList<QByteArray> parts = input.split('\0');
    const QByteArray& old = parts.front();
    std::array<QByteArray, 9> values;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // The fields are one-line texts: a line end cannot be in a value.
        QByteArray value = parts.value(qsizetype(i) + 1);
        value.replace('\r', ' ').replace('\n', ' ');
        values[i] = value;
    }
    values.back() = values.back().isEmpty() ? "0" : "1";

    const QByteArray saved = SaveValues(old, values);
    const std::vector<IniSection> before = ParseIniText(old);
    const std::vector<IniSection> after = ParseIniText(saved);
    for (std::size_t i = 0; i < Keys.size(); ++i)
        Require(FindIniValue(after, Section, Keys[i]) == ValueAsRead(values[i]),
                "a written value reads back");
    Require(FindIniValue(after, "DATA", "NICK") == FindIniValue(after, Section, Keys[0]),
            "names match regardless of case");

    std::vector<IniSection> expected = UntouchedPart(before);
    if (!HasSection(before))
        expected.push_back({Section, {}});
    Require(SameSections(UntouchedPart(after), expected),
            "a save keeps every other section and key");
    Require(SaveValues(saved, values) == saved, "saving the same values again changes nothing");
}

}  // namespace

}  // namespace vestrel

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data),
                           data == nullptr ? 0 : qsizetype(size));
    Require(vestrel::EncodeCp1251(vestrel::DecodeCp1251(input)) == input,
            "code page 1251 text gives its bytes back");
    vestrel::CheckReading(input);
    vestrel::CheckWriting(input);
    return 0;
}
