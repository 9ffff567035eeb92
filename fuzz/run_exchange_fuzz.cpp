// The run's exchange with the calculator: the same bytes as the contents of
// a result file and as the text of a field after an insertion (the first
// byte, if any, places the cursor). Properties: a result file reads back as
// its bytes, and its fault is "zero byte" exactly when it holds one and
// "cut line" exactly when it is not empty and does not end in CR LF; a
// cleaned field holds no CR, LF, NUL or Ctrl+Z, keeps a clean text and its
// cursor as they were, keeps in order what stood before the insertion's
// first line break and after the cursor (nothing after it when the cursor
// stands before a break: a text set whole), and stays as it is when cleaned
// again; a parameter file made of such values has its ten lines and the
// three of the run's choices.
#include <cstddef>
#include <cstdint>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include "fuzz_check.h"
#include "model/project/project.h"
#include "model/run/calculation.h"
#include "model/text/field_text.h"
#include "model/text/text_codec.h"

namespace vestrel {

namespace {

// The file round trip is most of an input's cost: in memory where the
// system has such a folder, ten times faster than on a disk.
QString FolderTemplate() {
    const QString name = QStringLiteral("/run_exchange-XXXXXX");
    const QString memory = QStringLiteral("/dev/shm");
    return (QFileInfo(memory).isDir() ? memory : QDir::tempPath()) + name;
}

const QString& ResultPath() {
    static const QTemporaryDir folder(FolderTemplate());
    static const QString path = folder.filePath(QStringLiteral("temp.out"));
    return path;
}

void CheckResultFile(const QByteArray& bytes) {
    const ResultFileFault fault = FindResultTextFault(bytes);
    if (bytes.contains('\0'))
        Require(fault == ResultFileFault::ZeroByte, "a zero byte is found");
    else if (!bytes.isEmpty() && !bytes.endsWith("\r\n"))
        Require(fault == ResultFileFault::CutLine, "a last line without CR LF is cut");
    else
        Require(fault == ResultFileFault::None, "whole lines without zero bytes are a table");

    QFile file(ResultPath());
    Require(
        file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size(),
        "the test's own file is written");
    file.close();
    const ResultFileText read = ReadResultFile(ResultPath());
    Require(read.text == bytes, "the file reads back whole");
    Require(read.fault == fault, "the file's fault is the fault of its bytes");
}

// text without the characters that are dropped wherever they stand.
QString WithoutNulAndCtrlZ(QString text) {
    return text.remove(QChar(u'\0')).remove(QChar(char16_t(0x1A)));
}

void CheckField(const QString& input, int cursor) {
    QString text = input;
    int at = cursor;
    CleanFieldInput(text, at);
    Require(!HoldsForbiddenFieldChar(text), "no forbidden character is left");
    Require(at >= 0 && at <= text.size(), "the cursor stays inside the text");
    if (!HoldsForbiddenFieldChar(input)) {
        Require(text == input && at == cursor, "a clean text stays as it is");
        return;
    }
    qsizetype firstBreak = -1;
    qsizetype lastBreak = -1;
    for (qsizetype i = 0; i < input.size(); ++i) {
        if (input[i] == u'\r' || input[i] == u'\n') {
            lastBreak = i;
            if (firstBreak < 0)
                firstBreak = i;
        }
    }
    if (firstBreak < 0) {
        Require(text == WithoutNulAndCtrlZ(input), "without breaks only NUL and Ctrl+Z go");
    } else {
        const QString before = WithoutNulAndCtrlZ(input.left(firstBreak));
        const QString after =
            cursor > lastBreak ? WithoutNulAndCtrlZ(input.mid(cursor)) : QString();
        Require(text == before + after, "the first line and the text after the insertion stay");
    }
    QString again = text;
    int againAt = at;
    CleanFieldInput(again, againAt);
    Require(again == text && againAt == at, "cleaning twice changes nothing");
}

void CheckParameterText(const QString& value) {
    Project project;
    for (QString* field : {&project.nick, &project.date, &project.time, &project.timezone,
                           &project.city, &project.shirota, &project.dolgota, &project.months})
        *field = value;
    const QByteArray text = BuildParameterText(project);
    // The ten lines of the fields, the rule, the events file and its rule.
    Require(text.count("\r\n") == 13 && text.count('\r') == 13 && text.count('\n') == 13,
            "the parameter file has thirteen lines");
    Require(text.endsWith("\r\nRULE=ASCENDANT\r\nEVENTS=temp.events\r\nVOID=TRADITIONAL\r\n"),
            "the choices close it");
    Require(!text.contains('\0') && !text.contains('\x1A'), "no zero byte, no Ctrl+Z");
    Require(text.startsWith(EncodeCp1251(CleanFieldText(value)) + "\r\n"),
            "the first line is the value's first line");
}

}  // namespace

}  // namespace vestrel

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data),
                           data == nullptr ? 0 : qsizetype(size));
    vestrel::CheckResultFile(bytes);
    const QString field = vestrel::DecodeCp1251(bytes.mid(1));
    const int cursor =
        bytes.isEmpty() ? 0 : int(static_cast<unsigned char>(bytes[0])) % int(field.size() + 1);
    vestrel::CheckField(field, cursor);
    vestrel::CheckParameterText(field);
    return 0;
}
