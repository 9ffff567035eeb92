/*
 * Finds the last major aspect the Moon makes to a body within an interval, in stages.
 * LastAspectTarget names the angle from the differences at the two ends, AspectAfter tells whether
 * it lies beyond a given instant, FindAspect locates it on the tracks, and PolishAspect refines
 * that hit with the precise Moon, using the rate FindAspect measured.
 */
#include "events/moon_planet_angles.h"

#include <cmath>

namespace mirzel::events {

namespace {

// The major aspects' angles, Moon less the body, in degrees and twice round
// so that a last angle past a turn is found as it is.
constexpr std::array<int, 16> AspectDegrees{0,   60,  90,  120, 180, 240, 270, 300,
                                            360, 420, 450, 480, 540, 600, 630, 660};

}  // namespace

Aspect AspectOfAngle(int degrees) {
    switch (degrees) {
    case 0:
        return Aspect::Conjunction;
    case 60:
    case 300:
        return Aspect::Sextile;
    case 90:
    case 270:
        return Aspect::Square;
    case 120:
    case 240:
        return Aspect::Trine;
    case 180:
        return Aspect::Opposition;
    default:
        return Aspect::None;
    }
}

AspectTarget LastAspectTarget(LongitudeTrack& body, double fromUt, double untilUt, double moonFrom,
                              double moonUntil) {
    const double start = sky::NormalizeRadians(moonFrom - TrackedLongitude(body, fromUt));
    // Normalizing the growth, not the end difference, carries the end past a full turn: 350
    // degrees at the start and 15 at the end give a gain of 25, so the end is 375, the conjunction
    // at 360 is found, and its share below is 10 / 25 = 0.4.
    const double gain = sky::NormalizeRadians(moonUntil - TrackedLongitude(body, untilUt) - start);
    const double startDegrees = start / sky::RadiansPerDegree;
    const double endDegrees = startDegrees + gain / sky::RadiansPerDegree;
    int last = -1;
    for (const int degrees : AspectDegrees) {
        // An aspect exactly at the start is left out and one exactly at the end counts. The table
        // ascends, so the last match is the latest.
        if (degrees > startDegrees && degrees <= endDegrees) {
            last = degrees;
        }
    }
    if (last < 0) {
        return {};
    }
    const double share = (last - startDegrees) / (endDegrees - startDegrees);
    return {AspectOfAngle(last % 360), last, fromUt + share * (untilUt - fromUt)};
}

bool AspectAfter(const AspectTarget& target, LongitudeTrack& body, double moonAt,
                 double julianDayUt) {
    // Targets past a turn work unchanged, but the difference must be within half a turn of the
    // target for its sign to mean before or after.
    return sky::SignedAngle(moonAt - TrackedLongitude(body, julianDayUt) -
                            target.degrees * sky::RadiansPerDegree) < 0.0;
}

AspectHit FindAspect(LongitudeTrack& moon, LongitudeTrack& body, const AspectTarget& target,
                     double fromUt, double untilUt, const SearchCaps& caps) {
    if (target.aspect == Aspect::None) {
        return {};
    }
    auto tracked = [&](double t) {
        return TrackedLongitude(moon, t) - TrackedLongitude(body, t);
    };
    const double angle = target.degrees * sky::RadiansPerDegree;
    const Crossing rough =
        FindCrossing([&](double t) { return sky::SignedAngle(tracked(t) - angle); }, fromUt,
                     untilUt, caps.longitudeSteps);
    const int degrees = target.degrees % 360;
    if (!rough.found) {
        return {rough, target.aspect, degrees, 0.0};
    }
    constexpr double Minute = 1.0 / 1440.0;
    // Central difference over two minutes; SignedAngle removes the full-turn jump when a longitude
    // wraps between the samples.
    const double rate = sky::SignedAngle(tracked(rough.julianDayUt + Minute) -
                                         tracked(rough.julianDayUt - Minute)) /
                        (2.0 * Minute);
    return {rough, target.aspect, degrees, rate};
}

Crossing PolishAspect(const AspectHit& hit, LongitudeTrack& body, const SearchCaps& caps) {
    const double target = hit.degrees * sky::RadiansPerDegree;
    // The body's track is within 0.01" of its precise place (a fiftieth of
    // a second of the aspect), the Moon's within 0.005": the precise Moon
    // settles the last millisecond.
    auto precise = [&](double t) {
        return sky::SignedAngle(LongitudeLessNutation(Body::Moon, t) - TrackedLongitude(body, t) -
                                target);
    };
    return PolishCrossing(precise, hit.crossing, hit.rate, caps.longitudePolishSteps);
}

}  // namespace mirzel::events
