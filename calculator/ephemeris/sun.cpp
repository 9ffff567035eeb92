/*
 * Turns orbital elements into a heliocentric position and velocity, then views that state from the
 * Earth to get the Sun's longitude and daily motion. The orbit is solved in its own plane first
 * and rotated into the ecliptic afterwards. Nothing is kept between calls; the results depend only
 * on the elements and on t and t2.
 */
#include "ephemeris/sun.h"

#include <cmath>

#include "ephemeris/time_arguments.h"

namespace mirzel {

OrbitVector OrbitState(const OrbitElements& orbit, const ChartTime& time) {
    const double m = DegToRad(NormalizeDegrees(orbit.meanAnomaly.At(time)));
    const double e = orbit.eccentricity.At(time);
    const double a = orbit.semiMajorAxis;
    const double w = DegToRad(orbit.perihelion.At(time));
    const double node = DegToRad(orbit.node.At(time));
    const double incl = DegToRad(orbit.inclination.At(time));

    // A fixed count instead of a tolerance: for e near 0.0167 five steps
    // settle E far below an arc second.
    double ea = m;
    for (int i = 0; i < KeplerIterations; ++i) {
        ea = m + e * std::sin(ea);
    }
    const double sinE = std::sin(ea);
    const double cosE = std::cos(ea);
    // Kepler's equation differentiated: dE/dt = n / (1 - e cos E), where n = k / a^1.5 radians per
    // day; a = 4 gives k / 8. Needs e below 1, as does the root.
    const double rateE = GaussK / (Power(a, 1.5) * (1.0 - e * cosE));
    const double root = std::sqrt(1.0 - e * e);

    const double xo = a * (cosE - e);
    const double yo = a * sinE * root;
    const double vxo = -a * rateE * sinE;
    const double vyo = a * rateE * root * cosE;

    const double cosW = std::cos(w);
    const double sinW = std::sin(w);
    const double cosN = std::cos(node);
    const double sinN = std::sin(node);
    const double cosI = std::cos(incl);
    const double sinI = std::sin(incl);
    // p points to perihelion and q a quarter turn ahead in the orbit's plane, so the same two
    // vectors rotate both position and velocity.
    const double px = cosN * cosW - sinN * cosI * sinW;
    const double py = sinN * cosW + cosN * cosI * sinW;
    const double pz = sinI * sinW;
    const double qx = -sinN * cosI * cosW - cosN * sinW;
    const double qy = cosN * cosI * cosW - sinN * sinW;
    const double qz = sinI * cosW;

    return {px * xo + qx * yo,   py * xo + qy * yo,   pz * xo + qz * yo,
            px * vxo + qx * vyo, py * vxo + qy * vyo, pz * vxo + qz * vyo};
}

BodyPosition SunPosition(const ChartTime& time) {
    const OrbitVector earth = OrbitState(EarthOrbit, time);
    const double x = -earth.x;
    const double y = -earth.y;
    const double z = -earth.z;
    const double vx = -earth.vx;
    const double vy = -earth.vy;

    // Rate of atan2(y, x); z does not enter a longitude.
    const double motion = RadToDeg((x * vy - y * vx) / (x * x + y * y));
    // Light time: the Sun is seen where it was r * LightDaysPerAu days ago.
    const double lightTime = std::sqrt(x * x + y * y + z * z) * LightDaysPerAu * motion;
    // PolarAngle can return -pi/2, and the light time can pull a small angle below zero, hence the
    // normalising.
    return {NormalizeDegrees(RadToDeg(PolarAngle(x, y)) - lightTime), motion};
}

double PolarAngle(double x, double y) {
    if (x == 0.0) {
        return y >= 0.0 ? Pi / 2.0 : -Pi / 2.0;
    }
    // Without this case a negative x would give 0 instead of pi.
    if (y == 0.0) {
        return x > 0.0 ? 0.0 : Pi;
    }
    // The arctangent loses the half-turn, so the sign of y restores it: (1, -1) goes from -pi/4 to
    // 3pi/4, then 7pi/4.
    double theta = std::atan(y / x);
    if (theta < 0.0) {
        theta += Pi;
    }
    if (y < 0.0) {
        theta += Pi;
    }
    return theta;
}

}  // namespace mirzel
