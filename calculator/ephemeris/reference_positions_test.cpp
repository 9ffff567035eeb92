// reference_positions.txt is what reference_positions.py writes from the
// tables as they are now: a term changed in moon_terms.h or a constant in
// the script must come with the data file written again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "testing/files.h"

namespace mirzel {

namespace {

TEST(ReferencePositionsTest, DataFileIsWhatTheScriptWrites) {
    if (std::system("python3 -c \"import mpmath\" >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "python3 with mpmath is not installed (Debian: python3-mpmath)";
    }
    const std::filesystem::path written =
        std::filesystem::temp_directory_path() / "reference_positions_test.txt";
    const std::string command =
        std::string("python3 \"") + REFERENCE_SCRIPT + "\" --output \"" + written.string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const std::string fresh = ReadFile(written);
    std::filesystem::remove(written);
    EXPECT_FALSE(fresh.empty());
    EXPECT_EQ(fresh, ReadFile(REFERENCE_POSITIONS));
}

}  // namespace

}  // namespace mirzel
