// The median and worst of a test's |differences| from its oracle, for the
// tolerances it checks and the figures it prints. Header only.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace mirzel {

struct ErrorSpread {
    std::vector<double> values;

    void Add(double difference) { values.push_back(std::fabs(difference)); }
    double Median() {
        std::sort(values.begin(), values.end());
        return values.empty() ? 0.0 : values[values.size() / 2];
    }
    double Worst() const {
        return values.empty() ? 0.0 : *std::max_element(values.begin(), values.end());
    }
    // "what: median M unit, worst W unit (count)".
    std::string Text(const char* what, const char* unit) {
        if (values.empty()) {
            return std::string(what) + ": none";
        }
        char text[160];
        std::snprintf(text, sizeof text, "%s: median %.3f %s, worst %.3f %s (%zu)", what,
                      Median(), unit, Worst(), unit, values.size());
        return text;
    }
};

}  // namespace mirzel
