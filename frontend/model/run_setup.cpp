/*
 * Uses the default setup as it is, adding nothing.
 */
#include "model/run_setup.h"

RunSetup ChooseRunSetup() { return DefaultRunSetup(); }
