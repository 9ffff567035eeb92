// The project: the nine input values kept for one person and one place (and
// the zone id of the place when the city search chose it, and the rule of
// the lunar days), and its .lun file (INI layout, section "data", code page
// 1251). The keys are those of the parameter lines they fill
// (textfields/parameter_lines.h).
#pragma once

#include <QString>

#include "events/sky_event.h"
#include "model/text/message_box.h"
#include "textfields/parameter_lines.h"

namespace vestrel {

// What starts a lunar day: the calculator's own choice (parameter_lines.h).
using mirzel::DayRule;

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
    QString zoneId;
    // Kept under the optional key pravilo after poyas, and only when it was
    // ever anything but the default.
    DayRule rule = DayRule::Ascendant;
    // The rule of the Moon without course, kept under the optional key
    // bezkursa after pravilo, and only when it was ever anything but the
    // default.
    mirzel::events::VoidRule voidRule = mirzel::events::VoidRule::Traditional;

    friend bool operator==(const Project&, const Project&) = default;
};

// The project's text that fills a parameter line; nothing for the lines
// that hold no text of it (progressions, the result file, the rules, the
// events file).
const QString* ProjectText(const Project& project, mirzel::ParameterLine line);
QString* ProjectText(Project& project, mirzel::ParameterLine line);

Project StartProject();  // a fresh main window: timezone "3", months "3"
Project NewProject();    // after New: timezone "3", months empty

// The fields against the project as last loaded, saved or made afresh:
// whether leaving them would lose edits that no file holds.
class ProjectEdits {
public:
    void Settle(const Project& shown) { settled_ = shown; }
    bool Unsaved(const Project& shown) const { return shown != settled_; }

private:
    Project settled_ = StartProject();
};

// The folder of the front end's own program file, taken afresh each time.
QString ProgramFolder();

// A bare file name (no folder part) means a file in ProgramFolder.
QString ResolveProjectPath(const QString& fileName);

// A project file is under a kilobyte; anything above this is no project
// and is refused on load and on save.
constexpr qsizetype MaxProjectFileBytes = 1024 * 1024;

// Reads the keys in order into project, each as soon as it is read (a failure
// leaves the earlier ones set); reports success or failure through reporter.
// A file that starts with the UTF-8 byte-order mark was saved by an editor
// and is read as UTF-8 (no project in code page 1251 starts so). A value
// holding NUL or Ctrl+Z loses those characters, with a warning that names
// its key; an unknown rule is taken as the default, with a warning.
bool LoadProject(const QString& path, Project& project, MessageReporter& reporter);

// Writes the keys in order and through to the disk; reports the outcome. A
// file marked as UTF-8 is written in the project format (code page 1251, no
// mark), and the report says so.
bool SaveProject(const QString& path, const Project& project, MessageReporter& reporter);

}  // namespace vestrel
