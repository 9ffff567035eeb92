// Delta-T = TT - UT, seconds.
// In: Julian day (UT). Out: TT - UT in seconds.
// Method: observed values every second year 1700-1992 (delta_t_table.h:
// Meeus's table 9.A, from Debian's libnova source package - the only
// Debian-packaged observed series found in text form), interpolated by cubic
// Lagrange over four neighbours; elsewhere the polynomials of Espenak and
// Meeus (NASA Five Millennium Canon of Solar Eclipses, 2006; fitted to the
// observed values up to 2005, an extrapolation after it), and outside
// -500..2150 their long-term parabola -20 + 32 u^2, u in centuries from 1820.
// The year is taken as 2000 + (JD - J2000) / 365.25.
#pragma once

namespace mirzel::sky {

double DeltaTSeconds(double julianDayUt);

// Julian day TT for a Julian day UT.
double TerrestrialTime(double julianDayUt);

}  // namespace mirzel::sky
