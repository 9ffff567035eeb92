/*
 * Checks both directions of the angle conversion against tables of worked values, plus the two
 * ways of emptying a position. The setter's tests start from a filled Place and compare the whole
 * struct afterwards, so a write to the wrong axis or a change made on refusal fails the test. The
 * getter's tests build each Place directly from its fields, which lets them hold values that the
 * setter would refuse.
 */
#include "textfields/place.h"

#include <gtest/gtest.h>

namespace mirzel {

namespace {

// Names for the bare bool that picks the axis, so that the table rows can be read.
constexpr bool Latitude = true;
constexpr bool Longitude = false;

// Each row is one call on a fresh Place. The value and precision of a row are compared only when
// its code is Valid; refused rows carry zeros there that are never read.
TEST(PlaceTest, SetAngleStoresOneAxisOrRefuses) {
    struct Case {
        std::int16_t degrees;
        std::uint8_t minutes, seconds;
        bool isLatitude;
        AngleCode code;
        std::int32_t value;
        std::uint8_t precision;
        bool southOrWest = false;
    };
    // The rows cover both sides of each limit: 90 0 0 passes while 90 0 1 and 91 0 0 do not. The
    // row 10 60 60 has two bad parts and expects BadMinutes, which fixes the order of the checks.
    const Case cases[] = {
        {55, 45, 20, Latitude, AngleCode::Valid, 200720, 2},
        {-33, 52, NotGiven, Latitude, AngleCode::Valid, -121920, 1},
        {55, NotGiven, NotGiven, Latitude, AngleCode::Valid, 198000, 1},
        {0, 30, NotGiven, Latitude, AngleCode::Valid, 1800, 1},
        // The side apart from the degrees: "-0 30" is south, not north as
        // when the sign lived on the degrees alone.
        {0, 30, NotGiven, Latitude, AngleCode::Valid, -1800, 1, true},
        {0, 7, 30, Longitude, AngleCode::Valid, -450, 2, true},
        {-33, 52, NotGiven, Latitude, AngleCode::Valid, -121920, 1, true},
        {0, 0, 0, Longitude, AngleCode::Valid, 0, 2, true},
        {91, 0, 0, Latitude, AngleCode::BadDegrees, 0, 0, true},
        {90, 0, 0, Latitude, AngleCode::Valid, 324000, 2},
        {-90, NotGiven, NotGiven, Latitude, AngleCode::Valid, -324000, 1},
        {-180, 0, 0, Longitude, AngleCode::Valid, -648000, 2},
        {-122, 25, NotGiven, Longitude, AngleCode::Valid, -440700, 1},
        {91, 0, 0, Latitude, AngleCode::BadDegrees, 0, 0},
        {-91, 0, 0, Latitude, AngleCode::BadDegrees, 0, 0},
        {181, 0, 0, Longitude, AngleCode::BadDegrees, 0, 0},
        {120, 0, 0, Latitude, AngleCode::BadDegrees, 0, 0},
        {90, 0, 1, Latitude, AngleCode::BadSeconds, 0, 0},
        {90, 1, NotGiven, Latitude, AngleCode::BadMinutes, 0, 0},
        {180, 0, 30, Longitude, AngleCode::BadSeconds, 0, 0},
        {10, 60, 0, Longitude, AngleCode::BadMinutes, 0, 0},
        {10, 59, 60, Longitude, AngleCode::BadSeconds, 0, 0},
        {10, 60, 60, Longitude, AngleCode::BadMinutes, 0, 0},
    };
    for (const Case& c : cases) {
        // All four fields start nonzero and the axes differ, so leftovers, swaps and stray zeroing
        // all show.
        Place place{1, 2, 1111, 2222};
        const Place before = place;
        EXPECT_EQ(place.SetAngle(c.degrees, c.minutes, c.seconds, c.isLatitude, c.southOrWest),
                  c.code)
            << c.degrees << " " << int(c.minutes) << " " << int(c.seconds);
        // The expectation is the earlier state with one axis replaced, or wholly unchanged for a
        // refused angle.
        Place expected = before;
        if (c.code == AngleCode::Valid) {
            (c.isLatitude ? expected.latitude : expected.longitude) = c.value;
            (c.isLatitude ? expected.latitudePrecision : expected.longitudePrecision) = c.precision;
        }
        EXPECT_EQ(place, expected) << c.degrees << " " << int(c.minutes) << " " << int(c.seconds);
    }
}

// The steps share one Place, so their order matters: latitude is emptied first with longitude
// intact, then longitude.
TEST(PlaceTest, NoAngleClearsTheAxisWhateverTheParts) {
    Place place{2, 2, 200720, -440700};
    // 99 would be refused as minutes with ordinary degrees; Valid here shows that the parts are
    // not looked at.
    EXPECT_EQ(place.SetAngle(NoAngleDegrees, 99, 99, Latitude), AngleCode::Valid);
    EXPECT_EQ(place, (Place{0, 2, 0, -440700}));
    EXPECT_EQ(place.SetAngle(NoAngleDegrees, 0, 0, Longitude), AngleCode::Valid);
    EXPECT_EQ(place, Place{});
    // Filled again first, since Clear on an already empty Place would prove nothing.
    place.SetAngle(55, 45, 20, Latitude);
    place.Clear();
    EXPECT_EQ(place, Place{});
}

// Each Place lists latitude precision, longitude precision, latitude, longitude. The same value
// 45296 is read on both axes: 12 34 56 where the precision is 2, NoValue on the axis whose
// precision is 0. One arc second past a limit is OutOfRange, and INT32_MIN tests the magnitude
// that 32 bits cannot hold.
TEST(PlaceTest, GetAngleSplitsTheStoredValue) {
    struct Case {
        Place place;
        bool isLatitude;
        AngleParts expected;
    };
    const Case cases[] = {
        {{1, 0, -121920, 0}, Latitude, {-33, 52, 0, PartsCode::Given, true}},
        {{2, 0, 200720, 0}, Latitude, {55, 45, 20, PartsCode::Given}},
        {{0, 2, 0, -648000}, Longitude, {-180, 0, 0, PartsCode::Given, true}},
        {{0, 2, 0, -450}, Longitude, {0, 7, 30, PartsCode::Given, true}},
        {{0, 2, 0, 45296}, Longitude, {12, 34, 56, PartsCode::Given}},
        {{0, 2, 0, 45296}, Latitude, {0, 0, 0, PartsCode::NoValue}},
        {{2, 0, 324001, 0}, Latitude, {0, 0, 0, PartsCode::OutOfRange}},
        {{2, 0, -324001, 0}, Latitude, {0, 0, 0, PartsCode::OutOfRange}},
        {{0, 1, 0, 648001}, Longitude, {0, 0, 0, PartsCode::OutOfRange}},
        {{0, 1, 0, INT32_MIN}, Longitude, {0, 0, 0, PartsCode::OutOfRange}},
        {{2, 0, 324000, 0}, Latitude, {90, 0, 0, PartsCode::Given}},
    };
    for (const Case& c : cases) {
        const AngleParts parts = c.place.GetAngle(c.isLatitude);
        // The raw arc seconds label a failure, as the row has no name of its own.
        const std::int32_t value = c.isLatitude ? c.place.latitude : c.place.longitude;
        EXPECT_EQ(parts.degrees, c.expected.degrees) << value;
        EXPECT_EQ(parts.minutes, c.expected.minutes) << value;
        EXPECT_EQ(parts.seconds, c.expected.seconds) << value;
        EXPECT_EQ(parts.code, c.expected.code) << value;
        EXPECT_EQ(parts.negative, c.expected.negative) << value;
    }
}

}  // namespace

}  // namespace mirzel
