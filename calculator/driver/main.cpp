// mirzel: reads the parameter file named by the first argument (default
// "LD.IN"), writes the lunar-day table to the result file it names.
// Exit status 0 after a run, 100 after a bad parameter or result file,
// 255 after the fatal stop or Ctrl+C.
#include "driver/lunar_days.h"
#include "driver/parameters.h"
#include "process_io.h"

int main(int argc, char** argv) {
    mirzel::ConsoleInit();
    const mirzel::RunParameters parameters = mirzel::LoadParameters(argc > 1 ? argv[1] : "");
    mirzel::RunLunarDays(parameters);
    return 0;
}
