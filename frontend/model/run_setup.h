// Chooses where a calculation run happens and which calculator it starts.
#pragma once

#include "model/calculation.h"

RunSetup ChooseRunSetup();
