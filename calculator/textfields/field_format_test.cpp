/*
 * Compares the formatters' output byte for byte with tables of expected texts, padding included.
 * Dates and times reach the formatters through the Moment's setters, while angles are given
 * directly as Place values, which allows an out-of-range one. Zones go through ParseTimeZone
 * first, so the last test depends on parser and formatter agreeing. Where a formatter also returns
 * a code, text and code are compared together.
 */
#include "textfields/field_format.h"

#include <gtest/gtest.h>

#include "testing/moments.h"
#include "textfields/field_parse.h"

namespace mirzel {

namespace {

TEST(FieldFormatTest, FormatDateWritesDayMonthYearAndWeekDay) {
    struct Case {
        int day, month, year;
        const char* text;
    };
    const Case cases[] = {
        {5, 3, 1975, " 5.03.1975 We"},   {25, 12, 2000, "25.12.2000 Mo"},
        {1, 1, 2001, " 1.01.2001 Mo"},   {15, 3, -44, "15.03.-0044 We"},
        {1, 1, 5, " 1.01.0005 Th"},      {1, 1, 12345, " 1.01.12345 Mo"},
        {31, 12, 1899, "31.12.1899 Su"}, {1, 1, -1, " 1.01.0000 Th"},
        {14, 7, 1789, "14.07.1789 Tu"},
    };
    for (const Case& c : cases) {
        // At throws on a date that SetDate refuses, so a mistyped case fails as an exception and
        // not as a text mismatch.
        EXPECT_EQ(FormatDate(At(c.day, c.month, c.year)),
                  (FormattedField{c.text, FieldCode::Made}));
    }
    Moment none;
    none.Init();
    // A day number is set while hasDate stays false: the flag alone decides, and the number must
    // not be printed.
    none.dayNumber = 2451545;
    EXPECT_EQ(FormatDate(none), (FormattedField{"", FieldCode::NoDate}));
}

TEST(FieldFormatTest, FormatTimeShowsSecondsOnlyWhenKnown) {
    struct Case {
        int hour, minute, second;
        const char* text;
    };
    // An hour without minutes still prints as a full "14:00", and the second is left off whenever
    // it is NotGiven, but a given second of 0 is written as ":00".
    const Case cases[] = {
        {9, 5, NotGiven, " 9:05"}, {14, 30, 15, "14:30:15"},          {0, 0, 0, " 0:00:00"},
        {23, 59, 59, "23:59:59"},  {14, NotGiven, NotGiven, "14:00"},
    };
    for (const Case& c : cases) {
        Moment m = At(1, 1, 2000);
        ASSERT_EQ(m.SetTime(static_cast<std::uint8_t>(c.hour), static_cast<std::uint8_t>(c.minute),
                            static_cast<std::uint8_t>(c.second)),
                  TimeCode::Valid);
        EXPECT_EQ(FormatTime(m), c.text);
    }
    // A date without a time of day gives an empty time text but still a complete date.
    const Moment dateOnly = At(5, 3, 1975);
    EXPECT_EQ(FormatTime(dateOnly), "");
    EXPECT_EQ(FormatDate(dateOnly).code, FieldCode::Made);
}

TEST(FieldFormatTest, FormatAngleWritesDegreesMinutesAndKnownSeconds) {
    struct Case {
        Place place;
        bool isLatitude;
        FormattedField expected;
    };
    // Each Place lists latitude precision, longitude precision, latitude and longitude, the angles
    // in arc seconds: 200720 is 55 * 3600 + 45 * 60 + 20, and 324060 is one minute past 90
    // degrees. The NoValue case has a longitude but asks for the latitude, whose precision is 0.
    // The literals are split after \xF8 because a hex escape would otherwise swallow the digits
    // that follow it.
    const Case cases[] = {
        {{2, 0, 200720, 0},
         true,
         {"  55\xF8"
          "45'20\"",
          FieldCode::Made}},
        {{1, 0, -121920, 0},
         true,
         {" -33\xF8"
          "52'",
          FieldCode::Made}},
        {{0, 1, 0, -440700},
         false,
         {"-122\xF8"
          "25'",
          FieldCode::Made}},
        {{0, 1, 0, 135420},
         false,
         {"  37\xF8"
          "37'",
          FieldCode::Made}},
        {{1, 0, 18000, 0},
         true,
         {"   5\xF8"
          "00'",
          FieldCode::Made}},
        {{0, 2, 0, -648000},
         false,
         {"-180\xF8"
          "00'00\"",
          FieldCode::Made}},
        {{1, 0, 1800, 0},
         true,
         {"   0\xF8"
          "30'",
          FieldCode::Made}},
        // Within a degree of 0 the sign stands before the 0, in the same width.
        {{1, 0, -1800, 0},
         true,
         {"  -0\xF8"
          "30'",
          FieldCode::Made}},
        {{0, 2, 0, -459},
         false,
         {"  -0\xF8"
          "07'39\"",
          FieldCode::Made}},
        {{0, 1, 0, -3600},
         false,
         {"  -1\xF8"
          "00'",
          FieldCode::Made}},
        // Precision 1 hides seconds even when the value has some.
        {{1, 0, 200720, 0},
         true,
         {"  55\xF8"
          "45'",
          FieldCode::Made}},
        {{0, 2, 0, 10}, true, {"", FieldCode::NoValue}},
        {{2, 0, 324060, 0}, true, {"", FieldCode::OutOfRange}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatAngle(c.place, c.isLatitude), c.expected) << c.expected.text;
    }
    // Four bytes of degrees, one degree sign, two digits and a mark for minutes, and the same for
    // seconds make 11; a degree sign in UTF-8 would take two bytes and make it 12.
    EXPECT_EQ(FormatAngle(Place{2, 0, 200720, 0}, true).text.size(), 11u);
}

}  // namespace

TEST(FieldFormatTest, FormatZoneWritesTheZoneAsTheParserReadsIt) {
    // The text need not repeat the line: a plus sign, an empty line and ":00" up to 12 hours all
    // reduce to the short form. For "-3:30" the parser gets -210 minutes, stored as zone -3 and
    // zoneMinutes -30, and the formatter joins them under one sign.
    const struct {
        const char* line;
        const char* text;
    } cases[] = {
        {"3", "3"},
        {"-5", "-5"},
        {"", "0"},
        {"+3:00", "3"},
        {"5:30", "5:30"},
        {"+5:45", "5:45"},
        {"-3:30", "-3:30"},
        {"-0:30", "-0:30"},
        {"-12:00", "-12"},
        {"13:45", "13:45"},
        {"0:05", "0:05"},
        {"+14:00", "14:00"},
        {"13:00", "13:00"},
        {"12", "12"},
        {"-12", "-12"},
        {"12:00", "12"},
        // Whole hours beyond 12 as their hours and minutes, both forms alike.
        {"13", "13:00"},
        {"-13", "-13:00"},
        {"16", "16:00"},
        {"-16:00", "-16:00"},
        {"-15:56", "-15:56"},
        {"15:02", "15:02"},
        {"-14:21", "-14:21"},
        {"-0:05", "-0:05"},
    };
    for (const auto& c : cases) {
        Moment m = At(1, 1, 2000);
        // A refused line ends the test here, since the zone would then still be the one set by At
        // and the text comparison would mean nothing.
        ASSERT_EQ(ParseTimeZone(c.line, m), ParseCode::Accepted) << c.line;
        EXPECT_EQ(FormatZone(m), c.text) << c.line;
    }
}

}  // namespace mirzel
