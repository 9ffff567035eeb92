// reference_positions.txt is what reference_positions.py writes from the
// tables as they are now: a term changed in moon_terms.h or a constant in
// the script must come with the data file written again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(ReferencePositionsTest, DataFileIsWhatTheScriptWrites) {
    if (std::system("python3 -c \"import mpmath\" >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "python3 with mpmath is not installed (Debian: python3-mpmath)";
    }
    const std::filesystem::path written =
        std::filesystem::temp_directory_path() / "reference_positions_test.txt";
    const std::string command = std::string("python3 \"") + REFERENCE_SCRIPT + "\" --output \"" +
                                written.string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const std::string fresh = ReadAll(written);
    std::filesystem::remove(written);
    EXPECT_FALSE(fresh.empty());
    EXPECT_EQ(fresh, ReadAll(REFERENCE_POSITIONS));
}

}  // namespace
