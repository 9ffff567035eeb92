// The characters a field must never hold. Each value becomes one line of
// "temp.in" and one key of the .lun file: a line break would shift every later
// line, a zero byte would end the value early for the calculator and Ctrl+Z
// would end its whole file there.
#pragma once

#include <QString>

namespace vestrel {

// CR, LF, NUL or Ctrl+Z.
bool IsForbiddenFieldChar(QChar c);
bool HoldsForbiddenFieldChar(const QString& text);

// The text of an edit after a change, with the cursor after what was just
// put in. Since the field held no line break before, every break came with
// that insertion: its first line is kept, everything else of it up to the
// cursor goes, and NUL and Ctrl+Z are dropped wherever they are. A cursor
// that stands before a break means a text set whole: it keeps its first line
// only. The cursor moves with the text. A text without forbidden characters
// stays as it is.
void CleanFieldInput(QString& text, int& cursor);

// A whole value, as if it were put into an empty field: its first line
// without NUL and Ctrl+Z.
QString CleanFieldText(const QString& text);

}  // namespace vestrel
