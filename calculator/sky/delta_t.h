// Delta-T = TT - UT, seconds.
// In: Julian day (UT). Out: TT - UT in seconds.
// Method: see delta_t.cpp's table notes - observed yearly values where they
// exist, the Espenak-Meeus polynomials (NASA Five Millennium Canon of Solar
// Eclipses, 2006) before and after them, and the long-term parabola
// -20 + 32 u^2 (u in centuries from 1820) outside -1999..3000.
#pragma once

namespace mirzel::sky {

double DeltaTSeconds(double julianDayUt);

// Julian day TT for a Julian day UT.
double TerrestrialTime(double julianDayUt);

}  // namespace mirzel::sky
