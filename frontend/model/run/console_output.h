// The calculator's console output as the front end reads it: the one-line
// messages, and the "Day N" progress that overwrites itself with CR.
#pragma once

#include <optional>

#include <QByteArray>
#include <QStringList>

namespace vestrel {

// The console lines in code page 1251. The progress never ends a line, so
// lines are split at CR as well as LF and the progress pieces are dropped.
QStringList ConsoleMessages(const QByteArray& output);

// The number of the last complete "Day N" in the output so far; a number
// still being written (no blank or line end after it yet) does not count.
std::optional<int> LastProgressDay(const QByteArray& output);

}  // namespace vestrel
