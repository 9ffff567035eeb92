// Charts and positions for the calculator's tests, computed apart from the
// driver: a fresh chart per question, so that no cache is shared.
#pragma once

#include <cstdint>

#include "calendar/arc_position.h"
#include "calendar/moment.h"
#include "ephemeris/chart.h"

namespace mirzel {

inline Chart ChartFor(const Moment& m) {
    Chart chart;
    chart.Init();
    chart.SetMoment(m);
    return chart;
}

// A time argument at level 1 with the given T and T squared.
inline ChartTime TimeAt(double t, double t2) {
    ChartTime time;
    time.level = 1;
    time.t = t;
    time.t2 = t2;
    return time;
}

// The position in a slot at m, its sidereal clock being m's own clock.
inline ArcPosition PositionAt(Moment m, std::uint8_t slot) {
    m.CopySeconds();
    Chart chart = ChartFor(m);
    return chart.Position(slot);
}

// Moon minus Sun.
inline ArcPosition ElongationAt(const Moment& m) {
    return ArcDiff(PositionAt(m, SlotMoon), PositionAt(m, SlotSun));
}

// Moon minus Ascendant: below half a circle the Moon has not risen yet.
inline std::int32_t RisingDistanceAt(const Moment& m) {
    return ArcDiff(PositionAt(m, SlotMoon), PositionAt(m, SlotAscendant)).angle;
}

}  // namespace mirzel
