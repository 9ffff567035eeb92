// The parameter file: ten lines NAME, DATE, TIME, TIME_ZONE, city, LATITUDE,
// LONGITUDE, NUMBER_OF_MONTH, PROGR_FLAG, OUT_FILE_NAME, checked in line
// order into the one RunParameters of a run.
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

namespace mirzel {

inline constexpr std::size_t ParameterLineCount = 10;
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
// longitude (the default, the table of every ten-line file). Sky: the true
// new moon and the visible moonrise (events/).
enum class DayRule : std::uint8_t { Ascendant, Sky };

struct RunParameters {
    std::string parameterFileName;  // as shown in messages, at most 80 bytes
    Subject subject;
    std::uint16_t monthCount = 0;  // 1..120
    bool progressions = false;
    std::string resultFileName;  // at most 255 bytes
    DayRule rule = DayRule::Ascendant;
};

// The optional line 11 that asks for the sky rule; any other line 11, or
// none, keeps the default.
inline constexpr const char* SkyRuleLine = "RULE=SKY";

// The ten lines as the line rules give them: a CR ends a line and swallows
// an LF right after it, a lone LF is an ordinary byte, Ctrl-Z ends the text,
// bytes past 255 of a line are dropped. Fed in pieces so that a reader never
// holds more than the ten kept lines.
struct ParameterLines {
    std::array<std::string, ParameterLineCount> lines;
    std::size_t ended = 0;      // lines whose end has been read
    bool skipLineFeed = false;  // the last byte was a CR
    bool finished = false;      // line 10 ended or Ctrl-Z seen: read no more
    // Line 11, after the ten: read by the same rules until its end, a Ctrl-Z
    // or the end of the file. No fault of the file past line 10 counts.
    std::string ruleLine;
    bool ruleEnded = false;
};

void FeedParameterBytes(ParameterLines& split, std::string_view bytes);
ParameterLines SplitParameterLines(std::string_view bytes);

// Checks lines 1..lineCount in order into parameters (whose
// parameterFileName names the file in the message). Gives the message of the
// first bad line, or the empty text when all of them pass.
std::string CheckParameterLines(const std::array<std::string, ParameterLineCount>& lines,
                                RunParameters& parameters,
                                std::size_t lineCount = ParameterLineCount);

// The name that messages show: the argument cut to 80 bytes, "LD.IN" when
// it is empty.
std::string ShownParameterFileName(std::string_view argument);

// Reads and checks the file named by the whole argument ("LD.IN" when it is
// empty) and prints the load line; any failure ends through FailRun.
RunParameters LoadParameters(std::string_view argument);

// One line on standard output, then exit status 100.
[[noreturn]] void FailRun(std::string_view message);

}  // namespace mirzel
