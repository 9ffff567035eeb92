// Moments for the calculator's tests and benchmarks: a date, and optionally
// a time of day, a zone and a place, each set through the Moment's own
// setters. A value that a setter refuses throws, so that a bad test date
// fails the test (or stops the benchmark) instead of passing unnoticed.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>

#include "calendar/moment.h"

namespace mirzel {

template <typename Code>
void RequireValid(Code code, const char* what) {
    if (code != Code::Valid) {
        throw std::invalid_argument(what);
    }
}

inline Moment At(int day, int month, int year) {
    Moment m;
    m.Init();
    RequireValid(m.SetDate(static_cast<std::uint8_t>(day), static_cast<std::uint8_t>(month),
                           static_cast<std::int16_t>(year)),
                 "test date");
    return m;
}

// To the minute unless a second is given.
inline Moment At(int day, int month, int year, int hour, int minute, int second = NotGiven,
                 int zone = 0) {
    Moment m = At(day, month, year);
    RequireValid(m.SetTime(static_cast<std::uint8_t>(hour), static_cast<std::uint8_t>(minute),
                           static_cast<std::uint8_t>(second)),
                 "test time of day");
    m.zone = static_cast<std::int16_t>(zone);
    return m;
}

// The clock given as seconds since local midnight.
inline Moment AtSeconds(int day, int month, int year, std::int32_t clockSeconds, int zone = 0) {
    return At(day, month, year, clockSeconds / 3600, clockSeconds / 60 % 60, clockSeconds % 60,
              zone);
}

inline Moment InZone(Moment m, int zone) {
    m.zone = static_cast<std::int16_t>(zone);
    return m;
}

// Both axes to the minute, as a parameter file gives them.
inline Moment WithPlace(Moment m, int latitudeDegrees, int latitudeMinutes, int longitudeDegrees,
                        int longitudeMinutes) {
    RequireValid(m.place.SetAngle(static_cast<std::int16_t>(latitudeDegrees),
                                  static_cast<std::uint8_t>(latitudeMinutes), NotGiven, true),
                 "test latitude");
    RequireValid(m.place.SetAngle(static_cast<std::int16_t>(longitudeDegrees),
                                  static_cast<std::uint8_t>(longitudeMinutes), NotGiven, false),
                 "test longitude");
    return m;
}

// Axes in arc seconds (precision 2); an absent one stays absent.
inline Moment WithArcs(Moment m, std::optional<std::int32_t> latitude,
                       std::optional<std::int32_t> longitude) {
    if (latitude) {
        m.place.latitudePrecision = 2;
        m.place.latitude = *latitude;
    }
    if (longitude) {
        m.place.longitudePrecision = 2;
        m.place.longitude = *longitude;
    }
    return m;
}

// The ephemeris tests' moment: 1996 March 20, 12:00 in zone +3 (09h UT) at
// 55 45 N, 37 37 E, every part given.
inline Moment Moscow1996() {
    return WithArcs(At(20, 3, 1996, 12, 0, 0, 3), 200700, 135420);
}

}  // namespace mirzel
