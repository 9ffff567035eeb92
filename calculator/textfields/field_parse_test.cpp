/*
 * Checks which lines the date, time, zone and angle parsers accept, what they store and which
 * number they blame, along with the limits of the scanner and the whole-number reader. The field
 * tests run through tables: a row's text is parsed into a freshly filled Moment or Place, and the
 * whole object is then compared with an expected one, so a stray write to another field or a
 * half-stored refused line fails too. Rows share no state and may be added in any order. EXPECT
 * carries on to the next row after a failure, while ASSERT ends the test where later steps rely on
 * the result.
 */
#include "textfields/field_parse.h"

#include <gtest/gtest.h>

#include <string>

#include "testing/moments.h"

namespace mirzel {

namespace {

// A moment holding a date, a time and a zone, so that every test sees what a
// parser changed and what it left alone.
Moment Filled() {
    // The last argument is the zone, 5 hours with no minutes. The refused rows of the time zone
    // table repeat that 5 and 0 as literals, so a change here has to be made there as well.
    return At(1, 1, 2000, 1, 2, 3, 5);
}

// The limits are those of a signed 32-bit integer and the sign counts towards them: 2147483648 is
// refused but -2147483648 is a value. Hexadecimal follows the same limits and is no bit pattern,
// so $80000000 overflows instead of turning negative. Blanks may only lead; one after the digits,
// or a tab in front, refuses the line.
TEST(FieldParseTest, WholeNumberAcceptsOnlyAnIntegerLine) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> value;
    };
    const Case cases[] = {
        {"120", 120},
        {" 7", 7},
        {"   +7", 7},
        {"-12", -12},
        {"-0", 0},
        {"007", 7},
        {"$1F", 31},
        {"$ff", 255},
        {"-$10", -16},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"$7FFFFFFF", 2147483647},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"$80000000", std::nullopt},
        {"99999999999", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"$", std::nullopt},
        {"12 ", std::nullopt},
        {"7a", std::nullopt},
        {"1 2", std::nullopt},
        {"+-7", std::nullopt},
        {"\t7", std::nullopt},
        {"0x10", std::nullopt},
        {"$G", std::nullopt},
        {"1.0", std::nullopt},
    };
    for (const Case& c : cases) {
        // The text is printed in quotes so that a failing row of blanks, or one with a blank at
        // its end, can be told apart in the output.
        EXPECT_EQ(ParseWholeNumber(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(FieldParseTest, ScannerSkipsSeparatorsAndRefusesLongNumbers) {
    TextScanner s;
    s.Start("ab12:-7x1234567z8");
    // The ':' that ends "12" is used up by this call, so the next one starts at byte 6, the '-',
    // and can take it as a sign.
    ASSERT_TRUE(s.NextNumber(2, false));
    EXPECT_EQ(s.token, "12");
    ASSERT_TRUE(s.NextNumber(2, true));
    EXPECT_EQ(s.token, "-7");
    // "1234567" begins at byte 9. Five digits fill bytes 9 to 13, and the sixth at byte 14 is read
    // before the number is refused, which leaves position at 15. The rest of the number is not
    // skipped: the next call starts at its last digit and returns "7" as a number of its own.
    EXPECT_FALSE(s.NextNumber(5, false));  // a sixth digit
    EXPECT_EQ(s.position, 15);             // just after the offending digit
    ASSERT_TRUE(s.NextNumber(2, false));
    EXPECT_EQ(s.token, "7");
    // The text ends right after "8" with no separator; running out of text completes a number that
    // has begun and fails only when none has, as the next call shows.
    ASSERT_TRUE(s.NextNumber(2, false));
    EXPECT_EQ(s.token, "8");
    EXPECT_FALSE(s.NextNumber(2, false));

    // The line is cut at 255 bytes: a number beyond the cut is never seen,
    // and one that ends exactly at the cut is complete.
    s.Start(std::string(250, ' ') + "12345" + "678");
    // 250 blanks and five digits fill the 255 bytes exactly. If "678" were still there, a sixth
    // digit would follow and this call would fail. Start also has to reset the scanner, which the
    // first half of the test ran to its end.
    ASSERT_TRUE(s.NextNumber(5, false));
    EXPECT_EQ(s.token, "12345");
    EXPECT_FALSE(s.NextNumber(5, false));
}

// One row of the date table. The year is the one meant after the parser's century rule, not the
// one typed; refused rows hold zeros that are not looked at.
struct DateCase {
    const char* text;
    ParseCode code;
    int day, month, year;  // when accepted
};

// The century depends on how many digits are typed, not on the value: "75" is 1975 and "00" is
// 1900, but "075" is the year 75 and "5" the year 5. A year with a minus gets no century, so "-44"
// stays -44. Year 0 is stored as -1.
TEST(FieldParseTest, ParseDateReadsDayMonthYear) {
    // A '-' is a sign only if it was not used up as the separator after the month. In "12-3-75" it
    // ends the 3, so the year is 75 and becomes 1975; in "12 03 -44" the blank ends the month and
    // the '-' is left for the year. A year can fail by length, as 1234567 does, or by not fitting
    // 16 bits, as 32768 does.
    const DateCase cases[] = {
        {"12 03 1975", ParseCode::Accepted, 12, 3, 1975},
        {"12.03.1975", ParseCode::Accepted, 12, 3, 1975},
        {"12-3-75", ParseCode::Accepted, 12, 3, 1975},
        {"12/03/1975 Wed", ParseCode::Accepted, 12, 3, 1975},
        {"12 03 75", ParseCode::Accepted, 12, 3, 1975},
        {"12 03 99", ParseCode::Accepted, 12, 3, 1999},
        {"12 03 075", ParseCode::Accepted, 12, 3, 75},
        {"12 03 5", ParseCode::Accepted, 12, 3, 5},
        {"12 03 -44", ParseCode::Accepted, 12, 3, -44},
        {"12 03 -5", ParseCode::Accepted, 12, 3, -5},
        {"1 1 0", ParseCode::Accepted, 1, 1, -1},
        {"12 03 32767", ParseCode::Accepted, 12, 3, 32767},
        {"1 3 -32768", ParseCode::Accepted, 1, 3, -32768},
        {"date: 5/3/1975.", ParseCode::Accepted, 5, 3, 1975},
        {"123 03 1975", ParseCode::FirstNumber, 0, 0, 0},
        {"x", ParseCode::FirstNumber, 0, 0, 0},
        {"12", ParseCode::SecondNumber, 0, 0, 0},
        {"12 03", ParseCode::ThirdNumber, 0, 0, 0},
        {"12 03 -", ParseCode::ThirdNumber, 0, 0, 0},
        {"12 03 1234567", ParseCode::ThirdNumber, 0, 0, 0},
        {"12 03 99999", ParseCode::ThirdNumber, 0, 0, 0},
        {"12 03 32768", ParseCode::ThirdNumber, 0, 0, 0},
        {"12 03 -32769", ParseCode::ThirdNumber, 0, 0, 0},
        {"31 04 1975", ParseCode::FirstNumber, 0, 0, 0},
        {"29 02 00", ParseCode::FirstNumber, 0, 0, 0},  // 1900 is not leap
        {"12 13 1975", ParseCode::SecondNumber, 0, 0, 0},
        {"00 01 1975", ParseCode::FirstNumber, 0, 0, 0},
    };
    for (const DateCase& c : cases) {
        Moment m = Filled();
        const Moment before = m;
        EXPECT_EQ(ParseDate(c.text, m), c.code) << c.text;
        // The expected moment is built with SetDate, so the fields it derives from the date are
        // compared without repeating the calendar arithmetic here. For a refused row it stays
        // equal to the moment before the call.
        Moment expected = before;
        if (c.code == ParseCode::Accepted) {
            // Checks the row itself: if SetDate refused the expected date, the comparison below
            // would prove nothing.
            ASSERT_EQ(expected.SetDate(static_cast<std::uint8_t>(c.day),
                                       static_cast<std::uint8_t>(c.month),
                                       static_cast<std::int16_t>(c.year)),
                      DateCode::Valid);
        }
        EXPECT_EQ(m, expected) << c.text;
    }
}

TEST(FieldParseTest, EmptyDateRemovesTheDateAndLongLinesAreCut) {
    Moment m = Filled();
    // An empty line is a request to clear the date, not an error, unlike "x", which has text but
    // no number and is refused. The time of day must survive it.
    EXPECT_EQ(ParseDate("", m), ParseCode::Accepted);
    EXPECT_FALSE(m.hasDate);
    EXPECT_EQ(m.dayNumber, 0);
    EXPECT_EQ(m.seconds, Filled().seconds);

    m = Filled();
    // "12 03 " is 6 bytes and the 249 blanks bring it to 255, so the year starts at byte 256 and
    // is cut off. Day and month were readable, yet nothing of them may be stored.
    EXPECT_EQ(ParseDate("12 03 " + std::string(249, ' ') + "1975", m), ParseCode::ThirdNumber);
    EXPECT_EQ(m, Filled());
}

// The seconds are counted from midnight: 14:30:15 is 14 * 3600 + 30 * 60 + 15 = 52215. Precision
// is 2 when seconds were given and 1 when not, even for a bare hour. The dot is a plain separator,
// so "7.5" is 7:05 or 25500, not half past seven. An over-long hour is refused, as "1430" shows,
// while over-long minutes or seconds are dropped.
TEST(FieldParseTest, ParseTimeReadsHourMinutesAndSeconds) {
    struct Case {
        const char* text;
        ParseCode code;
        std::int32_t seconds;
        std::uint8_t precision;
    };
    const Case cases[] = {
        {"14 30 15", ParseCode::Accepted, 52215, 2},
        {"14:30:15", ParseCode::Accepted, 52215, 2},
        {"14 30", ParseCode::Accepted, 52200, 1},
        {"14", ParseCode::Accepted, 50400, 1},
        {"7.5", ParseCode::Accepted, 25500, 1},
        {"14 305", ParseCode::Accepted, 50400, 1},     // over-long minutes count as not given
        {"14 30 155", ParseCode::Accepted, 52200, 1},  // and so do over-long seconds
        {"0:0:0", ParseCode::Accepted, 0, 2},
        {"23 59 59 extra", ParseCode::Accepted, 86399, 2},
        {"1430", ParseCode::FirstNumber, 0, 0},
        {"x", ParseCode::FirstNumber, 0, 0},
        {"24 00", ParseCode::FirstNumber, 0, 0},
        {"25", ParseCode::Accepted, 0, 0},  // the "no time of day" marker
        {"14 60", ParseCode::SecondNumber, 0, 0},
        {"14 30 60", ParseCode::ThirdNumber, 0, 0},
    };
    for (const Case& c : cases) {
        Moment m = Filled();
        const Moment before = m;
        EXPECT_EQ(ParseTime(c.text, m), c.code) << c.text;
        // A refused row expects the moment untouched, so its zeros for seconds and precision are
        // never compared.
        Moment expected = before;
        if (c.code == ParseCode::Accepted) {
            expected.seconds = c.seconds;
            if (c.precision != 0) {  // no time of day leaves the sidereal clock alone
                expected.secondsCopy = c.seconds;
            }
            expected.timePrecision = c.precision;
        }
        EXPECT_EQ(m, expected) << c.text;
    }

    Moment m = Filled();
    // An empty line ends in the same state as the hour 25: zero seconds with precision 0. The
    // precision is what tells this apart from midnight, "0:0:0", which has precision 2.
    EXPECT_EQ(ParseTime("", m), ParseCode::Accepted);
    EXPECT_EQ(m.timePrecision, 0);
    EXPECT_EQ(m.seconds, 0);
}

// The minutes carry the sign of the hours, so zone * 60 + zoneMinutes is the whole offset: "-3:30"
// is -180 - 30 = -210. For "-0:30" the hours are 0 and only the minutes hold the sign. The limit
// applies to the sum, so 16:00 passes at 960 minutes and 16:01 fails at 961. Minutes need exactly
// two digits, and a refusal gives FirstNumber even when the minutes are at fault.
TEST(FieldParseTest, ParseTimeZoneTakesWholeHoursOrHoursAndMinutes) {
    struct Case {
        const char* text;
        ParseCode code;
        std::int16_t zone;
        std::int16_t minutes;
    };
    // Failures leave the filled zone (5) alone. Both forms reach 16 hours
    // either way, the database's local mean times (Manila -15:56,
    // Metlakatla +15:14) included; whole hours beyond 12 are those hours.
    const Case cases[] = {
        {"3", ParseCode::Accepted, 3, 0},
        {" +3", ParseCode::Accepted, 3, 0},
        {"-12", ParseCode::Accepted, -12, 0},
        {"12", ParseCode::Accepted, 12, 0},
        {"0", ParseCode::Accepted, 0, 0},
        {"", ParseCode::Accepted, 0, 0},
        {"$C", ParseCode::Accepted, 12, 0},
        {"+3:00", ParseCode::Accepted, 3, 0},
        {"5:30", ParseCode::Accepted, 5, 30},
        {"+5:45", ParseCode::Accepted, 5, 45},
        {"-3:30", ParseCode::Accepted, -3, -30},
        {"-9:30", ParseCode::Accepted, -9, -30},
        {"-0:30", ParseCode::Accepted, 0, -30},
        {" 14:00", ParseCode::Accepted, 14, 0},
        {"-12:00", ParseCode::Accepted, -12, 0},
        {"13:45", ParseCode::Accepted, 13, 45},
        {"13", ParseCode::Accepted, 13, 0},
        {"-13", ParseCode::Accepted, -13, 0},
        {"+14", ParseCode::Accepted, 14, 0},
        {"+15", ParseCode::Accepted, 15, 0},
        {"16", ParseCode::Accepted, 16, 0},
        {"-16", ParseCode::Accepted, -16, 0},
        {"$10", ParseCode::Accepted, 16, 0},
        {"-15:56", ParseCode::Accepted, -15, -56},
        {"15:14", ParseCode::Accepted, 15, 14},
        {"-14:21", ParseCode::Accepted, -14, -21},
        {"16:00", ParseCode::Accepted, 16, 0},
        {"-16:00", ParseCode::Accepted, -16, 0},
        {"-12:01", ParseCode::Accepted, -12, -1},
        {"14:01", ParseCode::Accepted, 14, 1},
        {"17", ParseCode::FirstNumber, 5, 0},
        {"-17", ParseCode::FirstNumber, 5, 0},
        {"$11", ParseCode::FirstNumber, 5, 0},
        {"3h", ParseCode::FirstNumber, 5, 0},
        {"abc", ParseCode::FirstNumber, 5, 0},
        {"3 ", ParseCode::FirstNumber, 5, 0},
        {"99999999999", ParseCode::FirstNumber, 5, 0},
        {" ", ParseCode::FirstNumber, 5, 0},
        {"3.5", ParseCode::FirstNumber, 5, 0},
        {"5.5", ParseCode::FirstNumber, 5, 0},
        {"5:60", ParseCode::FirstNumber, 5, 0},
        {"5:3", ParseCode::FirstNumber, 5, 0},
        {"5:300", ParseCode::FirstNumber, 5, 0},
        {"16:01", ParseCode::FirstNumber, 5, 0},
        {"-16:01", ParseCode::FirstNumber, 5, 0},
        {"+17:00", ParseCode::FirstNumber, 5, 0},
        {"105:00", ParseCode::FirstNumber, 5, 0},
        {":30", ParseCode::FirstNumber, 5, 0},
        {"5:30 ", ParseCode::FirstNumber, 5, 0},
        {"+-5:30", ParseCode::FirstNumber, 5, 0},
        {"5:-3", ParseCode::FirstNumber, 5, 0},
        {"5: 30", ParseCode::FirstNumber, 5, 0},
        {"5:3a", ParseCode::FirstNumber, 5, 0},
    };
    for (const Case& c : cases) {
        Moment m = Filled();
        EXPECT_EQ(ParseTimeZone(c.text, m), c.code) << '"' << c.text << '"';
        EXPECT_EQ(m.zone, c.zone) << '"' << c.text << '"';
        EXPECT_EQ(m.zoneMinutes, c.minutes) << '"' << c.text << '"';
        // Zone and minutes are checked by now; putting the filled values back lets one comparison
        // show that the parser changed nothing else in the moment.
        m.zone = Filled().zone;
        m.zoneMinutes = Filled().zoneMinutes;
        EXPECT_EQ(m, Filled()) << '"' << c.text << '"';
    }
}

// Angles are stored in seconds of arc: 55 45 20 is 55 * 3600 + 45 * 60 + 20 = 200720. Precision is
// 2 with seconds and 1 without. The code names the number that breaks the limit: "90 00 01" fails
// at the third and "180 01" at the second. "55.75" fails at the second too, as the dot only
// separates and 75 minutes are too many.
TEST(FieldParseTest, ParseAngleReadsTheSideAndDegreesMinutesSeconds) {
    struct Case {
        const char* text;
        bool isLatitude;
        ParseCode code;
        std::int32_t value;
        std::uint8_t precision;
    };
    // An S glued to the degrees, as in "33S52", names the side; only after the seconds is it
    // ambiguous, and there a blank settles it. The literal with the degree byte is split in two
    // because a hexadecimal escape takes in all the hexadecimal digits that follow, and would
    // swallow the 45.
    const Case cases[] = {
        {"55 45 20", true, ParseCode::Accepted, 200720, 2},
        {"-33 52", true, ParseCode::Accepted, -121920, 1},
        {"90", true, ParseCode::Accepted, 324000, 1},
        // The minus makes the whole angle south / west, also before 0
        // degrees (once read as north / east: the sign lived on the degrees).
        {"-0 30", true, ParseCode::Accepted, -1800, 1},
        {"-0 07 39", false, ParseCode::Accepted, -459, 2},
        {"-00 13", true, ParseCode::Accepted, -780, 1},
        {"x-0 13", true, ParseCode::Accepted, -780, 1},
        {"-0", false, ParseCode::Accepted, 0, 1},
        {"0 30", true, ParseCode::Accepted, 1800, 1},
        // A side named in a word, wherever it stands, in any letter case.
        {"S 33 52", true, ParseCode::Accepted, -121920, 1},
        {"33 52 s", true, ParseCode::Accepted, -121920, 1},
        {"33S52", true, ParseCode::Accepted, -121920, 1},
        {"55 45 N", true, ParseCode::Accepted, 198000 + 2700, 1},
        {"73 58 W", false, ParseCode::Accepted, -(73 * 3600 + 58 * 60), 1},
        {"0 07 w", false, ParseCode::Accepted, -420, 1},
        {"e 37 37", false, ParseCode::Accepted, 135420, 1},
        {"West 73 58", false, ParseCode::Accepted, -(73 * 3600 + 58 * 60), 1},
        {"33 52 south", true, ParseCode::Accepted, -121920, 1},
        {"-33 52 S", true, ParseCode::Accepted, -121920, 1},  // the two agree
        // Russian in code page 1251: \xfe.\xf8. is "ю.ш.", \xc7 "З", \xe2.\xe4. "в.д.".
        {"33 52 \xfe.\xf8.", true, ParseCode::Accepted, -121920, 1},
        {"\xc7 73 58", false, ParseCode::Accepted, -(73 * 3600 + 58 * 60), 1},
        {"37 37 \xe2.\xe4.", false, ParseCode::Accepted, 135420, 1},
        {"55 45 \xf1\xe5\xe2. \xf8.", true, ParseCode::Accepted, 200700, 1},  // "сев. ш."
        {"0 07 \xe7\xe0\xef\xe0\xe4\xed\xee\xe9", false, ParseCode::Accepted, -420, 1},
        // Other words are separators, as ever: "гр мин сек", "lat".
        {"55 \xe3\xf0 45 \xec\xe8\xed 20 \xf1\xe5\xea", true, ParseCode::Accepted, 200720, 2},
        {"37 \xe3\xf0 37 \xec\xe8\xed 20 \xf1\xe5\xea", false, ParseCode::Accepted, 135440, 2},
        {"lat 55 45", true, ParseCode::Accepted, 200700, 1},
        {"55\xf8"
         "45'",
         true, ParseCode::Accepted, 200700, 1},  // the result file's degree byte
        // Refused: a side that contradicts the minus or another side, or
        // one of the other axis.
        {"-33 52 N", true, ParseCode::FirstNumber, 0, 0},
        {"-0 07 E", false, ParseCode::FirstNumber, 0, 0},
        {"N 33 52 S", true, ParseCode::FirstNumber, 0, 0},
        {"33 52 W", true, ParseCode::FirstNumber, 0, 0},
        {"73 58 S", false, ParseCode::FirstNumber, 0, 0},
        {"73 58 \xfe", false, ParseCode::FirstNumber, 0, 0},  // "ю" in a longitude
        {"55 45 \xe2", true, ParseCode::FirstNumber, 0, 0},   // "в" in a latitude
        // A letter glued to the seconds may be their unit: neither side is guessed.
        {"55 45 10s", true, ParseCode::FirstNumber, 0, 0},
        {"55d45m10s", true, ParseCode::FirstNumber, 0, 0},
        {"37 37 10\xf1", false, ParseCode::FirstNumber, 0, 0},  // "с", the Russian unit
        {"33 52 10 S", true, ParseCode::Accepted, -121930, 2},
        {"55 45 205", true, ParseCode::Accepted, 200700, 1},
        {"55", true, ParseCode::Accepted, 198000, 1},
        {"-180", false, ParseCode::Accepted, -648000, 1},
        {"37 37", false, ParseCode::Accepted, 135420, 1},
        {"-122 25 00", false, ParseCode::Accepted, -440700, 2},
        {"90 00 01", true, ParseCode::ThirdNumber, 0, 0},
        {"55.75", true, ParseCode::SecondNumber, 0, 0},
        {"-", true, ParseCode::FirstNumber, 0, 0},
        {"N", true, ParseCode::FirstNumber, 0, 0},
        {"100", true, ParseCode::FirstNumber, 0, 0},
        {"-100", true, ParseCode::FirstNumber, 0, 0},  // four bytes for a latitude
        {"1800", false, ParseCode::FirstNumber, 0, 0},
        {"-1800", false, ParseCode::FirstNumber, 0, 0},  // five bytes for a longitude
        {"1000", false, ParseCode::Accepted, 0, 0},      // the "no angle" marker clears the axis
        {"180 01", false, ParseCode::SecondNumber, 0, 0},
    };
    for (const Case& c : cases) {
        // The first and third members belong to the latitude, the second and fourth to the
        // longitude. None starts at zero, so a line that wrongly clears or writes the other axis
        // shows up.
        Place place{2, 2, 7, 8};
        EXPECT_EQ(ParseAngle(c.text, c.isLatitude, place), c.code) << c.text;
        Place expected{2, 2, 7, 8};
        if (c.code == ParseCode::Accepted) {
            (c.isLatitude ? expected.latitude : expected.longitude) = c.value;
            (c.isLatitude ? expected.latitudePrecision : expected.longitudePrecision) = c.precision;
        }
        EXPECT_EQ(place, expected) << c.text;
    }

    Place place{2, 2, 7, 8};
    EXPECT_EQ(ParseAngle("", true, place), ParseCode::Accepted);
    EXPECT_EQ(place, (Place{0, 2, 0, 8}));
    // Works on the place the latitude line has already cleared, so the order of the two calls
    // matters: only after both is it equal to an empty Place.
    EXPECT_EQ(ParseAngle("", false, place), ParseCode::Accepted);
    EXPECT_EQ(place, Place{});
}

}  // namespace

}  // namespace mirzel
