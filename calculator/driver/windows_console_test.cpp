// What only Windows shows of the calculator's console: the front end starts
// it with standard input on NUL, which the C runtime's _isatty calls a
// terminal, and standard error has a text mode that doubles CR.
#include <gtest/gtest.h>

#include <string>

#include "testing/calculator_process.h"
#include "testing/parameter_files.h"

namespace mirzel {

namespace {

// A date past the window: the fatal stop. Waiting for a key on NUL would
// never end; the runner gives up after 20 s.
TEST(WindowsConsole, FatalStopWithInputOnNulEndsAtOnceWithTheBytesItWrote) {
    const calculator_process::Folder folder;
    calculator_process::WriteFile(folder.Path() / "p.in", SampleParameterFile({{2, "1 1 4001"}}));
    const calculator_process::Outcome outcome =
        calculator_process::RunCalculator(folder.Path(), {"p.in"}, {20, -1, -1});
    EXPECT_FALSE(outcome.timedOut) << "the fatal stop waited for a key";
    EXPECT_EQ(outcome.status, 255);
    EXPECT_EQ(outcome.err, "\r\nBad JDay\r\n");
    EXPECT_EQ(outcome.out,
              "Load parameters from file p.in - OK\r\nRuntime error 255 at 0001:0000.\r\n");
}

// A parameter error goes to standard output, CR LF unchanged.
TEST(WindowsConsole, ParameterErrorKeepsItsLineEnd) {
    const calculator_process::Folder folder;
    calculator_process::WriteFile(folder.Path() / "p.in", SampleParameterFile({{2, "40 13 1975"}}));
    const calculator_process::Outcome outcome =
        calculator_process::RunCalculator(folder.Path(), {"p.in"});
    EXPECT_EQ(outcome.status, 100);
    EXPECT_EQ(outcome.out, "Error in file p.in: bad DATE defined in line 2\r\n");
    EXPECT_EQ(outcome.err, "");
}

}  // namespace

}  // namespace mirzel
