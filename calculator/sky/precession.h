// Precession of ecliptic coordinates from the mean ecliptic and equinox of
// J2000 to those of date.
// In: t in Julian centuries (TT) since J2000; longitude and latitude in
// radians. Out: the same point of date, radians; the general precession in
// longitude p_A alone, radians.
// Method: the IAU 1976 precession (Lieske et al. 1977) in its ecliptic form,
// the angles eta, Pi, p_A from J2000 (Meeus, Astronomical Algorithms, 21.5-21.7);
// VsopToFk5, the frame tie that follows it for VSOP87's bodies.
// Accuracy: not measured alone; it is part of the Sun's 0.22" median and
// 0.47" worst against python3-ephem over 1800-2100 (sun_vsop.h).
#pragma once

namespace mirzel::sky {

// The general precession in longitude at J2000, arc seconds a Julian century
// (the rate ELP 2000-82B takes off its mean longitude, too).
inline constexpr double GeneralPrecessionRate = 5029.0966;

double GeneralPrecessionInLongitude(double t);

struct EclipticDirection {
    double longitude;
    double latitude;
};

EclipticDirection PrecessFromJ2000(const EclipticDirection& j2000, double t);

// From VSOP87's dynamical ecliptic and equinox of date to the FK5 system's:
// -0.09033" in longitude and a small tilt (Meeus, Astronomical Algorithms,
// 32.3). Longitude in [0, 2pi).
EclipticDirection VsopToFk5(const EclipticDirection& ofDate, double t);

}  // namespace mirzel::sky
