// ArcPosition: a point on a circle and its daily motion, in whole arc seconds,
// each with its own validity bit so that a missing position (an Ascendant
// without a place) passes through the arithmetic.
#pragma once

#include <cstdint>

namespace mirzel {

inline constexpr std::int32_t FullCircle = 1296000;  // 360 degrees
inline constexpr std::int32_t HalfCircle = 648000;   // 180 degrees

inline constexpr std::uint8_t AngleValid = 1;  // flags bit 0
inline constexpr std::uint8_t SpeedValid = 2;  // flags bit 1

struct ArcPosition {
    std::uint8_t flags = 0;
    std::int32_t angle = 0;  // normalised angles lie in 0..1295999
    std::int32_t speed = 0;  // arc seconds per day, never wrapped

    void Clear();
    void Set(std::int32_t newAngle, std::int32_t newSpeed);  // flags 3, no normalising

    friend bool operator==(const ArcPosition&, const ArcPosition&) = default;
};

inline constexpr ArcPosition HalfCircleArc{3, HalfCircle, 0};

// a - b: flags ANDed; the angle gets one +1296000 when negative.
ArcPosition ArcDiff(const ArcPosition& a, const ArcPosition& b);

// How two angles compare as plain numbers; not comparable when either is not
// valid.
enum class ArcOrder : std::uint8_t { NotComparable = 0, Equal = 1, Less = 2, Greater = 3 };

ArcOrder ArcCompare(const ArcPosition& a, const ArcPosition& b);

}  // namespace mirzel
