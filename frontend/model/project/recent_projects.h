// The projects opened or saved last and the folders the dialogs start in,
// kept in the user's settings between runs.
#pragma once

#include <memory>

#include <QSettings>
#include <QString>
#include <QStringList>

namespace vestrel {

inline constexpr qsizetype MaxRecentProjects = 8;

// The list with path in front: newest first, each file once, at most
// MaxRecentProjects. Paths compare as the file system does.
QStringList WithRecentProject(QStringList recent, const QString& path);
// The list without path (a file that no longer exists).
QStringList WithoutRecentProject(QStringList recent, const QString& path);

// The user's settings: the configuration folder of the user, or the file that
// SetUserSettingsFile named (tests keep theirs in a temporary folder).
std::unique_ptr<QSettings> OpenUserSettings();
void SetUserSettingsFile(const QString& path);

QStringList LoadRecentProjects(QSettings& settings);
void StoreRecentProjects(QSettings& settings, const QStringList& recent);

// The folder a dialog of kind ("projects", "results") last chose a file in;
// empty when none was chosen yet.
QString LoadLastFolder(QSettings& settings, const QString& kind);
void StoreLastFolder(QSettings& settings, const QString& kind, const QString& chosenFile);

}  // namespace vestrel
