#include "ephemeris/time_arguments.h"

namespace mirzel {

void PrepareTime(Chart& chart) {
    ChartTime& time = chart.time;
    if (time.level >= 1 || !chart.moment.hasDate) {
        return;
    }
    time.days = chart.moment.EpochDays();
    time.level = 1;
    time.t = (time.days - 0.5) / DaysPerJulianCentury;
    time.t2 = time.t * time.t;
    // Both ends open: the correction is absent at exactly 1900 Jan 0.5 and
    // from 2000 Jan 1.5 on, so T jumps there. t2 stays the universal-time one.
    if (time.t > 0.0 && time.t < 1.0) {
        time.t += DeltaTSeconds1900(time.t, time.t2) / SecondsPerJulianCentury;
    }
}

}  // namespace mirzel
