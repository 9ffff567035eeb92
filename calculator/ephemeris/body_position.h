// The longitude and daily motion of one body, as the Moon and the Sun give
// them to the chart.
#pragma once

namespace mirzel {

struct BodyPosition {
    double longitude = 0.0;    // degrees, 0 <= longitude < 360
    double dailyMotion = 0.0;  // degrees per day
};

}  // namespace mirzel
