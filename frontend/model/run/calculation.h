// One calculation run: project -> "temp.in" -> mirzel -> "temp.out" -> text.
#pragma once

#include <optional>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "model/project/project.h"
#include "model/text/message_box.h"

namespace vestrel {

// Where a run happens: the folder in which each run makes its own private
// folder for "temp.in" and "temp.out" (the calculator runs there) and the
// calculator's program file, either a name relative to that folder
// ("./mirzel") or an absolute path. Never a PATH search.
struct RunSetup {
    QString workFolder;
    QString calculatorProgram;
    QString calculatorName;  // the file name the messages show, e.g. "mirzel"
};

// The two program files as this platform names them ("mirzel", "mirzel.exe").
QString CalculatorFileName();
QString FrontendFileName();

// The setup of a front end run from its own folder: runs in the current
// directory, the calculator named relative to it.
RunSetup DefaultRunSetup();

// The calculator's program file as an absolute path: a bare name is a file
// in the work folder, so the system's program search never takes part.
QString CalculatorPath(const RunSetup& setup);

// The names of the exchange files inside a run's folder.
QString ParameterFileName();
QString ResultFileName();
QString EventsFileName();  // the events file every run asks for

// The lines of "temp.in": the ten of old, then line 11 the rule, 12 the
// events file and 13 the rule of the Moon without course, every one written
// out. A value never brings a line break, NUL or Ctrl+Z (see field_text.h),
// so the file always has its thirteen lines.
QByteArray BuildParameterText(const Project& project);
bool WriteParameterFile(const QString& path, const QByteArray& text);

// Why the bytes of a result file are no table. The calculator ends every
// line with CR LF and writes no zero byte; a zero byte or a cut last line
// means a file that someone else wrote into or that was cut short.
enum class ResultFileFault { None, Unreadable, ZeroByte, CutLine };

// The fault of a result text read whole; an empty text has none.
ResultFileFault FindResultTextFault(const QByteArray& text);

struct ResultFileText {
    QByteArray text;  // the file's bytes; empty when it could not be read
    ResultFileFault fault = ResultFileFault::None;
};
ResultFileText ReadResultFile(const QString& path);

// What the result window shows when "temp.out" cannot be read:
// "ОШИБКА при чтении файла " + fileName.
QByteArray ReadErrorText(const QString& fileName);

QByteArray DotTableSpaces(QByteArray text);

// Result bytes for display: code page 1251, with byte 248 between two digits
// shown as the degree sign.
QString DecodeResultText(const QByteArray& bytes);

}  // namespace vestrel
