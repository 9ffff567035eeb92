// The parameter file's lines, written down once: their order, the name the
// calculator's messages give each, the message that refuses it and the
// project (.lun) key that fills it in the front end. The calculator's loader,
// the front end's project keys, its parameter file and its refusal texts all
// read this table, so a new line is one row here. Standard library only and
// constexpr: both programs include it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace mirzel {

// Which line a row describes, in file order. The front end keys its hints
// (the Russian words for a refused line) by it.
enum class ParameterLine : std::uint8_t {
    Name,
    Date,
    Time,
    TimeZone,
    City,
    Latitude,
    Longitude,
    MonthCount,
    Progressions,
    ResultFile,
    Rule,
    Events,
    Void,
};

struct ParameterLineRow {
    ParameterLine id;
    std::uint8_t number;       // from 1
    std::string_view keyword;  // the line's name in messages
    // What follows "Error in file NAME" when the line is refused; empty for
    // a line that takes any text.
    std::string_view suffix;
    // The project key whose value fills the line; empty when no key does
    // (the result file's name is the run's own).
    std::string_view projectKey;
    // A file may end before an optional line; it is taken only in its own
    // form, its keyword as the key (see OptionalLineKey), and anything else
    // there is ignored.
    bool optional;
};

inline constexpr std::array<ParameterLineRow, 13> ParameterLineRows{{
    {ParameterLine::Name, 1, "NAME", ": NAME must be defined in line 1", "nick", false},
    {ParameterLine::Date, 2, "DATE", ": bad DATE defined in line 2", "date", false},
    {ParameterLine::Time, 3, "TIME", ": bad TIME defined in line 3", "time", false},
    {ParameterLine::TimeZone, 4, "TIME_ZONE", ": bad TIME_ZONE defined in line 4", "timezone",
     false},
    {ParameterLine::City, 5, "CITY", "", "city", false},
    {ParameterLine::Latitude, 6, "LATITUDE", ": bad LATITUDE defined in line 6", "shirota", false},
    {ParameterLine::Longitude, 7, "LONGITUDE", ": bad LONGITUDE defined in line 7", "dolgota",
     false},
    {ParameterLine::MonthCount, 8, "NUMBER_OF_MONTH", ": bad NUMBER_OF_MONTH defined in line 8",
     "months", false},
    {ParameterLine::Progressions, 9, "PROGR_FLAG", ": bad PROGR_FLAG defined in line 9",
     "progressii", false},
    {ParameterLine::ResultFile, 10, "OUT_FILE_NAME", ": OUT_FILE_NAME must be defined in line 10",
     "", false},
    {ParameterLine::Rule, 11, "RULE", ": bad RULE defined in line 11", "pravilo", true},
    {ParameterLine::Events, 12, "EVENTS", ": bad EVENTS defined in line 12", "", true},
    {ParameterLine::Void, 13, "VOID", ": bad VOID defined in line 13", "bezkursa", true},
}};

constexpr const ParameterLineRow& RowOf(ParameterLine id) {
    return ParameterLineRows[static_cast<std::size_t>(id)];
}

// The lines every file has; the optional ones follow them.
constexpr std::size_t RequiredLineCount() {
    std::size_t count = 0;
    for (const ParameterLineRow& row : ParameterLineRows) {
        count += row.optional ? 0 : 1;
    }
    return count;
}

constexpr bool RowsInFileOrder() {
    bool optionalSeen = false;
    for (std::size_t i = 0; i < ParameterLineRows.size(); ++i) {
        const ParameterLineRow& row = ParameterLineRows[i];
        if (static_cast<std::size_t>(row.id) != i || row.number != i + 1 ||
            (optionalSeen && !row.optional)) {
            return false;
        }
        optionalSeen = optionalSeen || row.optional;
    }
    return true;
}
static_assert(RowsInFileOrder(), "rows are indexed by their id and numbered in file order");

// Lines 6 and 7, LATITUDE and LONGITUDE: degrees, minutes, seconds, any
// other bytes between them. A minus before the degrees makes the whole
// angle south / west, also at 0 degrees ("-0 07" is 0°07' W). The side may
// be named by a word anywhere in the line, in any letter case: one letter
// N S E W or Russian с ю в з, north south east west, or a Russian word
// starting with сев, юж, юг, вост, зап ("ю.ш.", "зап. долготы"). A side
// word of the other axis, two that differ, a minus with N / E, or a lone
// S / С glued to the seconds ("10s": unit or side?) is refused; other
// words are separators.

// Line 4, TIME_ZONE: every offset the time-zone database holds, local mean
// times included (Manila -15:56, Metlakatla +15:14), as whole hours
// -16..16 or hours and minutes -16:00..+16:00. Whole hours beyond 12 mean
// those hours and zero minutes and are written with them ("13:00"), as
// they always were.
inline constexpr int ZoneMinutesLimit = 16 * 60;
inline constexpr int PlainZoneHoursLimit = 12;

// The optional lines, 11 RULE=, 12 EVENTS= and 13 VOID=, are lines of a key
// and a value: "KEY=value", the key (the row's keyword) in any letter case,
// blanks or tabs allowed around the key, the '=' and the value. A line not
// of that form asks for nothing, as in every file older than the line, and
// no further optional line is read after it. Each is read at most
// MaxOptionalLineBytes far: the rest of a longer line is never asked for.
inline constexpr std::size_t OptionalLineCount = 3;
inline constexpr std::size_t MaxOptionalLineBytes = 320;

// Line 10, OUT_FILE_NAME, and line 12's file name: a name that holds a
// control character (a tab, a NUL, ...) names no file the user meant.
inline constexpr std::string_view BadResultFileSuffix = ": bad OUT_FILE_NAME defined in line 10";

// Line 11, the rule that starts the lunar days: RULE=SKY or RULE=ASCENDANT
// (the value in any letter case); any other line 11, or none, is the
// Ascendant rule as in every file older than the choice.
inline constexpr std::string_view RuleLinePrefix = "RULE=";
// How a lunar day starts, the one type of both programs. Ascendant: the
// Ascendant reaching the Moon's longitude (the default, the table of every
// file and project without a choice). Sky: the true new moon and the
// visible moonrise (events/).
enum class DayRule : std::uint8_t { Ascendant, Sky };
inline constexpr std::string_view AscendantRuleName = "ASCENDANT";
inline constexpr std::string_view SkyRuleName = "SKY";

// Line 12, EVENTS=name: the events file (docs/events-file.md) is written
// there. The name follows line 10's rules: at most MaxLineBytes bytes, no
// control character.
inline constexpr std::string_view EventsLinePrefix = "EVENTS=";

// Line 13, VOID=TRADITIONAL or VOID=MODERN (any letter case): the planets
// whose aspects end the Moon's course in the events file.
inline constexpr std::string_view VoidLinePrefix = "VOID=";
inline constexpr std::string_view TraditionalVoidName = "TRADITIONAL";
inline constexpr std::string_view ModernVoidName = "MODERN";

}  // namespace mirzel
