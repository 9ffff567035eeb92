// Arc positions: angles and daily motions in whole arc seconds (1296000 a
// full circle), each with a validity bit that passes through the arithmetic.
// Differences wrap the angle once into the circle and never wrap the speed.
#include "calendar/arc_position.h"

namespace mirzel {

void ArcPosition::Clear() {
    *this = ArcPosition{};
}

void ArcPosition::Set(std::int32_t newAngle, std::int32_t newSpeed) {
    flags = AngleValid | SpeedValid;
    angle = newAngle;
    speed = newSpeed;
}

ArcPosition ArcDiff(const ArcPosition& a, const ArcPosition& b) {
    ArcPosition r;
    r.flags = static_cast<std::uint8_t>(a.flags & b.flags);
    if ((r.flags & AngleValid) != 0) {
        r.angle = a.angle - b.angle;
        // One correction only: for normalised operands that is enough.
        if (r.angle < 0) {
            r.angle += FullCircle;
        }
    }
    if ((r.flags & SpeedValid) != 0) {
        r.speed = a.speed - b.speed;
    }
    return r;
}

ArcOrder ArcCompare(const ArcPosition& a, const ArcPosition& b) {
    if ((a.flags & AngleValid) == 0 || (b.flags & AngleValid) == 0) {
        return ArcOrder::NotComparable;
    }
    if (a.angle == b.angle) {
        return ArcOrder::Equal;
    }
    return a.angle < b.angle ? ArcOrder::Less : ArcOrder::Greater;
}

}  // namespace mirzel
