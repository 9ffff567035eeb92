// One calculation run: the project's values as a ten-line parameter file,
// the calculator started on it in the work folder, its result file read back
// and its table reworked for display. All files are bytes in code page 1251.
#include "model/calculation.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include "model/text_codec.h"

namespace {

const QString ParameterFileName = QStringLiteral("temp.in");
const QString ResultFileName = QStringLiteral("temp.out");
const QString ErrorCaption = QStringLiteral("ОШИБКА!!!");

void ReportError(MessageReporter& reporter, const QString& text, const QString& caption)
{
    reporter.ShowMessageBox(text, caption, MessageIcon::Error, MessageButtons::Ok);
}

// The calculator's console lines. Its progress overwrites itself with CR
// "Day N" and blanks and never ends a line, so lines are split at CR as well
// as LF and the progress pieces are dropped.
QStringList ConsoleMessages(const QByteArray& output)
{
    QStringList messages;
    const QString text = DecodeCp1251(output).replace(u'\r', u'\n');
    for (const QString& piece : text.split(u'\n')) {
        if (piece.trimmed().isEmpty() || piece.startsWith(QStringLiteral("Day ")))
            continue;
        messages.append(piece);
    }
    return messages;
}

// A bare name is a file in the work folder; the system's program search
// never takes part.
QString CalculatorPath(const RunSetup& setup)
{
    return QDir::cleanPath(QDir(setup.workFolder).absoluteFilePath(setup.calculatorProgram));
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

QString CalculatorFileName()
{
#if defined(Q_OS_WIN)
    return QStringLiteral("mirzel.exe");
#else
    return QStringLiteral("mirzel");
#endif
}

QString FrontendFileName()
{
#if defined(Q_OS_WIN)
    return QStringLiteral("vestrel.exe");
#else
    return QStringLiteral("vestrel");
#endif
}

RunSetup DefaultRunSetup()
{
    return {QDir::currentPath(), QStringLiteral("./") + CalculatorFileName(), CalculatorFileName()};
}

QByteArray BuildParameterText(const Project& project)
{
    QByteArray text;
    for (const QString* value : {&project.nick, &project.date, &project.time, &project.timezone,
                                 &project.city, &project.shirota, &project.dolgota, &project.months}) {
        text += EncodeCp1251(*value);
        text += "\r\n";
    }
    text += project.progressii ? "p\r\n" : "a\r\n";
    text += EncodeCp1251(ResultFileName);
    text += "\r\n";
    return text;
}

bool WriteParameterFile(const QString& path, const QByteArray& text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool written = file.write(text) == text.size() && file.flush();
    file.close();
    return written && file.error() == QFileDevice::NoError;
}

CalculatorOutcome StartCalculator(const RunSetup& setup)
{
    QProcess process;
    process.setWorkingDirectory(setup.workFolder);
    process.setProgram(CalculatorPath(setup));
    process.setArguments({ParameterFileName});
    // The calculator's fatal stop waits for a key: with no console behind it,
    // an open input pipe would keep it (and the blocked window) waiting forever.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QIODevice::ReadOnly);

    CalculatorOutcome outcome;
    if (!process.waitForStarted(-1))
        return outcome;
    process.waitForFinished(-1);
    outcome.messages = ConsoleMessages(process.readAll());
    if (process.exitStatus() == QProcess::NormalExit)
        outcome.exitCode = process.exitCode();
    return outcome;
}

QByteArray ReadResultFile(const QString& path, const QString& fileName, MessageReporter& reporter)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        QByteArray text = file.read(file.size());
        if (file.error() == QFileDevice::NoError) {
            const qsizetype zero = text.indexOf('\0');
            if (zero >= 0)
                text.truncate(zero);
            return text;
        }
    }
    ReportError(reporter, QStringLiteral("Ошибка чтения файла"), fileName);
    return EncodeCp1251(QStringLiteral("ОШИБКА при чтении файла ") + fileName);
}

// The count of line feeds stops at 2: the two heading lines keep their
// blanks, the column titles and the table rows show full stops instead.
QByteArray DotTableSpaces(QByteArray text)
{
    int lineFeeds = 0;
    for (char& byte : text) {
        if (lineFeeds == 2) {
            if (byte == ' ')
                byte = '.';
        } else if (byte == '\n') {
            ++lineFeeds;
        }
    }
    return text;
}

std::optional<QByteArray> RunCalculation(const Project& project, const RunSetup& setup,
                                         MessageReporter& reporter)
{
    const QDir folder(setup.workFolder);
    if (!WriteParameterFile(folder.filePath(ParameterFileName), BuildParameterText(project))) {
        ReportError(reporter, QStringLiteral("Не удалось записать файл:\n") + ParameterFileName,
                    ErrorCaption);
        return std::nullopt;
    }
    const CalculatorOutcome outcome = StartCalculator(setup);
    if (outcome.exitCode != 0) {
        // Say why: the calculator's own message (a bad line, "Bad JDay") tells
        // a wrong value apart from a missing program.
        QString text = QStringLiteral("Не удалось запустить:\n") + setup.calculatorName;
        if (!outcome.messages.isEmpty())
            text += QStringLiteral("\n\n") + outcome.messages.join(u'\n');
        ReportError(reporter, text, ErrorCaption);
        return std::nullopt;
    }
    QByteArray text = ReadResultFile(folder.filePath(ResultFileName), ResultFileName, reporter);
    return DotTableSpaces(std::move(text));
}

QString DecodeResultText(const QByteArray& bytes)
{
    QString text = DecodeCp1251(bytes);
    constexpr char DegreeByte = char(248);
    for (qsizetype i = 1; i + 1 < bytes.size(); ++i) {
        if (bytes[i] == DegreeByte && IsDigit(bytes[i - 1]) && IsDigit(bytes[i + 1]))
            text[i] = u'°';
    }
    return text;
}
