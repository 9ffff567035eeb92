// The solar eclipse at a new moon, if there is one, over the whole Earth and
// at a place.
// Over the Earth (SolarEclipseNear; in: a true new moon, Julian day UT):
// the shadow's axis is the line from the apparent Sun through the apparent
// Moon (geocentric, of date); the Earth is the ellipsoid of altitude_search.h,
// made a sphere of radius a = 6378.14 km by stretching the coordinates along
// its axis by a/b, the fundamental-plane device of Besselian elements
// (Explanatory Supplement to the Astronomical Almanac, 1992, ch. 8). With
// Delta the distance of the Earth's centre from the axis and L1, L2 the
// radii of the penumbra and the umbra (negative: the antumbra) in the plane
// through the centre:
//  - greatest eclipse is the least Delta, on the true (unstretched) distance;
//  - central when Delta < a: total or annular by the sign of L2 where the
//    axis meets the surface, hybrid when that sign differs at the central
//    line's ends (Delta = a); magnitude: the ratio of the discs' diameters
//    seen from that point of the true ellipsoid;
//  - else seen from the point of the limb nearest the axis, on the true
//    ellipsoid (the stretch moves distances by 20 km near the poles): an
//    eclipse when the discs overlap there, total or annular when that point
//    is in the umbra or the antumbra (magnitude the ratio of diameters),
//    else partial (magnitude the share of the Sun's diameter covered).
// At a place (LocalSolarEclipseNear): the observer on the ellipsoid at
// height 0 (the moonrise's, altitude_search.h), the topocentric Moon and Sun, their semidiameters
// from their topocentric distances (the Moon's radius k a, eclipse_geometry.h,
// the Sun's 696000 km); the maximum is the least separation d of the
// centres, the contacts C1 and C4 are d = s_M + s_S; magnitude
// (s_S + s_M - d) / (2 s_S); the obscuration is the share of the Sun's disc
// that the Moon's covers. The Sun is up when its upper limb is, with 34' of
// refraction at the horizon (the sunrise's convention); an eclipse is seen
// when the Sun is up at C1, at the maximum or at C4.
// Out: Julian days UT.
// At a true new moon the Moon's latitude says at once whether the penumbra
// can reach the Earth (a + L1 from the centre: at most 1.58 degrees); beyond
// SolarLatitudeLimit the month costs one place of the Moon's larger terms.
// Accuracy: all 454 eclipses 1900-2100, and at Moscow, Novosibirsk,
// Kolkata, Sydney and Quito every eclipse seen there 1950-2050 (200), on
// our Delta-T (eclipses_test.cpp). Against python3-ephem's Moon and Sun
// through the same geometry (eclipse_ephem_reference.py): greatest eclipse
// 0.41 s median, 1.34 s worst, magnitude 0.00013 worst; local contacts
// 0.47 s median, 1.84 s worst where the discs' gap closes at 0.1"/s or
// more, grazing ones 7.5 s (every contact within 0.61" of arc), the maximum
// 1.7 s, magnitude and obscuration 0.00015. Against Swiss Ephemeris 2.10
// (Moshier; instants refined on its own positions), whose Moon scatters by
// up to 3" about both: greatest 0.91 s median, 4.5 s worst; magnitude
// 0.00004 median, 0.0028 worst (5 hybrid eclipses beyond 0.001, whose
// greatest point it finds just annular where ours and ephem's find it just
// total); local contacts 1.3 s / 10.7 s, grazing 16.4 s (2.5" of arc),
// magnitude and obscuration 0.0012.
#pragma once

#include <cstdint>

#include "events/moonrise.h"
#include "events/search_caps.h"
#include "units/units.h"

namespace mirzel::events {

inline constexpr double SolarLatitudeLimit = 1.7 * RadiansPerDegree;

enum class SolarEclipseKind : std::uint8_t { None, Partial, Annular, Total, Hybrid };

struct SolarEclipse {
    SolarEclipseKind kind = SolarEclipseKind::None;
    bool converged = true;  // false: a search reached its cap (at greatestUt)
    double greatestUt = 0.0;
    double magnitude = 0.0;
    double gamma = 0.0;  // Delta / a at greatest eclipse
};

SolarEclipse SolarEclipseNear(double newMoonUt, const SearchCaps& caps = {});

struct LocalSolarEclipse {
    bool occurs = false;  // the discs overlap as seen from the place, up or not
    bool seen = false;
    bool converged = true;
    double firstContactUt = 0.0;  // C1
    double maximumUt = 0.0;
    double lastContactUt = 0.0;  // C4
    double magnitude = 0.0;
    double obscuration = 0.0;
    bool sunUpAtFirst = false;
    bool sunUpAtMaximum = false;
    bool sunUpAtLast = false;
};

// The eclipse as seen from a place; in: the global eclipse's greatest
// instant, near which the local one lies (within three hours).
LocalSolarEclipse LocalSolarEclipseNear(const Observer& observer, double greatestUt,
                                        const SearchCaps& caps = {});

// The discs' separation less the sum of their semidiameters as seen from
// the place (radians; C1 and C4 are where it meets 0).
double DiscsApart(const Observer& observer, double julianDayUt);

// The Sun's upper limb with 34' of refraction (radians, above 0: up), the
// sunrise's height (altitude_search.h).
double SunLimbHeight(const Observer& observer, double julianDayUt);

}  // namespace mirzel::events
