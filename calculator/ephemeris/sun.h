// Sun: geocentric ecliptic longitude and daily motion, mean equinox of date.
// In: ChartTime at level 1 (t, t2). Out: longitude in degrees,
// 0 <= lambda < 360, and daily motion in degrees per day.
// Method: the Earth's osculating elements as quadratics in T (Newcomb's mean
// anomaly and perihelion, referred to the ecliptic of date), Kepler's
// equation by five fixed iterations, the heliocentric state reversed, and the
// light time over the distance taken off the longitude (the annual
// aberration, about 20.5 arc seconds).
#pragma once

#include "ephemeris/body_position.h"
#include "ephemeris/chart.h"

namespace mirzel {

inline constexpr double GaussK = 0.01720209;         // radians per day
inline constexpr double LightDaysPerAu = 0.0057756;  // days
inline constexpr int KeplerIterations = 5;

// c0 + c1 t + c2 t2
struct ElementPoly {
    double c0 = 0.0;
    double c1 = 0.0;
    double c2 = 0.0;

    double At(const ChartTime& time) const { return c0 + c1 * time.t + c2 * time.t2; }
};

// Angles in degrees, the semi-major axis in astronomical units.
struct OrbitElements {
    ElementPoly meanAnomaly;
    ElementPoly eccentricity;
    double semiMajorAxis = 0.0;
    ElementPoly perihelion;  // argument of perihelion
    ElementPoly node;        // longitude of the ascending node
    ElementPoly inclination;
};

inline constexpr OrbitElements EarthOrbit{
    {358.4758, 35999.0498, -0.0002}, {0.01675, -0.00004, 0.0}, 1.0,
    {101.2208, 1.7192, 0.00045},     {0.0, 0.0, 0.0},          {0.0, 0.0, 0.0},
};

// Heliocentric ecliptic position (au) and velocity (au per day).
struct OrbitVector {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double vx = 0.0;
    double vy = 0.0;
    double vz = 0.0;
};

OrbitVector OrbitState(const OrbitElements& orbit, const ChartTime& time);

// Needs time.level >= 1.
BodyPosition SunPosition(const ChartTime& time);

// Direction of (x, y) in radians, -pi/2..2pi: the arctangent of y / x moved
// by pi into the right half-turn, axes taken exactly.
double PolarAngle(double x, double y);

}  // namespace mirzel
