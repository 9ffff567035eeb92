// Reference data files for the tests: one row a line, numbers after a kind
// word (or numbers only, kind ""), '#' starting a comment line. Header only: the tests that read
// rows link nothing for it.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace mirzel {

// The rows of `kind` in the file, each as its numbers; empty when the file
// cannot be read, so the caller's count check fails.
inline std::vector<std::vector<double>> ReadReferenceRows(const std::string& path,
                                                          std::string_view kind) {
    std::vector<std::vector<double>> rows;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream fields(line);
        std::string word;
        if (!kind.empty() && (!(fields >> word) || word != kind)) {
            continue;
        }
        std::vector<double> row;
        for (double value = 0.0; fields >> value;) {
            row.push_back(value);
        }
        rows.push_back(row);
    }
    return rows;
}

}  // namespace mirzel
