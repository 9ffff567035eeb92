/*
 * Keeps a short list of project paths and one folder per dialog kind in an INI settings file. A
 * caller opens the settings, loads the list, passes it through WithRecentProject or
 * WithoutRecentProject, which work on copies, and stores the result. The file name set by
 * SetUserSettingsFile is process-wide and is read only on opening, so settings already open stay
 * with their file.
 */
#include "model/project/recent_projects.h"

#include <QDir>
#include <QFileInfo>

#include "model/system/os_services.h"

namespace vestrel {

namespace {

const QString RecentKey = QStringLiteral("recent/projects");

QString& SettingsFileOverride() {
    static QString path;
    return path;
}

// The comparison is textual: "/home/u/./b.lun" equals "/home/u/b.lun", but symbolic links are not
// followed and relative paths are not made absolute.
bool SamePath(const QString& a, const QString& b) {
    return QDir::cleanPath(QDir::fromNativeSeparators(a))
               .compare(QDir::cleanPath(QDir::fromNativeSeparators(b)), FilePathCase()) == 0;
}

QString FolderKey(const QString& kind) {
    return QStringLiteral("folders/") + kind;
}

}  // namespace

QStringList WithRecentProject(QStringList recent, const QString& path) {
    // Removing first makes a listed path move to the front, in its new spelling, without pushing
    // another one out.
    recent = WithoutRecentProject(std::move(recent), path);
    recent.prepend(path);
    // The check matters because resize would pad a shorter list with empty entries.
    if (recent.size() > MaxRecentProjects)
        recent.resize(MaxRecentProjects);
    return recent;
}

QStringList WithoutRecentProject(QStringList recent, const QString& path) {
    recent.removeIf([&](const QString& entry) { return SamePath(entry, path); });
    return recent;
}

std::unique_ptr<QSettings> OpenUserSettings() {
    if (!SettingsFileOverride().isEmpty())
        return std::make_unique<QSettings>(SettingsFileOverride(), QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QStringLiteral("Vestrel"), QStringLiteral("vestrel"));
}

void SetUserSettingsFile(const QString& path) {
    SettingsFileOverride() = path;
}

QStringList LoadRecentProjects(QSettings& settings) {
    QStringList recent;
    // A hand-edited file may hold anything: blanks and repeats are dropped.
    for (const QString& entry : settings.value(RecentKey).toStringList()) {
        // An equal size after removal means that no earlier entry names the same file, so the
        // first of several repeats stays.
        if (!entry.isEmpty() && recent.size() < MaxRecentProjects &&
            WithoutRecentProject(recent, entry).size() == recent.size())
            recent.append(entry);
    }
    return recent;
}

void StoreRecentProjects(QSettings& settings, const QStringList& recent) {
    settings.setValue(RecentKey, recent);
}

QString LoadLastFolder(QSettings& settings, const QString& kind) {
    return settings.value(FolderKey(kind)).toString();
}

// Only the parent folder is stored, made absolute so that it does not depend on a later current
// directory.
void StoreLastFolder(QSettings& settings, const QString& kind, const QString& chosenFile) {
    settings.setValue(FolderKey(kind),
                      QDir::toNativeSeparators(QFileInfo(chosenFile).absolutePath()));
}

}  // namespace vestrel
