// Project files: the nine values in the section "data" of an INI file in
// code page 1251, read and written through the INI layer on the file's bytes.
#include "model/project.h"

#include <array>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "model/ini_file.h"
#include "model/platform.h"
#include "model/text_codec.h"

namespace {

const QByteArray SectionData = "data";

// The eight texts in file order; progressii comes last.
struct TextKey {
    const char* name;
    QString Project::*field;
};
constexpr std::array<TextKey, 8> TextKeys = {{
    {"nick", &Project::nick},
    {"date", &Project::date},
    {"time", &Project::time},
    {"timezone", &Project::timezone},
    {"city", &Project::city},
    {"shirota", &Project::shirota},
    {"dolgota", &Project::dolgota},
    {"months", &Project::months},
}};
const QByteArray KeyProgressii = "progressii";
const QByteArray KeyPoyas = "poyas";

void ReportLoadFailure(MessageReporter& reporter)
{
    reporter.ShowMessageBox(QStringLiteral("Ошибка при чтении файла!"), QStringLiteral("Vestrel"),
                            MessageIcon::Error, MessageButtons::Ok);
}

bool ReportSaveFailure(MessageReporter& reporter)
{
    reporter.ShowMessageBox(QStringLiteral("Ошибка при записи файла!"), QStringLiteral("Vestrel"),
                            MessageIcon::Error, MessageButtons::Ok);
    return false;
}

// A missing file reads as empty; one that exists but cannot be read is a failure.
// So is anything but a plain file: a device such as /dev/zero never ends, and
// reading it whole would take all memory.
std::optional<QByteArray> ReadExistingFile(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return QByteArray();
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

}  // namespace

Project StartProject()
{
    Project project;
    project.timezone = QStringLiteral("3");
    project.months = QStringLiteral("3");
    return project;
}

Project NewProject()
{
    Project project;
    project.timezone = QStringLiteral("3");
    return project;
}

QString ProgramFolder() { return RunningProgramFolder(); }

QString ResolveProjectPath(const QString& fileName)
{
    if (HasFolderPart(fileName))
        return fileName;
    return QDir::toNativeSeparators(ProgramFolder() + u'/' + fileName);
}

bool LoadProject(const QString& path, Project& project, MessageReporter& reporter)
{
    const std::optional<QByteArray> bytes = ReadExistingFile(path);
    if (!bytes) {
        ReportLoadFailure(reporter);
        return false;
    }
    const std::vector<IniSection> sections = ParseIniText(*bytes);
    for (const TextKey& key : TextKeys)
        project.*key.field = DecodeCp1251(FindIniValue(sections, SectionData, key.name).value_or(QByteArray()));
    const QByteArray progressii = FindIniValue(sections, SectionData, KeyProgressii).value_or(QByteArray());
    project.progressii = ParseIniInteger(progressii).value_or(0) != 0;
    project.poyas = DecodeCp1251(FindIniValue(sections, SectionData, KeyPoyas).value_or(QByteArray()));

    reporter.ShowMessageBox(path, QStringLiteral("Готово. Проект открыт"), MessageIcon::None,
                            MessageButtons::Ok);
    return true;
}

// The whole new file is built in memory and replaces the old one in a single
// step, so a failed save leaves the old file as it was. A file that exists but
// cannot be read is not replaced: its other lines would be lost.
bool SaveProject(const QString& path, const Project& project, MessageReporter& reporter)
{
    const std::optional<QByteArray> old = ReadExistingFile(path);
    if (!old)
        return ReportSaveFailure(reporter);
    QByteArray text = *old;
    for (const TextKey& key : TextKeys)
        text = WriteIniValue(text, SectionData, key.name, EncodeCp1251(project.*key.field));
    text = WriteIniValue(text, SectionData, KeyProgressii, project.progressii ? "1" : "0");
    // Without a zone id the file keeps the nine keys of old; a stale id of an
    // earlier save is emptied.
    if (!project.poyas.isEmpty() || FindIniValue(ParseIniText(text), SectionData, KeyPoyas))
        text = WriteIniValue(text, SectionData, KeyPoyas, EncodeCp1251(project.poyas));

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return ReportSaveFailure(reporter);
    // commit() replaces the old file even after a failed flush of the
    // buffered text (Qt 6.4), so the flush is checked here and a failure
    // cancels the replacement.
    if (file.write(text) != text.size() || !file.flush() || file.error() != QFileDevice::NoError) {
        file.cancelWriting();  // the temporary file goes with the object
        return ReportSaveFailure(reporter);
    }
    if (!file.commit())
        return ReportSaveFailure(reporter);

    reporter.ShowMessageBox(QStringLiteral("Проект успешно записан в файл."),
                            QStringLiteral("Сделано!"), MessageIcon::None, MessageButtons::Ok);
    return true;
}
