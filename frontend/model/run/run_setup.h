// Chooses where a calculation run happens and which calculator it starts.
//
// Run from a writable program folder (the build tree, an unpacked copy) the
// front end makes each run's private folder in that folder. Installed into a
// folder it cannot write, it makes them in a per-user folder of its own and
// names the calculator beside its own program file by absolute path. Never a
// PATH search either way.
#pragma once

#include <QString>

#include "model/run/calculation.h"

namespace vestrel {

// The decision alone, free of the system. programFolder is absolute;
// userFolder is the per-user folder, empty when there is none (the run then
// stays in the program folder and fails there with its usual report).
RunSetup PlanRunSetup(const QString& programFolder, bool programFolderWritable,
                      const QString& userFolder);

// The per-user folder for the exchange files, created with mode 0700 when
// missing; empty when the system names none or it cannot be made.
QString PrepareUserRunFolder();

// The system's side for a given program folder: checks whether it can be
// written and prepares the per-user folder only when it cannot.
RunSetup ChooseRunSetupFor(const QString& programFolder);

// ChooseRunSetupFor(ProgramFolder()), taken afresh for every run.
RunSetup ChooseRunSetup();

}  // namespace vestrel
