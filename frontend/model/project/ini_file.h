// The INI layer of the project files, on raw bytes (the names are ASCII, the
// values code page 1251). Reading follows the rules of the system profile
// service that the files were first written with: names match regardless of
// case, a value loses its surrounding blanks and one pair of quotes and is cut
// at 2047 bytes, and the first section and key of a name count. Writing
// changes only the line of the key it writes and keeps every other byte.
#pragma once

#include <optional>
#include <vector>

#include <QByteArray>

namespace vestrel {

struct IniEntry {
    QByteArray key;
    QByteArray value;  // as read: trimmed, unquoted, cut
};

struct IniSection {
    QByteArray name;
    std::vector<IniEntry> entries;
};

// The whole file read at once; a pure function of the bytes. Lines end at
// CR LF, CR or LF; lines before the first section header and lines without
// "=" carry no entries.
std::vector<IniSection> ParseIniText(const QByteArray& text);

// The value of key in the first section named section, if both exist.
std::optional<QByteArray> FindIniValue(const std::vector<IniSection>& sections,
                                       const QByteArray& section, const QByteArray& key);

// Whether a section of that name exists, as FindIniValue matches names.
bool HasIniSection(const std::vector<IniSection>& sections, const QByteArray& section);

// A whole number as the profile service's integer reading takes it: an
// optional sign, then decimal digits, or hexadecimal digits after "$", "0x"
// or "0X", and nothing else. Nothing when the text is no such number or does
// not fit 32 bits.
std::optional<qint32> ParseIniInteger(const QByteArray& value);

// text with key=value written into section: the key's first line in the
// section replaced, or a line added after the section's last non-blank line,
// or the section added at the end of the text. New lines end with CR LF.
QByteArray WriteIniValue(const QByteArray& text, const QByteArray& section, const QByteArray& key,
                         const QByteArray& value);

}  // namespace vestrel
