// Runs the built calculator on real files in a temporary folder and checks
// its console bytes, exit status and result files. Every run has a session
// of its own and /dev/null as standard input, so that the fatal stop never
// waits for a key, also when a person runs the suite in a terminal.
#include <gtest/gtest.h>

#include "testing/calculator_process.h"
#include "testing/parameter_files.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace mirzel {

namespace {

namespace fs = std::filesystem;

using calculator_process::Outcome;
using calculator_process::ReadFile;
using calculator_process::WriteFile;

// The sample birth with one month, no progressions and result.out, some
// lines replaced (line numbers from 1).
std::string Parameters(const std::vector<std::pair<int, std::string>>& changes = {}) {
    std::vector<std::pair<int, std::string>> all{{8, "1"}, {9, "a"}, {10, "result.out"}};
    all.insert(all.end(), changes.begin(), changes.end());
    return SampleParameterFile(all);
}

// The console of a whole run: the load line, "Day N" after every table line,
// then "All done OK"; a run that stopped early shows no "All done OK".
std::string RunConsole(const std::string& parameterFile, int tableLines, bool finished) {
    std::string console = "Load parameters from file " + parameterFile + " - OK\r\n";
    for (int day = 1; day <= tableLines; ++day) {
        console += "\rDay " + std::to_string(day) + std::string(11, ' ');
    }
    if (finished) {
        console += "\r\nAll done OK\r\n";
    }
    return console;
}

int TableLines(const std::string& result) {
    int count = 0;
    for (std::size_t at = 0; (at = result.find("\r\n", at)) != std::string::npos; at += 2) {
        ++count;
    }
    return count - 3;  // two heading lines and the column titles
}

class MirzelTest : public testing::Test {
protected:
    // Starts the calculator in folder_; stopAfterOutput: once its standard
    // output has more than that many bytes, it is sent SIGINT.
    Outcome Run(const std::vector<std::string>& arguments, long long stopAfterOutput = -1) {
        calculator_process::Limits limits;
        limits.seconds = 60;
        limits.interruptAfter = stopAfterOutput;
        const Outcome outcome = calculator_process::RunCalculator(folder_, arguments, limits);
        EXPECT_FALSE(outcome.timedOut) << "the calculator did not end within 60 s";
        return outcome;
    }

    const calculator_process::Folder folderOwner_;
    const fs::path& folder_ = folderOwner_.Path();
};

// One test per folder of fixtures/: its params.in must give its expected.out.
class FixtureTest : public MirzelTest, public testing::WithParamInterface<std::string> {};

TEST_P(FixtureTest, GivesItsResultFile) {
    const fs::path fixture = fs::path(FIXTURES_DIR) / GetParam();
    const std::string expected = ReadFile(fixture / "expected.out");
    ASSERT_GE(TableLines(expected), 0);
    fs::copy_file(fixture / "params.in", folder_ / "params.in");

    const Outcome outcome = Run({"params.in"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(ReadFile(folder_ / "result.out"), expected);
    // Only a run without a birth date stops before its first line.
    const int lines = TableLines(expected);
    EXPECT_EQ(outcome.out, RunConsole("params.in", lines, lines > 0));
    EXPECT_EQ(outcome.err, "");
}

std::vector<std::string> FixtureNames() {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(FIXTURES_DIR)) {
        if (entry.is_directory()) {
            names.push_back(entry.path().filename().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

// An empty folder leaves the suite without tests, which GoogleTest reports
// as a failure of its own.
INSTANTIATE_TEST_SUITE_P(Fixtures, FixtureTest, testing::ValuesIn(FixtureNames()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             return info.param;
                         });

TEST_F(MirzelTest, BadParameterFilesStopWithTheirLine) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string message;
    };
    const std::string line2 = std::string(255, ' ') + "12 03 1975";  // the date is cut off
    const Case cases[] = {
        {"empty NAME first, whatever follows", Parameters({{1, ""}, {2, "x"}, {10, ""}}),
         ": NAME must be defined in line 1"},
        {"bad DATE", Parameters({{2, "31 04 1975"}}), ": bad DATE defined in line 2"},
        {"dated birth without a time", Parameters({{3, ""}}), ": bad TIME defined in line 3"},
        {"zone with a letter", Parameters({{4, "3h"}}), ": bad TIME_ZONE defined in line 4"},
        {"zone minutes past 59", Parameters({{4, "5:60"}}), ": bad TIME_ZONE defined in line 4"},
        {"zone hours past 16", Parameters({{4, "+17"}}), ": bad TIME_ZONE defined in line 4"},
        {"zone past -16:00", Parameters({{4, "-16:01"}}), ": bad TIME_ZONE defined in line 4"},
        {"zone with a decimal point", Parameters({{4, "5.5"}}),
         ": bad TIME_ZONE defined in line 4"},
        {"zone minutes with one digit", Parameters({{4, "5:3"}}),
         ": bad TIME_ZONE defined in line 4"},
        {"dated birth without a latitude", Parameters({{6, ""}}),
         ": bad LATITUDE defined in line 6"},
        {"longitude past 180", Parameters({{7, "181"}}), ": bad LONGITUDE defined in line 7"},
        {"month count with a trailing blank", Parameters({{8, "12 "}}),
         ": bad NUMBER_OF_MONTH defined in line 8"},
        {"flag after a blank", Parameters({{9, " p"}}), ": bad PROGR_FLAG defined in line 9"},
        {"nine lines", ParameterFileText({"A", "", "", "", "", "", "", "1", "p"}),
         ": OUT_FILE_NAME must be defined in line 10"},
        {"eight lines", ParameterFileText({"A", "", "", "", "", "", "", "1"}),
         ": bad PROGR_FLAG defined in line 9"},
        {"a tab in the result file's name", Parameters({{10, "r\tout"}}),
         ": bad OUT_FILE_NAME defined in line 10"},
        {"an escape in the result file's name", Parameters({{10, "r.out\x1b"}}),
         ": bad OUT_FILE_NAME defined in line 10"},
        {"Ctrl-Z ends the text", "A\r\n\r\n\r\n\r\n\r\n\r\n\r\n1\x1a\r\np\r\nr.out\r\n",
         ": bad PROGR_FLAG defined in line 9"},
        {"line 2 cut after 255 bytes", Parameters({{2, line2}}), ": bad DATE defined in line 2"},
        {"empty file", "", ": NAME must be defined in line 1"},
    };
    for (const Case& c : cases) {
        WriteFile(folder_ / "p.in", c.bytes);
        const Outcome outcome = Run({"p.in"});
        EXPECT_EQ(outcome.status, 100) << c.what;
        EXPECT_EQ(outcome.out, "Error in file p.in" + c.message + "\r\n") << c.what;
        EXPECT_FALSE(fs::exists(folder_ / "result.out")) << c.what;
        EXPECT_FALSE(fs::exists(folder_ / "r.out")) << c.what;
    }
}

TEST_F(MirzelTest, ParameterFileThatCannotBeRead) {
    fs::create_directories(folder_ / "folder");
    fs::create_symlink("loop2", folder_ / "loop1");
    fs::create_symlink("loop1", folder_ / "loop2");
    struct Case {
        std::vector<std::string> arguments;
        std::string out;
    };
    const Case cases[] = {
        {{"nosuch.in"}, "File nosuch.in not found.\r\n"},
        {{"nofolder/p.in"}, "File nofolder/p.in not found.\r\n"},
        {{}, "File LD.IN not found.\r\n"},
        {{""}, "File LD.IN not found.\r\n"},
        {{"loop1"}, "Can not open file loop1. Error code = " + std::to_string(ELOOP) + "\r\n"},
        {{"folder"}, "Error read file folder. Error code = " + std::to_string(EISDIR) + "\r\n"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = Run(c.arguments);
        EXPECT_EQ(outcome.status, 100) << c.out;
        EXPECT_EQ(outcome.out, c.out);
    }
}

// A parameter file is ten short lines: whatever has not given them within
// 1 MiB (a device, a file of one endless line) is refused with the read
// error, and a FIFO without a writer is opened without waiting.
TEST_F(MirzelTest, ParameterFilesThatNeverEndAreRefused) {
    constexpr std::size_t Limit = 1024 * 1024;
    const auto endingAt = [](std::size_t size) {
        std::string text = Parameters({{1, "N"}});
        text.pop_back();  // the tenth line ends at its CR
        text.insert(0, size - text.size(), 'N');
        return text;
    };
    WriteFile(folder_ / "limit.in", endingAt(Limit));
    WriteFile(folder_ / "over.in", endingAt(Limit + 1));
    WriteFile(folder_ / "tail.in", Parameters() + std::string(2 * Limit, 'x'));
    ASSERT_EQ(::mkfifo((folder_ / "fifo.in").c_str(), 0600), 0);
    const std::string tooBig = ". Error code = " + std::to_string(EFBIG) + "\r\n";
    struct Case {
        std::string argument;
        int status;
        std::string out;  // the start of the console
    };
    const Case cases[] = {
        {"/dev/zero", 100, "Error read file /dev/zero" + tooBig},
        {"over.in", 100, "Error read file over.in" + tooBig},
        {"limit.in", 0, "Load parameters from file limit.in - OK\r\n"},
        {"tail.in", 0, "Load parameters from file tail.in - OK\r\n"},
        {"fifo.in", 100, "Error in file fifo.in: NAME must be defined in line 1\r\n"},
    };
    for (const Case& c : cases) {
        if (c.argument == "/dev/zero" && !fs::exists(c.argument)) {
            continue;
        }
        const Outcome outcome = Run({c.argument});
        EXPECT_EQ(outcome.status, c.status) << c.argument;
        EXPECT_EQ(outcome.out.substr(0, c.out.size()), c.out) << c.argument;
        if (c.status != 0) {
            EXPECT_EQ(outcome.out, c.out) << c.argument;
        }
    }
}

// Line 11 "RULE=..." chooses the rule; every other line 11 leaves the file
// as it was, bytes of the table included. The size limit is the ten lines'.
TEST_F(MirzelTest, LineElevenChoosesTheRuleInItsOwnFormOnly) {
    WriteFile(folder_ / "p.in", Parameters());
    ASSERT_EQ(Run({"p.in"}).status, 0);
    const std::string ascendant = ReadFile(folder_ / "result.out");
    fs::remove(folder_ / "result.out");

    constexpr std::size_t Limit = 1024 * 1024;
    std::string atLimit = Parameters({{1, "N"}});
    atLimit.insert(0, Limit - atLimit.size(), 'N');
    enum class Expect { SameTable, Sky, BadRule };
    struct Case {
        const char* what;
        std::string bytes;
        Expect expect;
    };
    const Case cases[] = {
        {"explicit default", Parameters() + "RULE=ASCENDANT\r\n", Expect::SameTable},
        {"any case, no line end", Parameters() + "RULE=Ascendant", Expect::SameTable},
        {"another text", Parameters() + "SKY\r\n", Expect::SameTable},
        {"another key", Parameters() + "RULES=SKY\r\n", Expect::SameTable},
        {"a key in small letters", Parameters() + "rule=SKY\r\n", Expect::Sky},
        {"blanks and tabs about", Parameters() + " \tRULE = SKY\t \r\n", Expect::Sky},
        {"a bad value in small letters", Parameters() + "rule=x\r\nRULE=SKY", Expect::BadRule},
        {"Ctrl-Z before it", Parameters() + "\x1aRULE=SKY\r\n", Expect::SameTable},
        {"as line 12", Parameters() + "anything\r\nRULE=SKY\r\n", Expect::SameTable},
        {"megabytes without a line end", Parameters() + std::string(2 * Limit, 'R'),
         Expect::SameTable},
        {"the sky", Parameters() + "RULE=SKY\r\n", Expect::Sky},
        {"the sky in small letters", Parameters() + "RULE=sky", Expect::Sky},
        {"an unknown rule", Parameters() + "RULE=MOONRISE\r\n", Expect::BadRule},
        {"a rule then megabytes", Parameters() + "RULE=" + std::string(2 * Limit, 'S'),
         Expect::BadRule},
        {"a rule right after a megabyte of ten lines", atLimit + "RULE=MOON", Expect::BadRule},
    };
    for (const Case& c : cases) {
        WriteFile(folder_ / "p.in", c.bytes);
        const Outcome outcome = Run({"p.in"});
        if (c.expect == Expect::BadRule) {
            EXPECT_EQ(outcome.status, 100) << c.what;
            EXPECT_EQ(outcome.out, "Error in file p.in: bad RULE defined in line 11\r\n") << c.what;
            EXPECT_FALSE(fs::exists(folder_ / "result.out")) << c.what;
            continue;
        }
        EXPECT_EQ(outcome.status, 0) << c.what;
        const std::string result = ReadFile(folder_ / "result.out");
        EXPECT_EQ(outcome.out, RunConsole("p.in", TableLines(result), true)) << c.what;
        if (c.expect == Expect::SameTable) {
            EXPECT_EQ(result, ascendant) << c.what;
        } else {
            EXPECT_NE(result.find(", Rule = SKY\r\n"), std::string::npos) << c.what;
            EXPECT_NE(result, ascendant) << c.what;
        }
        fs::remove(folder_ / "result.out");
    }
}

// A line ends at LF with or without a CR before it: a file of a Linux
// editor gives the table of the same lines with CR LF.
TEST_F(MirzelTest, LinesEndAtLineFeedsToo) {
    WriteFile(folder_ / "p.in", Parameters({{10, "r.out"}}) + "RULE=SKY\r\n");
    ASSERT_EQ(Run({"p.in"}).status, 0);
    const std::string sky = ReadFile(folder_ / "r.out");
    ASSERT_NE(sky.find(", Rule = SKY\r\n"), std::string::npos);
    fs::remove(folder_ / "r.out");

    std::string lineFeeds = Parameters({{10, "r.out"}}) + "RULE=SKY\r\n";
    for (std::size_t at = lineFeeds.find("\r\n"); at != std::string::npos;
         at = lineFeeds.find("\r\n", at)) {
        lineFeeds.erase(at, 1);
    }
    std::string tenthByLineFeed = Parameters({{10, "r.out"}}) + "RULE=SKY\r\n";
    tenthByLineFeed.erase(tenthByLineFeed.find("r.out\r\n") + 5, 1);
    for (const std::string& bytes : {lineFeeds, tenthByLineFeed}) {
        WriteFile(folder_ / "p.in", bytes);
        const Outcome outcome = Run({"p.in"});
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(ReadFile(folder_ / "r.out"), sky);
        EXPECT_EQ(outcome.out, RunConsole("p.in", TableLines(sky), true));
        fs::remove(folder_ / "r.out");
        // No file whose name holds the rest of the text.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
    }
}

// The side of an angle: a minus before 0 degrees is west / south, and a
// side named in letters is the side of the minus.
TEST_F(MirzelTest, AnglesKeepTheirSideWithinADegreeOfZeroAndInLetters) {
    const auto table = [&](const std::string& latitude, const std::string& longitude) {
        WriteFile(folder_ / "p.in", Parameters({{6, latitude}, {7, longitude}}));
        const Outcome outcome = Run({"p.in"});
        EXPECT_EQ(outcome.status, 0) << latitude << " / " << longitude;
        std::string result = ReadFile(folder_ / "result.out");
        fs::remove(folder_ / "result.out");
        return result;
    };
    const std::string london = table("51 30", "-0 07");
    EXPECT_NE(london.find("  51\xF8"
                          "30'/-0\xF8"
                          "07', Time_zone"),
              std::string::npos);
    EXPECT_NE(london, table("51 30", "0 07"));
    EXPECT_EQ(london, table("51 30", "0 07 W"));
    const std::string quito = table("-0 13", "-78 31");
    EXPECT_NE(quito.find("  -0\xF8"
                         "13'/-78\xF8"
                         "31', Time_zone"),
              std::string::npos);
    EXPECT_EQ(quito, table("0 13 S", "78 31 w"));
    const std::string sydney = table("-33 52", "151 13");
    EXPECT_EQ(sydney, table("S 33 52", "151 13"));
    EXPECT_EQ(sydney, table("33 52 \xfe.\xf8.", "151 13 E"));  // "ю.ш."

    WriteFile(folder_ / "p.in", Parameters({{6, "-33 52 N"}}));
    EXPECT_EQ(Run({"p.in"}).out, "Error in file p.in: bad LATITUDE defined in line 6\r\n");
    WriteFile(folder_ / "p.in", Parameters({{7, "151 13 S"}}));
    EXPECT_EQ(Run({"p.in"}).out, "Error in file p.in: bad LONGITUDE defined in line 7\r\n");
    EXPECT_FALSE(fs::exists(folder_ / "result.out"));
}

// Lines 12 and 13 ask for the events file; they never change the table, and
// a bad value stops the run before anything is written.
TEST_F(MirzelTest, LinesTwelveAndThirteenAskForEventsOnly) {
    const std::string sky = Parameters() + "RULE=SKY\r\n";
    WriteFile(folder_ / "p.in", sky);
    ASSERT_EQ(Run({"p.in"}).status, 0);
    const std::string table = ReadFile(folder_ / "result.out");
    fs::remove(folder_ / "result.out");
    const struct {
        std::string after;
        const char* refusal;  // nullptr: the same table
    } cases[] = {
        {"EVENTS=e.ev\r\nVOID=MODERN\r\n", nullptr},
        {" events = e.ev \n void = traditional\n", nullptr},
        {"not events\r\nVOID=x\r\n", nullptr},
        {"EVENTS=\r\n", ": bad EVENTS defined in line 12"},
        {"EVENTS=e\tev\r\n", ": bad EVENTS defined in line 12"},
        {"EVENTS=result.out\r\n", ": bad EVENTS defined in line 12"},
        {"EVENTS=e.ev\r\nVOID=ALL\r\n", ": bad VOID defined in line 13"},
    };
    for (const auto& c : cases) {
        WriteFile(folder_ / "p.in", sky + c.after);
        const Outcome outcome = Run({"p.in"});
        if (c.refusal != nullptr) {
            EXPECT_EQ(outcome.status, 100) << c.after;
            EXPECT_EQ(outcome.out, "Error in file p.in" + std::string(c.refusal) + "\r\n");
            EXPECT_FALSE(fs::exists(folder_ / "result.out")) << c.after;
            continue;
        }
        EXPECT_EQ(outcome.status, 0) << c.after;
        EXPECT_EQ(ReadFile(folder_ / "result.out"), table) << c.after;
        fs::remove(folder_ / "result.out");
    }
}

std::vector<std::vector<std::string>> TabbedLines(const std::string& text) {
    std::vector<std::vector<std::string>> lines;
    std::size_t at = 0;
    for (std::size_t end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2) {
        std::vector<std::string> fields;
        std::stringstream line(text.substr(at, end - at));
        for (std::string field; std::getline(line, field, '\t');) {
            fields.push_back(field);
        }
        lines.push_back(fields);
    }
    EXPECT_EQ(at, text.size()) << "a line without CR LF";
    return lines;
}

// A table line's date, time and lunar day as the events file writes them:
// "  5.03.1975 We   8:30:15    1 ..." gives "05.03.1975", "08:30:15", "day=1".
struct TableClock {
    std::string date;
    std::string time;
    std::string day;
};
TableClock TableClockOf(const std::string& line) {
    std::istringstream words(line);
    std::string date, weekday, time, day;
    words >> date >> weekday >> time >> day;
    return {(date.size() == 9 ? "0" : "") + date, (time.size() == 7 ? "0" : "") + time,
            "day=" + day};
}

// Seconds since 1970 of an events file's UTC text, 2027-01-03T14:51:04Z.
long long UtcTextSeconds(const std::string& text) {
    int year = 0, month = 0, day = 0, hours = 0, minutes = 0, seconds = 0;
    char c = 0;
    std::istringstream(text) >> year >> c >> month >> c >> day >> c >> hours >> c >> minutes >> c >>
        seconds;
    const std::chrono::sys_days days{std::chrono::year{year} / month / day};
    return days.time_since_epoch().count() * 86400LL + hours * 3600 + minutes * 60 + seconds;
}

// Both rules: the events file carries every table line as a lunar day at the
// table's own clock, the true new moons of its months and the rest of the
// month's facts, in time order; the console and the table are those of the
// run without it.
TEST_F(MirzelTest, EventsFileCarriesTheTableAndItsNewMoons) {
    for (const std::string rule : {"ASCENDANT", "SKY"}) {
        const std::string plain = Parameters({{8, "2"}}) + "RULE=" + rule + "\r\n";
        WriteFile(folder_ / "p.in", plain);
        const Outcome without = Run({"p.in"});
        const std::string table = ReadFile(folder_ / "result.out");
        WriteFile(folder_ / "p.in", plain + "EVENTS=e.ev\r\nVOID=MODERN\r\n");
        const Outcome with = Run({"p.in"});
        ASSERT_EQ(with.status, 0) << rule;
        EXPECT_EQ(with.out, without.out) << rule;
        EXPECT_EQ(ReadFile(folder_ / "result.out"), table) << rule;

        const auto lines = TabbedLines(ReadFile(folder_ / "e.ev"));
        ASSERT_GE(lines.size(), 6u) << rule;
        using Fields = std::vector<std::string>;
        EXPECT_EQ(lines[0], (Fields{"format", "mirzel-events", "1"}));
        EXPECT_EQ(lines[1], (Fields{"zone", "+03:00"}));
        EXPECT_EQ(lines[2], (Fields{"rule", rule}));
        EXPECT_EQ(lines[3], (Fields{"void", "MODERN"}));
        ASSERT_EQ(lines[4].size(), 2u);
        ASSERT_EQ(lines[5].size(), 2u);
        EXPECT_EQ(lines[4][0], "from");
        EXPECT_EQ(lines[5][0], "to");

        std::vector<std::string> tableLines;
        for (std::size_t at = 0, line = 0, end; (end = table.find("\r\n", at)) != std::string::npos;
             at = end + 2, ++line) {
            if (line >= 3) {
                tableLines.push_back(table.substr(at, end - at));
            }
        }
        std::vector<std::string> newMoons;
        std::vector<std::string> dayOnes;
        std::set<std::string> kinds;
        std::size_t lunarDays = 0;
        std::string previous;
        for (std::size_t i = 6; i < lines.size(); ++i) {
            const Fields& event = lines[i];
            ASSERT_GE(event.size(), 4u) << rule << " line " << i + 1;
            EXPECT_GE(event[3], previous) << rule << " line " << i + 1;
            previous = event[3];
            kinds.insert(event[0]);
            if (event[0] == "new_moon" || event[0] == "full_moon") {
                EXPECT_GE(event[3], lines[4][1]) << rule << " line " << i + 1;
                EXPECT_LT(event[3], lines[5][1]) << rule << " line " << i + 1;
            }
            if (event[0] == "new_moon") {
                newMoons.push_back(event[3]);
            }
            if (event[0] != "lunar_day") {
                continue;
            }
            ASSERT_LT(lunarDays, tableLines.size()) << rule;
            const TableClock clock = TableClockOf(tableLines[lunarDays]);
            EXPECT_EQ(event[1], clock.date) << rule << " line " << i + 1;
            EXPECT_EQ(event[2], clock.time) << rule << " line " << i + 1;
            ASSERT_EQ(event.size(), 7u) << rule;
            EXPECT_EQ(event[4], clock.day) << rule << " line " << i + 1;
            EXPECT_EQ(event[5].rfind("illuminated=", 0), 0u) << rule;
            EXPECT_EQ(event[6].rfind("age_days=", 0), 0u) << rule;
            if (event[4] == "day=1") {
                dayOnes.push_back(event[3]);
            }
            ++lunarDays;
        }
        EXPECT_EQ(lunarDays, tableLines.size()) << rule;
        // The month's other facts, the same under both rules.
        for (const char* kind : {"first_quarter", "full_moon", "last_quarter", "moonrise",
                                 "moonset", "sunrise", "sunset", "civil_dawn", "civil_dusk",
                                 "perigee", "apogee", "moon_ingress", "void_of_course"}) {
            EXPECT_EQ(kinds.count(kind), 1u) << rule << " " << kind;
        }
        ASSERT_EQ(newMoons.size(), 2u) << rule;
        EXPECT_EQ(lines[4][1], std::min(newMoons[0], dayOnes.front())) << rule;
        if (std::string(rule) == "SKY") {
            // Day 1 starts at the sky rule's own true new moon, which the
            // listed one (the events' Moon) follows within seconds.
            ASSERT_EQ(dayOnes.size(), newMoons.size());
            for (std::size_t i = 0; i < newMoons.size(); ++i) {
                EXPECT_LE(std::llabs(UtcTextSeconds(newMoons[i]) - UtcTextSeconds(dayOnes[i])), 5)
                    << newMoons[i] << " " << dayOnes[i];
            }
        }
        fs::remove(folder_ / "e.ev");
    }
}

// The events file's faults end the run as the result file's do: status 100,
// the message after the console so far, no "All done OK".
TEST_F(MirzelTest, EventsFileThatCannotBeWrittenIsAFailure) {
    const std::string full = "/dev/full";
    const struct {
        std::string name;
        std::string message;
        bool afterProgress;
    } cases[] = {
        {"nofolder/e.ev",
         "Can not create file nofolder/e.ev. Error code = " + std::to_string(ENOENT), false},
        {full, "Error write file /dev/full. Error code = " + std::to_string(ENOSPC), true},
    };
    for (const auto& c : cases) {
        if (c.name == full && !fs::exists(full)) {
            continue;
        }
        WriteFile(folder_ / "p.in", Parameters() + "RULE=SKY\r\nEVENTS=" + c.name + "\r\n");
        const Outcome outcome = Run({"p.in"});
        EXPECT_EQ(outcome.status, 100) << c.name;
        const std::string tail = (c.afterProgress ? "\r\n" : "") + c.message + "\r\n";
        ASSERT_GE(outcome.out.size(), tail.size()) << c.name;
        EXPECT_EQ(outcome.out.substr(outcome.out.size() - tail.size()), tail) << c.name;
        EXPECT_EQ(outcome.out.find("All done OK"), std::string::npos) << c.name;
        EXPECT_EQ(outcome.out.find("\rDay ") != std::string::npos, c.afterProgress) << c.name;
    }
}

TEST_F(MirzelTest, DefaultFileAndExtraArguments) {
    WriteFile(folder_ / "LD.IN", Parameters({{10, "ld.out"}}));
    WriteFile(folder_ / "p.in", Parameters({{10, "p.out"}}));
    for (const std::vector<std::string>& arguments :
         std::vector<std::vector<std::string>>{{}, {""}, {"", "p.in"}}) {
        const Outcome outcome = Run(arguments);
        EXPECT_EQ(outcome.status, 0);
        const std::string result = ReadFile(folder_ / "ld.out");
        EXPECT_EQ(outcome.out, RunConsole("LD.IN", TableLines(result), true));
        fs::remove(folder_ / "ld.out");
    }
    const Outcome outcome = Run({"p.in", "LD.IN"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_TRUE(fs::exists(folder_ / "p.out"));
    EXPECT_FALSE(fs::exists(folder_ / "ld.out"));
}

TEST_F(MirzelTest, LongNamesOpenTheirOwnFiles) {
    // The shown name is the path's first 80 bytes; a file of exactly that
    // name is a decoy that must stay unread.
    const std::string folder = folder_.string() + "/";
    ASSERT_LT(folder.size(), 70u);
    const std::string shown = folder + std::string(80 - folder.size(), 'x');
    const std::string full = shown + std::string(60, 'x') + ".in";
    WriteFile(shown, Parameters({{1, ""}}));
    const std::string resultName(300, 'r');  // OUT_FILE_NAME keeps 255 bytes
    WriteFile(full, Parameters({{10, resultName}}));

    Outcome outcome = Run({full});
    EXPECT_EQ(outcome.status, 0);
    const std::string result = ReadFile(folder_ / resultName.substr(0, 255));
    EXPECT_GT(TableLines(result), 28);
    EXPECT_EQ(outcome.out, RunConsole(shown, TableLines(result), true));

    outcome = Run({full + "-missing"});
    EXPECT_EQ(outcome.status, 100);
    EXPECT_EQ(outcome.out, "File " + shown + " not found.\r\n");
}

TEST_F(MirzelTest, DateAfter4000IsTheFatalStop) {
    WriteFile(folder_ / "p.in", Parameters({{2, "1 1 4001"}}));
    const Outcome outcome = Run({"p.in"});
    EXPECT_EQ(outcome.status, 255);
    EXPECT_EQ(outcome.out,
              "Load parameters from file p.in - OK\r\nRuntime error 255 at 0001:0000.\r\n");
    EXPECT_EQ(outcome.err, "\r\nBad JDay\r\n");

    // An events file asked for is created, and left empty by the stop.
    WriteFile(folder_ / "p.in", Parameters({{2, "1 1 4001"}}) + "RULE=SKY\r\nEVENTS=e.ev\r\n");
    EXPECT_EQ(Run({"p.in"}).status, 255);
    ASSERT_TRUE(fs::exists(folder_ / "e.ev"));
    EXPECT_EQ(fs::file_size(folder_ / "e.ev"), 0u);
}

// Every line of the result file written before a stop is in it, whole:
// the fatal stop during the heading (31.12.32767 is outside the window),
// and progression dates that leave the years of the date field at the poles.
TEST_F(MirzelTest, FatalStopKeepsTheLinesWrittenBeforeIt) {
    const std::string stop = "Runtime error 255 at 0001:0000.\r\n";
    struct Case {
        const char* what;
        std::string parameters;
        bool table;  // lines after the heading
    };
    const Case cases[] = {
        {"last date of the year field", Parameters({{2, "31 12 32767"}, {9, "p"}}), false},
        {"north pole, progressions", Parameters({{6, "90"}, {8, "120"}, {9, "p"}}), true},
        {"near the north pole", Parameters({{6, "89"}, {8, "120"}, {9, "p"}}), true},
        {"south pole, progressions", Parameters({{6, "-90"}, {8, "120"}, {9, "p"}}), true},
    };
    for (const Case& c : cases) {
        WriteFile(folder_ / "p.in", c.parameters);
        fs::remove(folder_ / "result.out");
        const Outcome outcome = Run({"p.in"});
        EXPECT_EQ(outcome.status, 255) << c.what;
        EXPECT_EQ(outcome.err, "\r\nBad JDay\r\n") << c.what;
        const std::string result = ReadFile(folder_ / "result.out");
        ASSERT_GE(result.size(), 2u) << c.what;
        EXPECT_EQ(result.substr(result.size() - 2), "\r\n") << c.what;
        const int lines = TableLines(result);
        EXPECT_EQ(lines > 0, c.table) << c.what;
        EXPECT_EQ(outcome.out, RunConsole("p.in", lines, false) + stop) << c.what;
        // The last line shown is the last progression date the field holds.
        if (c.table) {
            const std::size_t last = result.rfind("\r\n", result.size() - 3) + 2;
            const std::string year = result.substr(result.size() - 10, 5);
            EXPECT_EQ(year.substr(0, 3), "327") << c.what << ": " << result.substr(last);
        }
    }
}

// The sky rule's table ends at the last day of the window of dates with the
// fatal stop, as the Ascendant rule's does: 1 January 4000 is its last line.
TEST_F(MirzelTest, SkyRuleEndsAtTheLastDayOfTheWindow) {
    WriteFile(folder_ / "p.in", Parameters({{2, "10 12 3999"}, {8, "3"}}) + "RULE=SKY\r\n");
    const Outcome outcome = Run({"p.in"});
    EXPECT_EQ(outcome.status, 255);
    EXPECT_EQ(outcome.err, "\r\nBad JDay\r\n");
    const std::string result = ReadFile(folder_ / "result.out");
    const int lines = TableLines(result);
    EXPECT_GT(lines, 30);
    EXPECT_EQ(outcome.out,
              RunConsole("p.in", lines, false) + "Runtime error 255 at 0001:0000.\r\n");
    const std::size_t last = result.rfind("\r\n", result.size() - 3) + 2;
    EXPECT_EQ(result.substr(last, 12), "   1.01.4000") << result.substr(last);
}

// Ctrl+C also leaves every line written so far in the file, and on the
// console.
TEST_F(MirzelTest, CtrlCKeepsTheLinesWrittenBeforeIt) {
    WriteFile(folder_ / "p.in", Parameters({{8, "120"}, {9, "p"}}));
    for (const int days : {1, 20, 300}) {
        fs::remove(folder_ / "result.out");
        // Stopped once the console shows that many days.
        const auto shownBytes = static_cast<long long>(RunConsole("p.in", days, false).size());
        const Outcome outcome = Run({"p.in"}, shownBytes - 1);
        EXPECT_EQ(outcome.status, 255) << days;
        int shown = 0;
        for (std::size_t at = 0; (at = outcome.out.find("\rDay ", at)) != std::string::npos; ++at) {
            ++shown;
        }
        const std::string result = ReadFile(folder_ / "result.out");
        ASSERT_GE(result.size(), 2u) << days;
        EXPECT_EQ(result.substr(result.size() - 2), "\r\n") << days;
        EXPECT_GE(TableLines(result), shown) << days;
        EXPECT_GE(shown, days) << days;
        // The console's buffer is not lost either: it shows every day of
        // the file but the one the stop may have come after.
        EXPECT_GE(shown + 1, TableLines(result)) << days;
    }
}

// On a terminal the fatal stop shows its message there and waits for one
// key; whatever the key, the terminal gets its modes back, and Ctrl+C ends
// the program at once without the run-time error line.
TEST_F(MirzelTest, FatalStopOnATerminalWaitsForOneKey) {
    WriteFile(folder_ / "p.in", Parameters({{2, "1 1 4001"}}));
    struct Case {
        char key;
        bool runtimeLine;
    };
    for (const Case c : {Case{'x', true}, Case{'\x03', false}}) {
        const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
        ASSERT_GE(master, 0);
        ASSERT_EQ(::grantpt(master), 0);
        ASSERT_EQ(::unlockpt(master), 0);
        const std::string slaveName = ::ptsname(master);
        const int slave = ::open(slaveName.c_str(), O_RDWR | O_NOCTTY);
        ASSERT_GE(slave, 0);
        const std::string program = MIRZEL_PATH;
        const pid_t child = ::fork();
        if (child == 0) {
            ::setsid();
            if (::ioctl(slave, TIOCSCTTY, 0) != 0 || ::chdir(folder_.c_str()) != 0) {
                ::_exit(127);
            }
            ::dup2(slave, 0);
            ::dup2(slave, 1);
            ::dup2(slave, 2);
            ::close(master);
            ::close(slave);
            ::execl(program.c_str(), program.c_str(), "p.in", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ASSERT_GT(child, 0);

        // The key goes in once the terminal is set for the wait, so that the
        // flush of earlier keys cannot take it.
        std::string screen;
        const auto drain = [&] {
            pollfd ready{master, POLLIN, 0};
            char bytes[512];
            while (::poll(&ready, 1, 0) > 0 && (ready.revents & POLLIN) != 0) {
                const ssize_t n = ::read(master, bytes, sizeof bytes);
                if (n <= 0) {
                    break;
                }
                screen.append(bytes, static_cast<std::size_t>(n));
            }
        };
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        termios modes{};
        while (std::chrono::steady_clock::now() < deadline) {
            drain();
            if (screen.find("Bad JDay") != std::string::npos && ::tcgetattr(slave, &modes) == 0 &&
                (modes.c_lflag & ICANON) == 0) {
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_EQ(modes.c_lflag & (ICANON | ECHO), 0u) << "not waiting for a key";
        ASSERT_EQ(::write(master, &c.key, 1), 1);

        int status = 0;
        pid_t done = 0;
        while ((done = ::waitpid(child, &status, WNOHANG)) == 0 &&
               std::chrono::steady_clock::now() < deadline) {
            drain();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (done == 0) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            ADD_FAILURE() << "the calculator did not end after the key";
        }
        drain();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 255) << int(c.key);
        EXPECT_EQ(screen.find("Runtime error 255 at ") != std::string::npos, c.runtimeLine)
            << screen;
        ASSERT_EQ(::tcgetattr(slave, &modes), 0);
        EXPECT_EQ(modes.c_lflag & (ICANON | ECHO | ISIG), tcflag_t{ICANON | ECHO | ISIG})
            << "terminal modes after key " << int(c.key);
        ::close(slave);
        ::close(master);
    }
}

TEST_F(MirzelTest, ResultFileThatCannotBeWrittenIsAFailure) {
    struct Case {
        const char* what;
        std::string parameters;
        std::string message;  // after the console of the run so far
        bool afterProgress;
    };
    const std::string full = "/dev/full";
    const Case cases[] = {
        {"missing folder", Parameters({{10, "nofolder/r.out"}}),
         "Can not create file nofolder/r.out. Error code = " + std::to_string(ENOENT), false},
        {"a folder", Parameters({{10, "."}}),
         "Can not create file . Error code = " + std::to_string(EISDIR), false},
        {"full device", Parameters({{10, full}, {8, "3"}}),
         "Error write file /dev/full. Error code = " + std::to_string(ENOSPC), true},
        {"full device, heading only", Parameters({{2, ""}, {3, ""}, {10, full}}),
         "Error write file /dev/full. Error code = " + std::to_string(ENOSPC), false},
    };
    for (const Case& c : cases) {
        if (c.parameters.find(full) != std::string::npos && !fs::exists(full)) {
            continue;
        }
        WriteFile(folder_ / "p.in", c.parameters);
        const Outcome outcome = Run({"p.in"});
        EXPECT_EQ(outcome.status, 100) << c.what;
        const std::string tail = (c.afterProgress ? "\r\n" : "") + c.message + "\r\n";
        ASSERT_GE(outcome.out.size(), tail.size()) << c.what;
        EXPECT_EQ(outcome.out.substr(outcome.out.size() - tail.size()), tail) << c.what;
        const std::string before = outcome.out.substr(0, outcome.out.size() - tail.size());
        EXPECT_EQ(before.rfind("Load parameters from file p.in - OK\r\n", 0), 0u) << c.what;
        EXPECT_EQ(before.find("All done OK"), std::string::npos) << c.what;
        EXPECT_EQ(before.find("\rDay ") != std::string::npos, c.afterProgress) << c.what;
    }
}

TEST_F(MirzelTest, CtrlCEndsARunAtOnce) {
    WriteFile(folder_ / "p.in", Parameters({{8, "120"}, {9, "p"}}));
    const long loadLine =
        static_cast<long>(std::string("Load parameters from file p.in - OK\r\n").size());
    const Outcome outcome = Run({"p.in"}, loadLine);
    EXPECT_EQ(outcome.status, 255);
    ASSERT_GT(outcome.out.size(), static_cast<std::size_t>(loadLine));
    const std::string progress = outcome.out.substr(static_cast<std::size_t>(loadLine));
    EXPECT_EQ(progress.rfind("\rDay 1", 0), 0u);
    EXPECT_EQ(progress.find("All done OK"), std::string::npos);
    EXPECT_EQ(progress.find('\n'), std::string::npos) << "no message after the progress";
    EXPECT_EQ(outcome.err, "");
    EXPECT_LT(TableLines(ReadFile(folder_ / "result.out")), 3000);
}

// One table line read back: its clock as seconds since 1970 on the local
// clock, the lunar day and Moon texts, and the progression date's day count.
struct TableLine {
    long long clock = 0;
    std::string rest;
    long long progressionDay = 0;
};

long long DayCount(const std::string& date) {
    int day = 0, month = 0, year = 0;
    char dot = 0;
    std::istringstream(date) >> day >> dot >> month >> dot >> year;
    const std::chrono::sys_days days{std::chrono::year{year} / month / day};
    return days.time_since_epoch().count();
}

std::vector<TableLine> ReadTable(const std::string& result) {
    std::vector<TableLine> table;
    std::istringstream in(result);
    std::string line;
    for (int number = 0; std::getline(in, line); ++number) {
        if (number < 3) {
            continue;
        }
        std::istringstream fields(line);
        std::string date, weekDay, time, lunarDay, moon, progression;
        fields >> date >> weekDay >> time >> lunarDay >> moon >> progression;
        int hours = 0, minutes = 0, seconds = 0;
        char colon = 0;
        std::istringstream(time) >> hours >> colon >> minutes >> colon >> seconds;
        table.push_back({DayCount(date) * 86400 + hours * 3600 + minutes * 60 + seconds,
                         lunarDay + " " + moon, DayCount(progression)});
    }
    return table;
}

// Whole hours past 12 are those hours with zero minutes: the table is the one
// of the hours-and-minutes form, byte for byte. Local mean times of the
// zone database as far as -16:00 and +16:00 run like any other zone.
TEST_F(MirzelTest, ZonesReachSixteenHoursEitherWay) {
    const struct {
        const char* zone;
        const char* sameAs;  // nullptr: no other form
        const char* heading;
    } cases[] = {
        {"13", "13:00", "(13:00)"},    {"14", "+14:00", "(14:00)"},
        {"-13", "-13:00", "(-13:00)"}, {"16", "16:00", "(16:00)"},
        {"-16", "-16:00", "(-16:00)"}, {"-15:56", nullptr, "(-15:56)"},
        {"15:02", nullptr, "(15:02)"}, {"12", "12:00", "(12)"},
    };
    for (const auto& c : cases) {
        WriteFile(folder_ / "z.in", Parameters({{4, c.zone}, {9, "p"}}));
        ASSERT_EQ(Run({"z.in"}).status, 0) << c.zone;
        const std::string table = ReadFile(folder_ / "result.out");
        const std::string heading = table.substr(0, table.find("\r\n"));
        EXPECT_EQ(heading.substr(heading.size() - std::string(c.heading).size()), c.heading)
            << c.zone;
        EXPECT_GT(TableLines(table), 25) << c.zone;
        if (c.sameAs != nullptr) {
            WriteFile(folder_ / "z.in", Parameters({{4, c.sameAs}, {9, "p"}}));
            ASSERT_EQ(Run({"z.in"}).status, 0) << c.sameAs;
            EXPECT_EQ(ReadFile(folder_ / "result.out"), table) << c.zone << " / " << c.sameAs;
        }
    }
}

// Kolkata, 10 January 1990: 10:00 at +5:30 is 9:30 at +5, the same instant.
TEST_F(MirzelTest, ZoneWithMinutesMovesTheClockNotTheMoments) {
    WriteFile(folder_ / "half.in",
              ParameterFileText({"Half", "10 01 1990", "10 00", "5:30", "Kolkata", "22 34", "88 22",
                                 "3", "p", "half.out"}));
    WriteFile(folder_ / "whole.in",
              ParameterFileText({"Whole", "10 01 1990", "9 30", "5", "Kolkata", "22 34", "88 22",
                                 "3", "p", "whole.out"}));
    ASSERT_EQ(Run({"half.in"}).status, 0);
    ASSERT_EQ(Run({"whole.in"}).status, 0);
    const std::string half = ReadFile(folder_ / "half.out");
    EXPECT_EQ(half.substr(0, half.find("\r\n")), "          Half, 10.01.1990 We, 10:00(5:30)");

    const std::vector<TableLine> halfTable = ReadTable(half);
    const std::vector<TableLine> wholeTable = ReadTable(ReadFile(folder_ / "whole.out"));
    ASSERT_EQ(halfTable.size(), wholeTable.size());
    ASSERT_GT(halfTable.size(), 80u);
    int laterProgressions = 0;
    for (std::size_t i = 0; i < halfTable.size(); ++i) {
        // Every lunar day starts at the same instant, shown half an hour later.
        EXPECT_EQ(halfTable[i].clock - wholeTable[i].clock, 1800) << "line " << i + 4;
        EXPECT_EQ(halfTable[i].rest, wholeTable[i].rest) << "line " << i + 4;
        // The progressed birth keeps the birth's local clock, half an hour
        // later too: when it falls within the last half hour of a day, its
        // date is the next one.
        const long long shift = halfTable[i].progressionDay - wholeTable[i].progressionDay;
        EXPECT_TRUE(shift == 0 || shift == 1) << "line " << i + 4;
        laterProgressions += static_cast<int>(shift);
    }
    // About 1800 / 86400 of the lines, not most of them.
    EXPECT_LT(laterProgressions, 10);
}

}  // namespace

}  // namespace mirzel
