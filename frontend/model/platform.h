// The few things of the model that differ between operating systems.
#pragma once

#include <QString>

// The folder of the running program file, also before (or without) an
// application object.
QString RunningProgramFolder();

// Whether a file name names a folder too: "/" everywhere, on Windows also a
// backslash or a drive colon.
bool HasFolderPart(const QString& fileName);

// How file names compare: without case on Windows and macOS, exactly elsewhere.
Qt::CaseSensitivity FilePathCase();
