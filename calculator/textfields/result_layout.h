// The result file's layout, written down once: the heading's texts and their
// order, the table's columns, the weekday names and the signs'
// abbreviations. The calculator's writer (driver/result_file.cpp,
// field_format.cpp), the front end's reader and writer of the table
// (model/table/result_table.cpp) and its exports read these, so a change of
// layout is one change here. Standard library only and constexpr: both
// programs include it.
//
// Every line ends in CR LF. The heading, with progressions:
//   NameIndent blanks, name, ", " date, ", " time, "(" zone ")"
//   PlaceIndent blanks, [city ", "] latitude "/" longitude [SkyRuleMark]
// without them:
//   NameIndent blanks, name
//   PlaceIndent blanks, [city ", "] latitude "/" longitude, ZoneLead zone [SkyRuleMark]
// then ColumnTitles [ProgressionTitle]. Each table line: the blanks of each
// column before its piece, in TableColumns' order.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace mirzel {

inline constexpr std::string_view ResultLineEnd = "\r\n";

inline constexpr std::size_t NameIndent = 10;
inline constexpr std::size_t PlaceIndent = 11;
inline constexpr std::string_view HeadingSeparator = ", ";  // before the date, time, city's end
inline constexpr std::string_view ZoneOpen = "(";           // the zone after the time
inline constexpr std::string_view ZoneClose = ")";
inline constexpr std::string_view PlaceSeparator = "/";  // latitude / longitude
inline constexpr std::string_view ZoneLead = ", Time_zone = ";
inline constexpr std::string_view SkyRuleMark = ", Rule = SKY";

inline constexpr std::string_view ColumnTitles =
    "    Date            Time         Moon day        Moon";
inline constexpr std::string_view ProgressionTitle = "         Progr date";

// A table line's pieces in order: the blanks before each and its width
// (the date's width is that of a four-digit year: BC and longer years widen
// it, moving everything after).
enum class TableColumn : std::size_t { Date, Time, LunarDay, Moon, Progression };
struct TableColumnRow {
    TableColumn id;
    std::size_t blanksBefore;
    std::size_t width;
};
inline constexpr std::array<TableColumnRow, 5> TableColumns{{
    {TableColumn::Date, 2, 13},  // " 5.03.1975 We"
    {TableColumn::Time, 3, 8},   // "14:30:00"
    {TableColumn::LunarDay, 9, 2},
    {TableColumn::Moon, 12, 6},         // "12Ar34"; six blanks without a Moon
    {TableColumn::Progression, 7, 13},  // with progressions only
}};

constexpr const TableColumnRow& ColumnOf(TableColumn id) {
    return TableColumns[static_cast<std::size_t>(id)];
}

// Weekday 1 (Sunday) .. 7 (Saturday) at index weekday - 1.
inline constexpr std::array<std::string_view, 7> WeekDayNames{"Su", "Mo", "Tu", "We",
                                                              "Th", "Fr", "Sa"};
// Aries .. Pisces, 30 degrees each from 0.
inline constexpr std::array<std::string_view, 12> SignAbbreviations{
    "Ar", "Ta", "Ge", "Cn", "Le", "Vi", "Li", "Sc", "Sg", "Cp", "Aq", "Pi"};

}  // namespace mirzel
