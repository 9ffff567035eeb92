// Project files: the nine values in the section "data" of an INI file in
// code page 1251, read and written through the INI layer on the file's bytes.
#include "model/project/project.h"

#include <QCoreApplication>
#include <array>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include "model/project/ini_file.h"
#include "model/system/os_services.h"
#include "model/text/field_text.h"
#include "model/text/text_codec.h"

namespace vestrel {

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

void ReportLoadFailure(MessageReporter& reporter) {
    reporter.ShowMessageBox(
        QCoreApplication::translate("vestrel::Project", "Ошибка при чтении файла!"),
        QStringLiteral("Vestrel"), MessageIcon::Error, MessageButtons::Ok);
}

bool ReportSaveFailure(MessageReporter& reporter) {
    reporter.ShowMessageBox(
        QCoreApplication::translate("vestrel::Project", "Ошибка при записи файла!"),
        QStringLiteral("Vestrel"), MessageIcon::Error, MessageButtons::Ok);
    return false;
}

// A missing file reads as empty; one that exists but cannot be read is a failure.
// So is anything but a plain file: a device such as /dev/zero never ends, and
// reading it whole would take all memory. So is a file above the size limit,
// of which no more than the limit is read.
std::optional<QByteArray> ReadExistingFile(const QString& path) {
    QFile file(path);
    if (!file.exists())
        return QByteArray();
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.read(MaxProjectFileBytes + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > MaxProjectFileBytes)
        return std::nullopt;
    return bytes;
}

// A file written by an editor that marks UTF-8 may start with the mark; the
// INI text is what follows it, and a save keeps the mark in front.
const QByteArray Utf8Mark = "\xEF\xBB\xBF";

QByteArray ByteOrderMark(const QByteArray& bytes) {
    return bytes.startsWith(Utf8Mark) ? Utf8Mark : QByteArray();
}

}  // namespace

Project StartProject() {
    Project project;
    project.timezone = QStringLiteral("3");
    project.months = QStringLiteral("3");
    return project;
}

Project NewProject() {
    Project project;
    project.timezone = QStringLiteral("3");
    return project;
}

QString ProgramFolder() {
    return RunningProgramFolder();
}

QString ResolveProjectPath(const QString& fileName) {
    if (HasFolderPart(fileName))
        return fileName;
    return QDir::toNativeSeparators(ProgramFolder() + u'/' + fileName);
}

bool LoadProject(const QString& path, Project& project, MessageReporter& reporter) {
    const std::optional<QByteArray> bytes = ReadExistingFile(path);
    if (!bytes) {
        ReportLoadFailure(reporter);
        return false;
    }
    const std::vector<IniSection> sections =
        ParseIniText(bytes->sliced(ByteOrderMark(*bytes).size()));
    QStringList cleaned;
    for (const TextKey& key : TextKeys) {
        QString value =
            DecodeCp1251(FindIniValue(sections, SectionData, key.name).value_or(QByteArray()));
        if (HoldsForbiddenFieldChar(value)) {
            value = CleanFieldText(value);
            cleaned.append(QLatin1String(key.name));
        }
        project.*key.field = value;
    }
    const QByteArray progressii =
        FindIniValue(sections, SectionData, KeyProgressii).value_or(QByteArray());
    project.progressii = ParseIniInteger(progressii).value_or(0) != 0;
    project.poyas =
        DecodeCp1251(FindIniValue(sections, SectionData, KeyPoyas).value_or(QByteArray()));

    // A zero byte or Ctrl+Z in a value would cut the calculator's line short.
    if (!cleaned.isEmpty())
        reporter.ShowMessageBox(
            QCoreApplication::translate("vestrel::Project",
                                        "В значениях %1 файла были управляющие символы "
                                        "(NUL, Ctrl+Z); они удалены.")
                .arg(cleaned.join(QStringLiteral(", "))),
            QStringLiteral("Vestrel"), MessageIcon::Warning, MessageButtons::Ok);

    reporter.ShowMessageBox(
        path, QCoreApplication::translate("vestrel::Project", "Готово. Проект открыт"),
        MessageIcon::None, MessageButtons::Ok);
    return true;
}

// The whole new file is built in memory and replaces the old one in a single
// step, so a failed save leaves the old file as it was. A file that exists but
// cannot be read is not replaced: its other lines would be lost.
bool SaveProject(const QString& path, const Project& project, MessageReporter& reporter) {
    const std::optional<QByteArray> old = ReadExistingFile(path);
    if (!old)
        return ReportSaveFailure(reporter);
    const QByteArray mark = ByteOrderMark(*old);
    QByteArray text = old->sliced(mark.size());
    for (const TextKey& key : TextKeys)
        text = WriteIniValue(text, SectionData, key.name,
                             EncodeCp1251(CleanFieldText(project.*key.field)));
    text = WriteIniValue(text, SectionData, KeyProgressii, project.progressii ? "1" : "0");
    // Without a zone id the file keeps the nine keys of old; a stale id of an
    // earlier save is emptied.
    if (!project.poyas.isEmpty() || FindIniValue(ParseIniText(text), SectionData, KeyPoyas))
        text = WriteIniValue(text, SectionData, KeyPoyas, EncodeCp1251(project.poyas));
    text.prepend(mark);
    if (text.size() > MaxProjectFileBytes)
        return ReportSaveFailure(reporter);

    const QFileInfo before(path);
    QSaveFile file(path);
    // A folder that cannot take the temporary file beside it: the file is
    // written in place (where it can be), as plain writes always did.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        return ReportSaveFailure(reporter);
    // The replacement keeps the old file's mode (QSaveFile copies it) and,
    // where the system lets us, its owner.
    if (before.exists())
        KeepFileOwner(file.handle(), before.ownerId(), before.groupId());
    // commit() replaces the old file even after a failed flush of the
    // buffered text (Qt 6.4), so the flush is checked here and a failure
    // cancels the replacement.
    if (file.write(text) != text.size() || !file.flush() || file.error() != QFileDevice::NoError) {
        file.cancelWriting();  // the temporary file goes with the object
        return ReportSaveFailure(reporter);
    }
    if (!file.commit())
        return ReportSaveFailure(reporter);

    reporter.ShowMessageBox(
        QCoreApplication::translate("vestrel::Project", "Проект успешно записан в файл."),
        QCoreApplication::translate("vestrel::Project", "Сделано!"), MessageIcon::None,
        MessageButtons::Ok);
    return true;
}

}  // namespace vestrel
