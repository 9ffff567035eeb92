/*
 * Adds or removes Delta-T to pair the two scales; the single-scale functions read their value from
 * the pair, so both agree exactly.
 */
#include "sky/sky_time.h"

#include "sky/delta_t.h"

namespace mirzel::sky {

SkyTime SkyTimeOfUt(double julianDayUt) {
    return {julianDayUt, julianDayUt + DeltaTSeconds(julianDayUt) / SecondsPerDay};
}

SkyTime SkyTimeOfTt(double julianDayTt) {
    // A first guess, with Delta-T looked up at TT instead of UT.
    double ut = julianDayTt - DeltaTSeconds(julianDayTt) / SecondsPerDay;
    for (int step = 0; step < 2; ++step) {
        ut = julianDayTt - DeltaTSeconds(ut) / SecondsPerDay;
    }
    return {ut, julianDayTt};
}

double TerrestrialTime(double julianDayUt) {
    return SkyTimeOfUt(julianDayUt).tt;
}

double UniversalTime(double julianDayTt) {
    return SkyTimeOfTt(julianDayTt).ut;
}

}  // namespace mirzel::sky
