// The parameter file: ten lines NAME, DATE, TIME, TIME_ZONE, city, LATITUDE,
// LONGITUDE, NUMBER_OF_MONTH, PROGR_FLAG, OUT_FILE_NAME and the optional
// lines 11 RULE=..., 12 EVENTS=... and 13 VOID=..., checked in line order
// into the one RunParameters of a run (the lines are described in
// textfields/parameter_lines.h).
// The pure part (line splitting and checks) takes bytes and gives values or
// the first failure's message; LoadParameters adds the file and the exit.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calendar/moment.h"
#include "events/sky_event.h"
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

struct RunParameters {
    std::string parameterFileName;  // as shown in messages, at most 80 bytes
    Subject subject;
    std::uint16_t monthCount = 0;  // 1..120
    bool progressions = false;
    std::string resultFileName;  // at most 255 bytes
    DayRule rule = DayRule::Ascendant;
    std::string eventsFileName;  // empty: no events file asked for
    events::VoidRule voidRule = events::VoidRule::Traditional;
};

static_assert(MaxOptionalLineBytes > MaxLineBytes + 32,
              "line 12 holds a file name as long as line 10's, with its key and blanks");

// The lines as the line rules give them: a line ends at a CR, at an LF or
// at a CR LF, Ctrl-Z ends the text, bytes past 255 of a line are dropped.
// Fed in pieces so that a reader never holds more than the ten kept lines
// and the starts of the optional ones.
struct ParameterLines {
    std::array<std::string, ParameterLineCount> lines;
    // The optional lines' first bytes, each at most MaxOptionalLineBytes + 1:
    // no more than tells a choice from any other text. One is read only
    // after the one before it was a line of its key.
    std::array<std::string, OptionalLineCount> optionalLines;
    std::size_t ended = 0;      // lines whose end has been read, optional ones included
    bool skipLineFeed = false;  // the last byte was a CR
    // The last optional line ended, a line that asks for nothing ended,
    // Ctrl-Z seen or an optional line read as far as it matters: read no
    // more.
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

// The optional lines read into parameters (rule, eventsFileName, voidRule):
// the empty text when each is no choice (whatever else it holds) or a good
// one, else the message of the first bad one.
std::string CheckOptionalLines(const ParameterLines& split, RunParameters& parameters);

// Whether the start of an optional line read so far may still become a line
// of that key, and the value of a whole line of it (nothing when it is
// not one).
bool MayBeKeyLine(std::string_view start, std::string_view key);
std::optional<std::string_view> KeyLineValue(std::string_view line, std::string_view key);

// Whether a file name holds a control character (a byte below 32, or 127).
bool HoldsControlCharacter(std::string_view name);

// The name that messages show: the argument cut to 80 bytes, "LD.IN" when
// it is empty.
std::string ShownParameterFileName(std::string_view argument);

// Reads and checks the file named by the whole argument ("LD.IN" when it is
// empty) and prints the load line; any failure ends through FailRun.
RunParameters LoadParameters(std::string_view argument);

// One line on standard output, then exit status 100.
[[noreturn]] void FailRun(std::string_view message);

}  // namespace mirzel
