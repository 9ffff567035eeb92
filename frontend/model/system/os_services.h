// The few things of the model that differ between operating systems.
#pragma once

#include <memory>

#include <QByteArray>
#include <QString>

#include "model/place/zone_rules.h"

namespace vestrel {

// The folder of the running program file, also before (or without) an
// application object.
QString RunningProgramFolder();

// Whether a file name names a folder too: "/" everywhere, on Windows also a
// backslash or a drive colon.
bool HasFolderPart(const QString& fileName);

// Whether new files can be made in the folder. On Windows the file
// attributes that QFileInfo reads say nothing of the access rights (Program
// Files is not "read-only"), so a file is tried there.
bool FolderTakesNewFiles(const QString& folder);

// Gives the open file the owner and group (ids as QFileInfo gives them);
// quietly nothing where the system does not allow it or has no such ids.
void KeepFileOwner(int handle, uint ownerId, uint groupId);

// SIGTERM and SIGHUP end the application's event loop as a normal close
// does, so that everything (a running calculator too) is cleaned up on the
// way out. The signal handler only writes a byte into a socket pair; the
// event loop reads it. Where the system has no such signals, nothing.
// Call once, after the application object exists.
void QuitOnTerminationSignals();
// Whether such a signal has come: the windows then close without asking,
// as no one may be there to answer.
bool TerminationRequested();

// Removes the folder and everything in it. On Windows a process that has
// just ended may hold its working folder a few milliseconds longer (under
// Wine about 40 ms), and a folder in use cannot be removed: tried again
// for up to a second there.
bool RemoveFolderTree(const QString& path);

// How file names compare: without case on Windows and macOS, exactly elsewhere.
Qt::CaseSensitivity FilePathCase();

// The rules of a database zone id; nothing for an id they do not know.
// Qt's QTimeZone where it reads the system's tzdata; on Windows, where Qt
// knows only the registry's zones (no history, some missing), the copy of
// the database's files that the program carries (embedded_zones.h).
std::unique_ptr<ZoneRules> SystemZoneRules(const QByteArray& zoneId);

}  // namespace vestrel
