// The sample birth of examples/sample.in as the calculator's loader checks
// it into RunParameters, for the tests and benchmarks of the driver.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>

#include "driver/parameters.h"
#include "testing/parameter_files.h"

namespace mirzel {

inline RunParameters SampleRun() {
    const std::vector<std::string> lines = SampleLines();
    std::array<std::string, ParameterLineCount> checked;
    std::copy_n(lines.begin(), std::min(lines.size(), checked.size()), checked.begin());
    RunParameters parameters;
    parameters.parameterFileName = "sample.in";
    parameters.subject.birth.Init();
    const std::string failure = CheckParameterLines(checked, parameters);
    if (!failure.empty() || lines.size() != ParameterLineCount) {
        throw std::runtime_error("examples/sample.in: " + failure);
    }
    return parameters;
}

}  // namespace mirzel
