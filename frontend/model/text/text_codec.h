// Code page 1251 (Windows Cyrillic) both ways: the bytes of the parameter
// file, the project files and the result file against the Unicode text of
// the widgets.
#pragma once

#include <QByteArray>
#include <QString>

namespace vestrel {

// One byte per character; a character the code page lacks becomes "?".
QByteArray EncodeCp1251(const QString& text);

// Every byte maps to one character, so EncodeCp1251 gives the bytes back.
QString DecodeCp1251(const QByteArray& bytes);

}  // namespace vestrel
