// The parameter file: ten lines NAME, DATE, TIME, TIME_ZONE, city, LATITUDE,
// LONGITUDE, NUMBER_OF_MONTH, PROGR_FLAG, OUT_FILE_NAME and an optional line
// 11 RULE=..., checked in line order into the one RunParameters of a run
// (the lines are described in textfields/parameter_lines.h).
// The pure part (line splitting and checks) takes bytes and gives values or
// the first failure's message; LoadParameters adds the file and the exit.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "calendar/moment.h"
#include "textfields/field_parse.h"  // MaxLineBytes
#include "textfields/parameter_lines.h"

namespace mirzel {

inline constexpr std::size_t ParameterLineCount = RequiredLineCount();
inline constexpr std::size_t MaxShownFileNameBytes = 80;
inline constexpr std::size_t MaxNameBytes = 37;
inline constexpr std::size_t MaxCityBytes = 36;
inline constexpr const char* DefaultParameterFile = "LD.IN";

struct Subject {
    Moment birth;
    std::string name;  // at most MaxNameBytes
    std::string city;  // at most MaxCityBytes
};

// How a lunar day starts. Ascendant: the Ascendant reaching the Moon's
// longitude (the default, the table of every file without a choice). Sky:
// the true new moon and the visible moonrise (events/).
enum class DayRule : std::uint8_t { Ascendant, Sky };

struct RunParameters {
    std::string parameterFileName;  // as shown in messages, at most 80 bytes
    Subject subject;
    std::uint16_t monthCount = 0;  // 1..120
    bool progressions = false;
    std::string resultFileName;  // at most 255 bytes
    DayRule rule = DayRule::Ascendant;
};

// The ten lines as the line rules give them: a CR ends a line and swallows
// an LF right after it, a lone LF is an ordinary byte, Ctrl-Z ends the text,
// bytes past 255 of a line are dropped. Fed in pieces so that a reader never
// holds more than the ten kept lines and the start of line 11.
struct ParameterLines {
    std::array<std::string, ParameterLineCount> lines;
    // Line 11's first bytes, at most MaxRuleLineBytes + 1: no more than
    // tells a rule choice from any other text.
    std::string ruleLine;
    std::size_t ended = 0;      // lines whose end has been read, line 11 included
    bool skipLineFeed = false;  // the last byte was a CR
    // Line 11 ended, Ctrl-Z seen or line 11 read as far as it matters: read
    // no more.
    bool finished = false;
};

void FeedParameterBytes(ParameterLines& split, std::string_view bytes);
ParameterLines SplitParameterLines(std::string_view bytes);

// Checks lines 1..lineCount in order into parameters (whose
// parameterFileName names the file in the message). Gives the message of the
// first bad line, or the empty text when all of them pass.
std::string CheckParameterLines(const std::array<std::string, ParameterLineCount>& lines,
                                RunParameters& parameters,
                                std::size_t lineCount = ParameterLineCount);

// Line 11 read into parameters.rule: the empty text when it is no choice
// (whatever else it holds) or a good one, else its message.
std::string CheckRuleLine(const ParameterLines& split, RunParameters& parameters);

// The name that messages show: the argument cut to 80 bytes, "LD.IN" when
// it is empty.
std::string ShownParameterFileName(std::string_view argument);

// Reads and checks the file named by the whole argument ("LD.IN" when it is
// empty) and prints the load line; any failure ends through FailRun.
RunParameters LoadParameters(std::string_view argument);

// One line on standard output, then exit status 100.
[[noreturn]] void FailRun(std::string_view message);

}  // namespace mirzel
