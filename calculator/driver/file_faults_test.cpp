// Faults of the file system met by the built calculator: parameter files that
// cannot be read or are gone, result files that cannot be created or fill the
// disk part way. Each gives its one message and exit status 100, and no file
// that was there before is damaged: a bad parameter file leaves an earlier
// result untouched, a result that cannot be finished holds the exact start of
// the table. Runs as root too: a folder's missing write permission does not
// stop root, so those cases take a path through a plain file instead.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "testing/calculator_process.h"
#include "testing/parameter_files.h"

namespace mirzel {

namespace {

namespace fs = std::filesystem;
using calculator_process::Folder;
using calculator_process::ReadFile;
using calculator_process::RunCalculator;
using calculator_process::WriteFile;

const std::string Earlier = "an earlier result\r\n";

// The sample birth without progressions.
std::string Parameters(const std::string& resultFile, int months = 1) {
    return SampleParameterFile({{8, std::to_string(months)}, {9, "a"}, {10, resultFile}});
}

bool IsRoot() {
    return ::geteuid() == 0;
}

TEST(ParameterFileFaults, EndWithTheirMessageAndLeaveAnEarlierResultAlone) {
    const Folder folder;
    const fs::path dir = folder.Path();
    WriteFile(dir / "r.out", Earlier);
    WriteFile(dir / "good.in", Parameters("r.out"));
    // A parameter file that was there and is gone: its name still leads to it.
    fs::create_symlink("gone.in", dir / "vanished.in");
    fs::create_directory(dir / "folder.in");
    WriteFile(dir / "plain", "a plain file\r\n");
    WriteFile(dir / "bad.in",
              "Sample\r\n12 13 1975\r\n14 30\r\n3\r\n\r\n55 45\r\n37 37\r\n1\r\na\r\nr.out\r\n");

    struct Case {
        std::string argument;
        std::string console;
    };
    const Case cases[] = {
        {"vanished.in", "File vanished.in not found.\r\n"},
        {"plain/p.in", "File plain/p.in not found.\r\n"},
        {"folder.in", "Error read file folder.in. Error code = " + std::to_string(EISDIR) + "\r\n"},
        {"bad.in", "Error in file bad.in: bad DATE defined in line 2\r\n"},
    };
    for (const Case& c : cases) {
        const calculator_process::Outcome outcome = RunCalculator(dir, {c.argument});
        EXPECT_FALSE(outcome.timedOut) << c.argument;
        EXPECT_EQ(outcome.status, 100) << c.argument;
        EXPECT_EQ(outcome.out, c.console) << c.argument;
        EXPECT_EQ(outcome.err, "") << c.argument;
        EXPECT_EQ(ReadFile(dir / "r.out"), Earlier) << c.argument;
        EXPECT_EQ(ReadFile(dir / "plain"), "a plain file\r\n") << c.argument;
    }
    // The same folder with a good file: the earlier result is replaced.
    const calculator_process::Outcome outcome = RunCalculator(dir, {"good.in"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_NE(ReadFile(dir / "r.out"), Earlier);
}

TEST(ParameterFileFaults, UnreadableFileEndsWithTheSystemsErrorCode) {
    if (IsRoot()) {
        GTEST_SKIP() << "root reads a file of mode 0000 all the same";
    }
    const Folder folder;
    const fs::path dir = folder.Path();
    WriteFile(dir / "r.out", Earlier);
    WriteFile(dir / "p.in", Parameters("r.out"));
    fs::permissions(dir / "p.in", fs::perms::none);
    const calculator_process::Outcome outcome = RunCalculator(dir, {"p.in"});
    EXPECT_EQ(outcome.status, 100);
    EXPECT_EQ(outcome.out,
              "Can not open file p.in. Error code = " + std::to_string(EACCES) + "\r\n");
    EXPECT_EQ(ReadFile(dir / "r.out"), Earlier);
}

std::string CreateFailure(const std::string& resultFile, int errorNumber) {
    return "Load parameters from file p.in - OK\r\nCan not create file " + resultFile +
           ". Error code = " + std::to_string(errorNumber) + "\r\n";
}

TEST(ResultFileFaults, ThatCannotBeCreatedEndTheRunAndTouchNothing) {
    const Folder folder;
    const fs::path dir = folder.Path();
    WriteFile(dir / "plain", "a plain file\r\n");
    fs::create_directories(dir / "taken" / "inside");
    WriteFile(dir / "taken" / "inside" / "kept", "kept\r\n");

    struct Case {
        std::string resultFile;
        int errorNumber;
    };
    const Case cases[] = {
        {"plain/r.out", ENOTDIR},  // a folder on the path that is a plain file
        {"taken", EISDIR},         // a result name that is a folder
    };
    for (const Case& c : cases) {
        WriteFile(dir / "p.in", Parameters(c.resultFile));
        const calculator_process::Outcome outcome = RunCalculator(dir, {"p.in"});
        EXPECT_EQ(outcome.status, 100) << c.resultFile;
        EXPECT_EQ(outcome.out, CreateFailure(c.resultFile, c.errorNumber)) << c.resultFile;
    }
    EXPECT_EQ(ReadFile(dir / "plain"), "a plain file\r\n");
    EXPECT_EQ(ReadFile(dir / "taken" / "inside" / "kept"), "kept\r\n");
}

TEST(ResultFileFaults, AFolderWithoutWritePermissionGetsNoResult) {
    if (IsRoot()) {
        GTEST_SKIP() << "root creates files in a mode 0500 folder all the same; "
                        "the path through a plain file stands in for it";
    }
    const Folder folder;
    const fs::path dir = folder.Path();
    fs::create_directory(dir / "locked");
    fs::permissions(dir / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    WriteFile(dir / "p.in", Parameters("locked/r.out"));
    const calculator_process::Outcome outcome = RunCalculator(dir, {"p.in"});
    EXPECT_EQ(outcome.status, 100);
    EXPECT_EQ(outcome.out, CreateFailure("locked/r.out", EACCES));
    EXPECT_TRUE(fs::is_empty(dir / "locked"));
}

// A file size limit in the calculator's process fails its writes with EFBIG
// part way through the table, as a disk that fills up would.
TEST(ResultFileFaults, ADiskThatFillsUpEndsTheRunWithTheTableSoFar) {
    const Folder folder;
    const fs::path dir = folder.Path();
    WriteFile(dir / "p.in", Parameters("r.out", 3));
    ASSERT_EQ(RunCalculator(dir, {"p.in"}).status, 0);
    const std::string whole = ReadFile(dir / "r.out");
    ASSERT_GT(whole.size(), 5000u);

    for (const long long limit : {0LL, 100LL, 4096LL, static_cast<long long>(whole.size()) - 1}) {
        fs::remove(dir / "r.out");
        const calculator_process::Outcome outcome = RunCalculator(dir, {"p.in"}, {30, limit});
        EXPECT_EQ(outcome.status, 100) << limit;
        const std::string message =
            "Error write file r.out. Error code = " + std::to_string(EFBIG) + "\r\n";
        ASSERT_GE(outcome.out.size(), message.size()) << limit;
        EXPECT_EQ(outcome.out.substr(outcome.out.size() - message.size()), message) << limit;
        EXPECT_EQ(outcome.out.find("All done OK"), std::string::npos) << limit;
        const std::string part = ReadFile(dir / "r.out");
        EXPECT_LE(part.size(), static_cast<std::size_t>(limit)) << limit;
        EXPECT_EQ(whole.compare(0, part.size(), part), 0)
            << "not the start of the table: " << limit;
    }
}

}  // namespace

}  // namespace mirzel
