// Property checks of the fuzz targets: a violated property prints what was
// expected and aborts, so that libFuzzer keeps the input as a finding and a
// replay under CTest fails.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

inline void Require(bool holds, std::string_view property) {
    if (!holds) {
        std::fprintf(stderr, "property violated: %.*s\n", static_cast<int>(property.size()),
                     property.data());
        std::abort();
    }
}
