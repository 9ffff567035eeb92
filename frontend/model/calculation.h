// One calculation run: project -> "temp.in" -> mirzel -> "temp.out" -> text.
#pragma once

#include <optional>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "model/message_box.h"
#include "model/project.h"

// Where a run happens: the folder that holds "temp.in" and "temp.out" (the
// calculator runs there) and the calculator's program file, either a name
// relative to that folder ("./mirzel") or an absolute path. Never a PATH search.
struct RunSetup {
    QString workFolder;
    QString calculatorProgram;
    QString calculatorName;  // the file name the messages show, e.g. "mirzel"
};

// The two program files as this platform names them ("mirzel", "mirzel.exe").
QString CalculatorFileName();
QString FrontendFileName();

// The setup of a front end run from its own folder: everything in the current
// directory, the calculator started by its relative name.
RunSetup DefaultRunSetup();

struct CalculatorOutcome {
    int exitCode = -1;     // -1 when it could not be started or did not exit normally
    QStringList messages;  // the calculator's console lines, progress dropped
};

QByteArray BuildParameterText(const Project& project);
bool WriteParameterFile(const QString& path, const QByteArray& text);
CalculatorOutcome StartCalculator(const RunSetup& setup);
// On failure reports and gives "ОШИБКА при чтении файла " + fileName instead.
QByteArray ReadResultFile(const QString& path, const QString& fileName,
                          MessageReporter& reporter);
QByteArray DotTableSpaces(QByteArray text);

// The result text (bytes of "temp.out", dotted), or nothing when the run ended early.
std::optional<QByteArray> RunCalculation(const Project& project, const RunSetup& setup,
                                         MessageReporter& reporter);

// Result bytes for display: code page 1251, with byte 248 between two digits
// shown as the degree sign.
QString DecodeResultText(const QByteArray& bytes);
