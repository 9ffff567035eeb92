// Moments for the calculator's tests: a date, and optionally a time of day
// known to the second and a zone, each set through the Moment's own setters
// so that a bad test date fails the test instead of passing unnoticed.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "calendar/moment.h"

inline Moment At(int day, int month, int year) {
    Moment m;
    m.Init();
    EXPECT_EQ(m.SetDate(static_cast<std::uint8_t>(day), static_cast<std::uint8_t>(month),
                        static_cast<std::int16_t>(year)),
              DateCode::Valid);
    return m;
}

inline Moment At(int day, int month, int year, int hour, int minute, int second, int zone = 0) {
    Moment m = At(day, month, year);
    EXPECT_EQ(m.SetTime(static_cast<std::uint8_t>(hour), static_cast<std::uint8_t>(minute),
                        static_cast<std::uint8_t>(second)),
              TimeCode::Valid);
    m.zone = static_cast<std::int16_t>(zone);
    return m;
}
