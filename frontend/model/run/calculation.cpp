// The pieces of a calculation run that are plain files and bytes: the
// parameter file, the result file and its rework for display. All files are
// bytes in code page 1251.
#include "model/run/calculation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "model/text/field_text.h"
#include "model/text/text_codec.h"
#include "textfields/parameter_lines.h"

namespace vestrel {

namespace {

// Plain range checks work on raw bytes: one above 127 fails them whether char is signed or not,
// and no locale takes part.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

QByteArray Latin1(std::string_view text) {
    return QByteArray(text.data(), qsizetype(text.size()));
}

}  // namespace

QString CalculatorFileName() {
#if defined(Q_OS_WIN)
    return QStringLiteral("mirzel.exe");
#else
    return QStringLiteral("mirzel");
#endif
}

QString FrontendFileName() {
#if defined(Q_OS_WIN)
    return QStringLiteral("vestrel.exe");
#else
    return QStringLiteral("vestrel");
#endif
}

RunSetup DefaultRunSetup() {
    return {QDir::currentPath(), QStringLiteral("./") + CalculatorFileName(), CalculatorFileName()};
}

QString CalculatorPath(const RunSetup& setup) {
    // An absolute calculatorProgram passes through unchanged; a relative one is joined to the work
    // folder, so "/tmp/w" with "./mirzel" gives "/tmp/w/./mirzel", cleaned to "/tmp/w/mirzel".
    return QDir::cleanPath(QDir(setup.workFolder).absoluteFilePath(setup.calculatorProgram));
}

QString ParameterFileName() {
    return QStringLiteral("temp.in");
}
QString ResultFileName() {
    return QStringLiteral("temp.out");
}
QString EventsFileName() {
    return QStringLiteral("temp.events");
}

QByteArray BuildParameterText(const Project& project) {
    using mirzel::ParameterLine;
    QByteArray text;
    // The order of the rows is the order of the lines in the file. Rows for which ProjectText
    // gives no text take their value from the branches below.
    for (const mirzel::ParameterLineRow& row : mirzel::ParameterLineRows) {
        if (const QString* value = ProjectText(project, row.id)) {
            text += EncodeCp1251(CleanFieldText(*value));
        } else if (row.id == ParameterLine::Progressions) {
            text += project.progressii ? "p" : "a";
        } else if (row.id == ParameterLine::ResultFile) {
            text += EncodeCp1251(ResultFileName());
        } else if (row.id == ParameterLine::Rule) {
            text += Latin1(mirzel::RuleLinePrefix) + Latin1(project.rule == DayRule::Sky
                                                                ? mirzel::SkyRuleName
                                                                : mirzel::AscendantRuleName);
        } else if (row.id == ParameterLine::Events) {
            text += Latin1(mirzel::EventsLinePrefix) + EncodeCp1251(EventsFileName());
        } else if (row.id == ParameterLine::Void) {
            text += Latin1(mirzel::VoidLinePrefix) +
                    Latin1(project.voidRule == mirzel::events::VoidRule::Modern
                               ? mirzel::ModernVoidName
                               : mirzel::TraditionalVoidName);
        } else {
            // This skips the line end too, so a row without a branch leaves no blank line and the
            // lines after it move up by one.
            continue;
        }
        text += "\r\n";
    }
    return text;
}

bool WriteParameterFile(const QString& path, const QByteArray& text) {
    QFile file(path);
    // NewOnly: a run's folder is new, so a file already there is none of ours.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    // The flush brings out a failed write, such as on a full disk, while it can still be returned;
    // asking for the error after close also catches a failure of the close itself.
    const bool written = file.write(text) == text.size() && file.flush();
    file.close();
    return written && file.error() == QFileDevice::NoError;
}

ResultFileFault FindResultTextFault(const QByteArray& text) {
    // A zero byte is reported ahead of a cut line when a text has both.
    if (text.contains('\0'))
        return ResultFileFault::ZeroByte;
    if (!text.isEmpty() && !text.endsWith("\r\n"))
        return ResultFileFault::CutLine;
    return ResultFileFault::None;
}

ResultFileText ReadResultFile(const QString& path) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        QByteArray text = file.read(file.size());
        // A failed read also gives empty bytes; only the error tells it from a file that is empty.
        if (file.error() == QFileDevice::NoError) {
            // Looked for before the return, because the move there would leave an empty text to
            // check.
            const ResultFileFault fault = FindResultTextFault(text);
            return {std::move(text), fault};
        }
    }
    return {QByteArray(), ResultFileFault::Unreadable};
}

QByteArray ReadErrorText(const QString& fileName) {
    return EncodeCp1251(
        QCoreApplication::translate("vestrel::Calculation", "ОШИБКА при чтении файла ") + fileName);
}

// The count of line feeds stops at 2: the two heading lines keep their
// blanks, the column titles and the table rows show full stops instead.
QByteArray DotTableSpaces(QByteArray text) {
    int lineFeeds = 0;
    for (char& byte : text) {
        // "a b\nc d\ne f" becomes "a b\nc d\ne.f"; a text with fewer than two line feeds comes
        // back unchanged.
        if (lineFeeds == 2) {
            if (byte == ' ')
                byte = '.';
        } else if (byte == '\n') {
            ++lineFeeds;
        }
    }
    return text;
}

QString DecodeResultText(const QByteArray& bytes) {
    QString text = DecodeCp1251(bytes);
    // The cast matters where char is signed: the byte then reads as -8 and would never equal a
    // plain 248.
    constexpr char DegreeByte = char(248);
    // Code page 1251 gives one character per byte, so i fits both bytes and text. The bounds keep
    // both neighbours inside, and under three bytes nothing runs. Elsewhere byte 248 stays the
    // letter "ш".
    for (qsizetype i = 1; i + 1 < bytes.size(); ++i) {
        if (bytes[i] == DegreeByte && IsDigit(bytes[i - 1]) && IsDigit(bytes[i + 1]))
            text[i] = u'°';
    }
    return text;
}

}  // namespace vestrel
