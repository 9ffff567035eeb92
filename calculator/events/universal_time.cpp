/*
 * Turns a TT Julian day into UT, starting from Delta-T read at the TT day and refining it twice.
 */
#include "events/universal_time.h"

#include "sky/delta_t.h"

namespace mirzel::events {

double UniversalFromTerrestrial(double julianDayTt) {
    double ut = julianDayTt - sky::DeltaTSeconds(julianDayTt) / SecondsPerDay;
    for (int step = 0; step < 2; ++step) {
        ut = julianDayTt - sky::DeltaTSeconds(ut) / SecondsPerDay;
    }
    return ut;
}

}  // namespace mirzel::events
