// Code page 1251 (Windows Cyrillic) both ways: the bytes of the parameter
// file, the project files and the result file against the Unicode text of
// the widgets.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace vestrel {

// One byte per character; a character the code page lacks becomes "?".
QByteArray EncodeCp1251(const QString& text);

// Every byte maps to one character, so EncodeCp1251 gives the bytes back.
QString DecodeCp1251(const QByteArray& bytes);

// The first character of text that code page 1251 lacks (a whole code
// point, "İ", "ø", an emoji), or an empty string when it has them all.
QString FirstCharOutsideCp1251(QStringView text);

// Text with each letter that the code page lacks written as it has it:
// without its accents ("İstanbul" as "Istanbul", "São" as "Sao") or in the
// usual Latin spelling of a letter of its own ("ø" as "o", "ß" as "ss").
// What cannot be folded so stays as it is, for FirstCharOutsideCp1251 to find.
QString FoldToCp1251(QStringView text);

}  // namespace vestrel
