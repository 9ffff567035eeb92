#include "ephemeris/chart.h"

#include "ephemeris/ascendant.h"
#include "ephemeris/body_position.h"
#include "ephemeris/moon.h"
#include "ephemeris/sun.h"
#include "ephemeris/time_arguments.h"

namespace mirzel {

void Chart::Init() {
    moment.Init();
    time = ChartTime{};
    slots.fill(ArcPosition{});
    latitude = LatitudeSines{};
}

// Computed slots this chart can hold; Ensure fills no others, so after Init
// every other slot stays clear and emptying these three empties them all.
constexpr std::uint8_t ComputedSlots[] = {SlotSun, SlotMoon, SlotAscendant};

void Chart::SetMoment(const Moment& m) {
    if (m == moment) {
        return;
    }
    // The search sets a new moment at every step: clearing 70 slots there
    // cost as much as a tenth of a Moon.
    time = ChartTime{};
    for (const std::uint8_t slot : ComputedSlots) {
        slots[slot - 1].Clear();
    }
    moment = m;
    time.completeness = m.Level();
}

ArcPosition Chart::Position(std::uint8_t slot) {
    // Slot numbers come from the driver's constants; anything else answers
    // unset rather than reading past the array.
    if (slot < 1 || slot > SlotCount) {
        return ArcPosition{};
    }
    Ensure(slot);
    return slots[slot - 1];
}

void Chart::Ensure(std::uint8_t slot) {
    if ((slots[slot - 1].flags & AngleValid) != 0) {
        return;
    }
    switch (slot) {
    case SlotSun:
    case SlotMoon:
        ComputeBody(slot);
        break;
    case SlotAscendant:
        ComputeAscendant(*this, slot);
        break;
    default:
        break;
    }
}

void Chart::ComputeBody(std::uint8_t slot) {
    PrepareTime(*this);
    if (time.level == 0) {
        return;
    }
    SetBody(slot, slot == SlotSun ? SunPosition(time) : MoonPosition(time));
}

void Chart::SetBody(std::uint8_t slot, const BodyPosition& body) {
    slots[slot - 1] = BodyArc(body);
}

ArcPosition BodyArc(const BodyPosition& body) {
    ArcPosition arc;
    arc.Set(static_cast<std::int32_t>(body.longitude * 3600.0),
            static_cast<std::int32_t>(body.dailyMotion * 3600.0));
    return arc;
}

}  // namespace mirzel
