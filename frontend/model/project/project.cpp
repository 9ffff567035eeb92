// Project files: the nine values in the section "data" of an INI file in
// code page 1251, read and written through the INI layer on the file's bytes.
// The keys and their order are the parameter lines' (parameter_lines.h).
#include "model/project/project.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include <QCoreApplication>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringList>

#include "model/project/ini_file.h"
#include "model/system/os_services.h"
#include "model/system/whole_file.h"
#include "model/text/field_text.h"
#include "model/text/text_codec.h"

namespace vestrel {

namespace {

const QByteArray SectionData = "data";

QByteArray Latin1(std::string_view text) {
    return QByteArray(text.data(), qsizetype(text.size()));
}

QByteArray KeyOf(mirzel::ParameterLine line) {
    return Latin1(mirzel::RowOf(line).projectKey);
}

// The birth's zone id fills no parameter line.
const QByteArray KeyZoneId = "poyas";

// The parameter lines' own words for the rules.
const QByteArray SkyRuleName = Latin1(mirzel::SkyRuleName);
const QByteArray AscendantRuleName = Latin1(mirzel::AscendantRuleName);
const QByteArray ModernVoidName = Latin1(mirzel::ModernVoidName);
const QByteArray TraditionalVoidName = Latin1(mirzel::TraditionalVoidName);

// The headline, the file and why: the system's reason or the file's own.
void ReportLoadFailure(MessageReporter& reporter, const QString& path, const QString& reason) {
    reporter.ShowMessageBox(
        QCoreApplication::translate("vestrel::Project", "Ошибка при чтении файла!") + u'\n' +
            QDir::toNativeSeparators(path) + u'\n' + reason,
        QStringLiteral("Vestrel"), MessageIcon::Error, MessageButtons::Ok);
}

bool ReportSaveFailure(MessageReporter& reporter, const QString& path, const QString& reason) {
    reporter.ShowMessageBox(
        QCoreApplication::translate("vestrel::Project", "Ошибка при записи файла!") + u'\n' +
            QDir::toNativeSeparators(path) + u'\n' + reason,
        QStringLiteral("Vestrel"), MessageIcon::Error, MessageButtons::Ok);
    return false;
}

QString TooLargeReason() {
    return QCoreApplication::translate("vestrel::Project",
                                       "Файл больше %1 КБ, а проект много меньше: это не проект.")
        .arg(MaxProjectFileBytes / 1024);
}

// A missing file reads as empty; one that exists but cannot be read is a
// failure, with its reason. So is anything but a plain file: a device such as
// /dev/zero never ends, and reading it whole would take all memory. So is a
// file above the size limit, of which no more than the limit is read.
std::optional<QByteArray> ReadExistingFile(const QString& path, QString& problem) {
    QFile file(path);
    if (!file.exists())
        return QByteArray();
    if (!QFileInfo(path).isFile()) {
        problem =
            QCoreApplication::translate("vestrel::Project", "Это не файл, а папка или устройство.");
        return std::nullopt;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        problem = file.errorString();
        return std::nullopt;
    }
    QByteArray bytes = file.read(MaxProjectFileBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        problem = file.errorString();
        return std::nullopt;
    }
    if (bytes.size() > MaxProjectFileBytes) {
        problem = TooLargeReason();
        return std::nullopt;
    }
    return bytes;
}

// An editor that marks UTF-8 starts the file with the mark. No project in
// code page 1251 starts so ("п»ї" before the section), so the mark says how
// to read the file; a save writes it in the project format.
const QByteArray Utf8Mark = "\xEF\xBB\xBF";

bool MarkedAsUtf8(const QByteArray& bytes) {
    return bytes.startsWith(Utf8Mark);
}

// Code page 1251's letters are never valid UTF-8 together (a capital or
// small Cyrillic letter is a lead byte, and the next letter no continuation),
// so a file of valid UTF-8 that holds anything beyond ASCII was written as
// UTF-8 by an editor that does not mark it.
bool ReadsAsUtf8(const QByteArray& bytes) {
    if (MarkedAsUtf8(bytes))
        return true;
    const bool ascii = std::all_of(bytes.begin(), bytes.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii)
        return false;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

QByteArray WithoutMark(const QByteArray& bytes) {
    return MarkedAsUtf8(bytes) ? bytes.sliced(Utf8Mark.size()) : bytes;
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
    QString problem;
    if (!QFileInfo::exists(path))
        problem = QCoreApplication::translate("vestrel::Project", "Файл не найден.");
    const std::optional<QByteArray> bytes =
        problem.isEmpty() ? ReadExistingFile(path, problem) : std::nullopt;
    if (!bytes) {
        ReportLoadFailure(reporter, path, problem);
        return false;
    }
    const bool utf8 = ReadsAsUtf8(*bytes);
    const std::vector<IniSection> sections = ParseIniText(WithoutMark(*bytes));
    // Any other file (a picture, a document, random bytes) is left alone:
    // taken for a project, a save would add a section to it.
    if (!HasIniSection(sections, SectionData)) {
        ReportLoadFailure(reporter, path,
                          QCoreApplication::translate("vestrel::Project",
                                                      "В файле нет проекта: нет раздела [data]."));
        return false;
    }
    const auto valueOf = [&](const QByteArray& key) {
        const QByteArray value = FindIniValue(sections, SectionData, key).value_or(QByteArray());
        return utf8 ? QString::fromUtf8(value) : DecodeCp1251(value);
    };
    QStringList cleaned;
    for (const mirzel::ParameterLineRow& row : mirzel::ParameterLineRows) {
        QString* text = ProjectText(project, row.id);
        if (text == nullptr)
            continue;
        QString value = valueOf(KeyOf(row.id));
        if (HoldsForbiddenFieldChar(value)) {
            value = CleanFieldText(value);
            cleaned.append(QString::fromLatin1(KeyOf(row.id)));
        }
        *text = value;
    }
    const QByteArray progressii =
        FindIniValue(sections, SectionData, KeyOf(mirzel::ParameterLine::Progressions))
            .value_or(QByteArray());
    project.progressii = ParseIniInteger(progressii).value_or(0) != 0;
    project.zoneId = valueOf(KeyZoneId);
    const QString rule = valueOf(KeyOf(mirzel::ParameterLine::Rule));
    project.rule = DayRule::Ascendant;
    if (rule.compare(QLatin1String(SkyRuleName), Qt::CaseInsensitive) == 0)
        project.rule = DayRule::Sky;
    const QString voidRule = valueOf(KeyOf(mirzel::ParameterLine::Void));
    project.voidRule = voidRule.compare(QLatin1String(ModernVoidName), Qt::CaseInsensitive) == 0
                           ? mirzel::events::VoidRule::Modern
                           : mirzel::events::VoidRule::Traditional;

    // A zero byte or Ctrl+Z in a value would cut the calculator's line short.
    if (!cleaned.isEmpty())
        reporter.ShowMessageBox(
            QCoreApplication::translate("vestrel::Project",
                                        "В значениях %1 файла были управляющие символы "
                                        "(NUL, Ctrl+Z); они удалены.")
                .arg(cleaned.join(QStringLiteral(", "))),
            QStringLiteral("Vestrel"), MessageIcon::Warning, MessageButtons::Ok);
    // A rule of some later version: the table is not what its author saw.
    if (!rule.isEmpty() && project.rule == DayRule::Ascendant &&
        rule.compare(QLatin1String(AscendantRuleName), Qt::CaseInsensitive) != 0)
        reporter.ShowMessageBox(
            QCoreApplication::translate("vestrel::Project",
                                        "Правило лунных дней «%1» в файле неизвестно; "
                                        "взято правило по Асценденту.")
                .arg(rule.left(40)),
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
    QString problem;
    const std::optional<QByteArray> old = ReadExistingFile(path, problem);
    if (!old)
        return ReportSaveFailure(reporter, path, problem);
    // A file an editor saved as UTF-8 becomes a project file again, its
    // other lines included.
    const bool recoded = ReadsAsUtf8(*old);
    QByteArray text = recoded ? EncodeCp1251(QString::fromUtf8(WithoutMark(*old))) : *old;
    for (const mirzel::ParameterLineRow& row : mirzel::ParameterLineRows) {
        if (const QString* value = ProjectText(project, row.id))
            text = WriteIniValue(text, SectionData, KeyOf(row.id),
                                 EncodeCp1251(CleanFieldText(*value)));
    }
    text = WriteIniValue(text, SectionData, KeyOf(mirzel::ParameterLine::Progressions),
                         project.progressii ? "1" : "0");
    // Without a zone id the file keeps the nine keys of old; a stale id of an
    // earlier save is emptied. So for the rule: the default writes no key
    // (older programs read the file as before), a stale choice is undone.
    const auto hasKey = [&](const QByteArray& key) {
        return FindIniValue(ParseIniText(text), SectionData, key).has_value();
    };
    if (!project.zoneId.isEmpty() || hasKey(KeyZoneId))
        text = WriteIniValue(text, SectionData, KeyZoneId, EncodeCp1251(project.zoneId));
    const QByteArray ruleKey = KeyOf(mirzel::ParameterLine::Rule);
    if (project.rule == DayRule::Sky || hasKey(ruleKey))
        text = WriteIniValue(text, SectionData, ruleKey,
                             project.rule == DayRule::Sky ? SkyRuleName : AscendantRuleName);
    const bool modern = project.voidRule == mirzel::events::VoidRule::Modern;
    const QByteArray voidKey = KeyOf(mirzel::ParameterLine::Void);
    if (modern || hasKey(voidKey))
        text = WriteIniValue(text, SectionData, voidKey,
                             modern ? ModernVoidName : TraditionalVoidName);
    if (text.size() > MaxProjectFileBytes)
        return ReportSaveFailure(reporter, path, TooLargeReason());

    const QFileInfo before(path);
    QSaveFile file(path);
    // A folder that cannot take the temporary file beside it: the file is
    // written in place (where it can be), as plain writes always did.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        return ReportSaveFailure(reporter, path, file.errorString());
    // The replacement keeps the old file's mode (QSaveFile copies it) and,
    // where the system lets us, its owner.
    if (before.exists())
        KeepFileOwner(file.handle(), before.ownerId(), before.groupId());
    // commit() replaces the old file even after a failed flush of the
    // buffered text (Qt 6.4), so the flush is checked here and a failure
    // cancels the replacement.
    if (!WriteThrough(file, text, problem)) {
        file.cancelWriting();  // the temporary file goes with the object
        return ReportSaveFailure(reporter, path, problem);
    }
    if (!file.commit())
        return ReportSaveFailure(reporter, path, file.errorString());

    QString done =
        QCoreApplication::translate("vestrel::Project", "Проект успешно записан в файл.");
    if (recoded)
        done += u'\n' + QCoreApplication::translate("vestrel::Project",
                                                    "Файл был в кодировке UTF-8; теперь он записан "
                                                    "в кодировке проектов (Windows-1251).");
    reporter.ShowMessageBox(done, QCoreApplication::translate("vestrel::Project", "Сделано!"),
                            MessageIcon::None, MessageButtons::Ok);
    return true;
}

const QString* ProjectText(const Project& project, mirzel::ParameterLine line) {
    using mirzel::ParameterLine;
    switch (line) {
    case ParameterLine::Name:
        return &project.nick;
    case ParameterLine::Date:
        return &project.date;
    case ParameterLine::Time:
        return &project.time;
    case ParameterLine::TimeZone:
        return &project.timezone;
    case ParameterLine::City:
        return &project.city;
    case ParameterLine::Latitude:
        return &project.shirota;
    case ParameterLine::Longitude:
        return &project.dolgota;
    case ParameterLine::MonthCount:
        return &project.months;
    case ParameterLine::Progressions:
    case ParameterLine::ResultFile:
    case ParameterLine::Rule:
    case ParameterLine::Events:
    case ParameterLine::Void:
        break;
    }
    return nullptr;
}

QString* ProjectText(Project& project, mirzel::ParameterLine line) {
    return const_cast<QString*>(ProjectText(std::as_const(project), line));
}

}  // namespace vestrel
