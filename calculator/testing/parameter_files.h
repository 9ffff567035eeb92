// Parameter files for the calculator's tests: the one writer of their bytes
// and of their angle lines, and the sample birth read from examples/sample.in (Moscow, 12 March
// 1975, 14:30, zone 3) so that it is written down once. Reads no calculator code, so that the
// end-to-end tests stay black-box.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "testing/files.h"

namespace mirzel {

#ifndef LUNAR_SAMPLE_FILE
#error "LUNAR_SAMPLE_FILE must name examples/sample.in"
#endif

// Every line followed by CR LF.
inline std::string ParameterFileText(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += line + "\r\n";
    }
    return bytes;
}

// An angle line as a parameter file gives it, "-33 52", from arc minutes
// (north and east positive).
inline std::string AngleLine(int arcMinutes) {
    const int magnitude = arcMinutes < 0 ? -arcMinutes : arcMinutes;
    return (arcMinutes < 0 ? "-" : "") + std::to_string(magnitude / 60) + " " +
           std::to_string(magnitude % 60);
}

// The ten lines of examples/sample.in: NAME "Sample" ... NUMBER_OF_MONTH 3,
// PROGR_FLAG p, OUT_FILE_NAME sample.out.
inline std::vector<std::string> SampleLines() {
    return SplitCrLf(ReadFile(LUNAR_SAMPLE_FILE));
}

// The sample's lines with some replaced (line numbers from 1).
inline std::vector<std::string> SampleLines(
    const std::vector<std::pair<int, std::string>>& changes) {
    std::vector<std::string> lines = SampleLines();
    for (const auto& [number, text] : changes) {
        lines.at(static_cast<std::size_t>(number - 1)) = text;
    }
    return lines;
}

inline std::string SampleParameterFile(
    const std::vector<std::pair<int, std::string>>& changes = {}) {
    return ParameterFileText(SampleLines(changes));
}

}  // namespace mirzel
