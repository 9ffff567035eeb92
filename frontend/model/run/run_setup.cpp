#include "model/run/run_setup.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>
#include <QStandardPaths>

#include "model/project/project.h"
#include "model/system/os_services.h"

namespace vestrel {

RunSetup PlanRunSetup(const QString& programFolder, bool programFolderWritable,
                      const QString& userFolder) {
    // The program folder is also the current directory (the main window sets
    // it), so this is DefaultRunSetup() without asking the system.
    RunSetup setup = DefaultRunSetup();
    if (programFolderWritable || userFolder.isEmpty()) {
        setup.workFolder = programFolder;
        return setup;
    }
    setup.workFolder = userFolder;
    setup.calculatorProgram = QDir::cleanPath(programFolder + u'/' + setup.calculatorName);
    return setup;
}

QString PrepareUserRunFolder() {
    // ~/.local/share/Vestrel; on Windows %LOCALAPPDATA%\Vestrel, not the roaming profile.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (folder.isEmpty())
        return {};
    if (QFileInfo(folder).isDir())
        return folder;
    // Only the last level is ours and private; the levels above it (such as
    // ~/.local/share) are shared and get the usual mode.
    const QFileInfo info(folder);
    if (!QDir().mkpath(info.absolutePath()))
        return {};
    const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    // Another instance may create it between the check and here.
    if (!QDir().mkdir(folder, ownerOnly) && !QFileInfo(folder).isDir())
        return {};
    return folder;
}

RunSetup ChooseRunSetupFor(const QString& programFolder) {
    // On Unix this asks access(2), so read-only mounts count as not writable;
    // root can write everywhere else and keeps the program-folder behaviour.
    const bool writable = FolderTakesNewFiles(programFolder);
    return PlanRunSetup(programFolder, writable, writable ? QString() : PrepareUserRunFolder());
}

RunSetup ChooseRunSetup() {
    return ChooseRunSetupFor(ProgramFolder());
}

}  // namespace vestrel
