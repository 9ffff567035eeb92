// The project: the nine input values kept for one person and one place (and
// the zone id of the place when the city search chose it), and
// its .lun file (INI layout, section "data", code page 1251).
#pragma once

#include <QString>

#include "model/text/message_box.h"

namespace vestrel {

struct Project {
    QString nick;
    QString date;
    QString time;
    QString timezone;
    QString city;
    QString shirota;  // latitude
    QString dolgota;  // longitude
    QString months;
    bool progressii = false;  // progressions
    // The place's IANA zone id ("Europe/Moscow") from the city search;
    // kept under the optional key poyas after the nine others.
    QString poyas;

    friend bool operator==(const Project&, const Project&) = default;
};

Project StartProject();  // a fresh main window: timezone "3", months "3"
Project NewProject();    // after New: timezone "3", months empty

// The folder of the front end's own program file, taken afresh each time.
QString ProgramFolder();

// A bare file name (no folder part) means a file in ProgramFolder.
QString ResolveProjectPath(const QString& fileName);

// A project file is under a kilobyte; anything above this is no project
// and is refused on load and on save.
constexpr qsizetype MaxProjectFileBytes = 1024 * 1024;

// Reads the keys in order into project, each as soon as it is read (a failure
// leaves the earlier ones set); reports success or failure through reporter.
// A leading UTF-8 byte-order mark is skipped. A value holding NUL or Ctrl+Z
// loses those characters, with a warning that names its key.
bool LoadProject(const QString& path, Project& project, MessageReporter& reporter);

// Writes the keys in order and through to the disk; reports the outcome.
bool SaveProject(const QString& path, const Project& project, MessageReporter& reporter);

}  // namespace vestrel
