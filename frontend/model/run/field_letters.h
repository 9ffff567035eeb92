// The project files and the parameter file hold code page 1251: a letter it
// lacks ("İ", "ø") would reach them as "?". Such a field is refused before a
// run or a save, by its label and the letter, and never changed unasked.
#pragma once

#include <optional>

#include <QString>

#include "model/project/project.h"
#include "model/run/calculator_refusal.h"

namespace vestrel {

struct UnwritableChar {
    ProjectField field;
    QString character;  // one whole code point
};

// The first field, in the window's order, that holds a character code page
// 1251 lacks, and that character.
std::optional<UnwritableChar> FindUnwritableChar(const Project& project);

// "Город: буква «ø» не записывается в файлы проекта и параметров …", with
// what to write in its place where the code page has a plain form of it.
QString UnwritableCharText(const UnwritableChar& found);

}  // namespace vestrel
