// Delta-T = TT - UT, seconds.
// In: Julian day (UT). Out: TT - UT in seconds.
// Method, by the year 2000 + (JD - J2000) / 365.25:
//  - 1700-1972: observed values every second year (generated/delta_t_table.h: Meeus's
//    table 9.A, from Debian's libnova source package), interpolated by cubic
//    Lagrange over four neighbours;
//  - 1972 to the end of the measurements (late 2022): monthly values from
//    the IERS's daily UT1 - UTC and the leap seconds (generated/delta_t_measured.h,
//    from Debian's python3-astropy and tzdata), linearly;
//  - from there to the leap-second list's expiry: the last value, held (no
//    leap second announced keeps UT1 - UTC within 0.9 s);
//  - then the polynomials of Espenak and Meeus (NASA Five Millennium Canon
//    of Solar Eclipses, 2006; fitted to the observed values up to 2005, an
//    extrapolation after it), reached by fading the held value's offset
//    from them out over BlendYears (10), so that the rate of change stays
//    within the 1.5 s a year the observed record shows;
//  - before 1700 the polynomials too, and outside -500..2150 their
//    long-term parabola -20 + 32 u^2, u in centuries from 1820.
// Where two of these meet and disagree (0.25 s at 1600, 0.09 s at 500,
// 0.03 s at 1972, less elsewhere), the earlier one's value at the seam
// fades into the later one over the year after it, by the same smoothstep,
// so that Delta-T is continuous everywhere: a search across a seam sees no
// step in time.
// Accuracy: against python3-ephem's Delta-T, 0.03 s median over 1900-2025
// (0.02 s median, 0.06 s worst over 1972-2018, where both rest on the
// IERS's values); from 2019 the oracle extrapolates (1.6 s above the
// measurements by late 2022, 3.8 s above the held value in 2025), and over
// 2025-2100, where both are models, they differ by 15 to 23 s.
#pragma once

namespace mirzel::sky {

double DeltaTSeconds(double julianDayUt);

}  // namespace mirzel::sky
