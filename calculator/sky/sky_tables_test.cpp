// The committed data files are what their scripts write: the coefficient
// headers from libnova's source tables and the measured Delta-T from the
// IERS's files (generate_tables.py), and the oracle's
// reference file from python3-ephem (reference_sky.py). A hand edit, or a
// script changed without its output written again, shows here. Each test
// skips, saying why, where its input is not on the machine.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "testing/files.h"

namespace mirzel {

namespace {

constexpr const char* Python = "/usr/bin/python3";

// libnova's source folder: $LUNAR_LIBNOVA_SOURCE, or where `cd /tmp &&
// apt-get source libnova` puts it.
std::filesystem::path LibnovaSource() {
    const char* set = std::getenv("LUNAR_LIBNOVA_SOURCE");
    return set != nullptr ? std::filesystem::path(set) : std::filesystem::path("/tmp/libnova-0.16");
}

int RunCommand(const std::string& command) {
    return std::system(command.c_str());
}

// The first `count` lines of a text.
std::string FirstLines(const std::string& text, int count) {
    std::size_t end = 0;
    for (int i = 0; i < count && end != std::string::npos; ++i) {
        end = text.find('\n', end == 0 ? 0 : end + 1);
    }
    return text.substr(0, end);
}

TEST(SkyTablesTest, HeadersAreWhatTheGeneratorWrites) {
    const std::filesystem::path source = LibnovaSource();
    if (!std::filesystem::exists(source / "src" / "lunar.c")) {
        GTEST_SKIP() << "libnova's source is not at " << source
                     << " (cd /tmp && apt-get source libnova, or set LUNAR_LIBNOVA_SOURCE)";
    }
    if (RunCommand(std::string(Python) + " -c \"\" >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << Python << " does not run here";
    }
    const Folder out;
    const std::string command = std::string(Python) + " \"" + SKY_FOLDER +
                                "/generate_tables.py\" \"" + source.string() + "\" --output \"" +
                                out.Path().string() + "\"";
    ASSERT_EQ(RunCommand(command), 0) << command;
    for (const char* name :
         {"elp_terms.h", "elp_distance_fine_terms.h", "elp_de405_terms.h", "vsop_earth_terms.h",
          "vsop_planet_terms.h", "pluto_terms.h", "nutation_terms.h", "delta_t_table.h"}) {
        const std::string fresh = ReadFile(out.Path() / name);
        EXPECT_FALSE(fresh.empty()) << name;
        EXPECT_EQ(fresh, ReadFile(std::filesystem::path(SKY_FOLDER) / "generated" / name)) << name;
    }
}

// The measured Delta-T from the IERS's EOP C04 file (Debian's python3-astropy,
// which CI does not install: the committed header serves the build) and
// tzdata's leap-second list.
TEST(SkyTablesTest, MeasuredDeltaTIsWhatTheGeneratorWrites) {
    const std::filesystem::path eop =
        "/usr/lib/python3/dist-packages/astropy/utils/iers/data/eopc04_IAU2000.62-now";
    const std::filesystem::path leap = "/usr/share/zoneinfo/leap-seconds.list";
    for (const std::filesystem::path& source : {eop, leap}) {
        if (!std::filesystem::exists(source)) {
            GTEST_SKIP() << source << " is not here (Debian: python3-astropy, tzdata)";
        }
    }
    if (RunCommand(std::string(Python) + " -c \"\" >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << Python << " does not run here";
    }
    const Folder out;
    const std::string command =
        std::string(Python) + " \"" + SKY_FOLDER + "/generate_tables.py\" --eop \"" + eop.string() +
        "\" --leap-seconds \"" + leap.string() + "\" --output \"" + out.Path().string() + "\"";
    ASSERT_EQ(RunCommand(command), 0) << command;
    const std::string fresh = ReadFile(out.Path() / "delta_t_measured.h");
    const std::string kept =
        ReadFile(std::filesystem::path(SKY_FOLDER) / "generated" / "delta_t_measured.h");
    ASSERT_FALSE(fresh.empty());
    // The first two lines name the files' versions: a later tzdata's list
    // expires later, and so holds the last value longer, without either
    // header being wrong.
    if (FirstLines(fresh, 2) != FirstLines(kept, 2)) {
        GTEST_SKIP() << "other source files than the ones that wrote the header: "
                     << FirstLines(fresh, 2);
    }
    EXPECT_EQ(fresh, kept);
}

TEST(SkyTablesTest, ReferenceFileIsWhatTheOracleWrites) {
    if (RunCommand(std::string(Python) + " -c \"import ephem\" >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "python3-ephem is not installed (Debian: python3-ephem)";
    }
    const Folder out;
    const std::filesystem::path written = out.Path() / "reference_sky.txt";
    const std::string command = std::string(Python) + " \"" + SKY_FOLDER +
                                "/reference_sky.py\" --output \"" + written.string() + "\"";
    ASSERT_EQ(RunCommand(command), 0) << command;
    const std::string fresh = ReadFile(written);
    const std::string kept = ReadFile(std::filesystem::path(SKY_FOLDER) / "reference_sky.txt");
    // The first line names the oracle's version: another version's values
    // differ in their last digits without either being wrong.
    if (fresh.substr(0, fresh.find('\n')) != kept.substr(0, kept.find('\n'))) {
        GTEST_SKIP() << "another python3-ephem than the one that wrote the file: "
                     << fresh.substr(0, fresh.find('\n'));
    }
    EXPECT_EQ(fresh, kept);
}

}  // namespace

}  // namespace mirzel
