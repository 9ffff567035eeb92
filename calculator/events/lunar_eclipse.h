// The lunar eclipse at a full moon, if there is one: its kind, the instant
// of greatest eclipse, the umbral and penumbral magnitudes and the contacts.
// In: a guess of the full moon within a day and a half of it (Julian day
// UT; a true new moon plus half a mean synodic month serves, 25 hours off at
// worst). Out: Julian days UT.
// Most full moons pass far from the shadow: one step on the mean rate of
// the elongation (elongation_search.h) brings the guess within 6 hours of the
// opposition, where the Moon's latitude (its larger terms) is within 0.3
// degrees of its value at opposition; beyond LunarLatitudeLimit there no
// eclipse is possible (the Moon's centre within Rp + s_M, at most 1.59
// degrees, of the axis), and the month costs one place of the Moon and the
// Sun and one of the Moon's larger terms.
// The Earth's shadow is Danjon's (1951), the convention of the Five
// Millennium Canon of Lunar Eclipses (Espenak & Meeus 2009) and of the
// Connaissance des Temps: the Earth's radius enlarged by 1/85 for the
// atmosphere, less its flattening, which comes to 1.01 of the Moon's
// parallax pi_M,
//     penumbra  Rp = 1.01 pi_M + pi_S + s_S,
//     umbra     Ru = 1.01 pi_M + pi_S - s_S,
// as angles at the Earth's centre, pi_M = asin(a / r_Moon), pi_S and s_S the
// Sun's parallax and semidiameter, a = 6378.14 km (altitude_search.h), the Sun's
// radius 696000 km; Chauvenet's 1/50 of the radii (the Astronomical
// Almanac's) would make the umbra 9" and the penumbra 48" larger, the umbral
// magnitudes 0.005 and the penumbral 0.026 more.
// The shadow's axis points to the apparent Sun's opposite, the Moon is its
// apparent geocentric place, its semidiameter s_M = asin(k a / r_Moon),
// k = 0.2725076 (eclipse_geometry.h). With m the angle between the Moon's
// centre and the axis: greatest eclipse is the least m; magnitudes are
// (R + s_M - m) / (2 s_M); the contacts are m = Rp + s_M (P1, P4),
// m = Ru + s_M (U1, U4), m = Ru - s_M (U2, U3).
// Accuracy: all 459 eclipses 1900-2100 (eclipses_test.cpp). Against
// python3-ephem's Moon and Sun through the same geometry
// (eclipse_ephem_reference.py): greatest eclipse 0.40 s median, 1.24 s
// worst; contacts 0.41 s median, 2.26 s worst where the limb meets the
// circle at 0.1"/s or more, grazing ones up to 14 s (every contact within
// 0.59" of arc); magnitudes 0.00004 median, 0.00018 worst. Against Swiss
// Ephemeris 2.10 (Moshier; same shadow rule, its instants refined on its
// own positions), whose Moon scatters by up to 3" about both: greatest 1.0
// s median, 3.9 s worst; contacts 1.1 s / 17.0 s, grazing ones 68 s (2.7"
// of arc); magnitudes 0.0003 / 0.0012 (its own, not quite Danjon's
// formula, 0.0015).
#pragma once

#include <cstdint>

#include "events/search_caps.h"
#include "units/units.h"

namespace mirzel::events {

inline constexpr double DanjonEnlargement = 1.01;
inline constexpr double LunarLatitudeLimit = 2.0 * RadiansPerDegree;

enum class LunarEclipseKind : std::uint8_t { None, Penumbral, Partial, Total };

// The contacts in the order of time; a contact the eclipse does not reach
// is absent (its instant 0).
enum class LunarContact : std::uint8_t { P1, U1, U2, U3, U4, P4 };
inline constexpr std::uint8_t LunarContactCount = 6;

struct LunarEclipse {
    LunarEclipseKind kind = LunarEclipseKind::None;
    bool converged = true;  // false: a search reached its cap (at greatestUt)
    double greatestUt = 0.0;
    double umbralMagnitude = 0.0;  // negative for a penumbral eclipse
    double penumbralMagnitude = 0.0;
    double contactsUt[LunarContactCount] = {};
};

LunarEclipse LunarEclipseNear(double fullMoonGuessUt, const SearchCaps& caps = {});

// How far the Moon's limb is outside (above 0) or inside a contact's circle
// at a Julian day UT, radians: a contact is where it meets 0.
double BeyondContact(double julianDayUt, LunarContact contact);

// The guess moved by one step on the mean synodic rate to the elongation
// of 180 degrees (Julian day UT).
double OppositionNear(double fullMoonGuessUt);

}  // namespace mirzel::events
