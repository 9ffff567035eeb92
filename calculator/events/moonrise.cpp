#include "events/moonrise.h"

#include <cmath>

#include "sky/coordinates.h"

namespace mirzel::events {

namespace {

// The Moon's hour angle grows by the Earth's turn less the Moon's own motion
// in right ascension: a turn in 1.035 days on the mean.
constexpr double MoonHourAngleRate = TwoPi / 1.035;  // radians a day

// The horizon's crossing is predicted only where the Moon meets it steeply
// (|cos H0| at most this): nearer the circumpolar or the never-rising Moon,
// a day's change of declination may add or take away a rise.
constexpr double SteepRiseCosine = 0.8;

// The crossing is sought in a bracket from this long before the predicted
// rise to this long after it: the prediction comes a little early, by up to
// 1.7 minutes (0.15 at the equator, 0.55 at 45 degrees, 1.7 at 57.5, over
// 1975-1985) and late by 0.05 at most. A rise outside it is walked to.
constexpr double BracketLeadDays = 0.5 / 1440.0;
constexpr double BracketLagDays = 2.5 / 1440.0;

// How closely the crossing is bracketed (days, 0.1 ms), and in how many
// chords at most; past them the bracket is what it is.
constexpr double CrossingBracketDays = 1e-4 / 86400.0;
constexpr std::uint8_t ChordCap = 12;

// A rise predicted within this turn of the hour angle (two hours) while the
// Moon is up is the one just passed.
constexpr double JustPassedTurn = Pi / 6.0;

// What the doubles' rounding may move the chord's root by: a Julian day
// before 6700 is held to 4.7e-10 days; two of those (0.08 ms).
constexpr double RootRoundingDays = 2.0 * 4.7e-10;

// x wrapped to [-pi, pi).
double Signed(double x) {
    return sky::NormalizeRadians(x + Pi) - Pi;
}

struct RiseHourAngle {
    bool steep = false;
    double hourAngle = 0.0;  // the Moon's now, [-pi, pi)
    double rising = 0.0;     // at which it rises, -H0, in (-pi, 0)
};

// From cos H0 = (sin h0 - sin phi sin dec) / (cos phi cos dec), h0 the
// geocentric height of the centre when the upper limb shows: -34' less the
// semidiameter plus the horizontal parallax. Those angles are small enough
// (under a degree) for their sines to stand for them: 0.2" off, nothing to
// a prediction that the heights then bracket.
RiseHourAngle RisingAt(const Observer& observer, const MoonPlace& moon) {
    const double h0 = (EarthEquatorKm - MoonRadiusKm) / moon.distanceKm - HorizonRefraction;
    const double cosH0 = (h0 - observer.sinLatitude * std::sin(moon.declination)) /
                         (observer.cosLatitude * std::cos(moon.declination));
    RiseHourAngle r;
    r.steep = std::fabs(cosH0) <= SteepRiseCosine;
    r.hourAngle = Signed(moon.siderealTime + observer.longitude - moon.rightAscension);
    r.rising = r.steep ? -std::acos(cosH0) : 0.0;
    return r;
}

// The rise that the hour angle predicts for the first rise after fromUt,
// taken at fromUt and again at the first prediction; 0 where the Moon does
// not meet the horizon steeply at both.
double PredictedRise(MoonTrack& track, const Observer& observer, double fromUt) {
    const MoonPlace here = InterpolatedMoon(track, fromUt);
    const RiseHourAngle now = RisingAt(observer, here);
    if (!now.steep) {
        return 0.0;
    }
    // Just after a rise the predicted hour angle of rising may lie a little
    // ahead of the Moon's: that rise is the one passed, the next is a turn on.
    double turn = sky::NormalizeRadians(now.rising - now.hourAngle);
    if (turn < JustPassedTurn && VisibleLimbHeight(observer, here) >= 0.0) {
        turn += TwoPi;
    }
    const double first = fromUt + turn / MoonHourAngleRate;
    // Again from the place the Moon has then.
    const RiseHourAngle then = RisingAt(observer, InterpolatedMoon(track, first));
    if (!then.steep) {
        return 0.0;
    }
    return first + Signed(then.rising - then.hourAngle) / MoonHourAngleRate;
}

struct Bracket {
    double a;
    double ga;  // below 0
    double b;
    double gb;  // 0 or above
};

// The crossing in a bracket closed in by chords (regula falsi). With the
// height's curvature at most K, it lies within K (b - a)^2 / 8 of a chord,
// and its rate at least the chord's slope less K (b - a): the chord's root c
// then lies within K (c - a) (b - c) / 2 over that rate of the crossing.
// Chords are taken until that is under CrossingBracketDays; the heights are
// where the bound says the crossing is not, so one end closes in fast (by
// a hundredth a chord from a 3-minute bracket).
BracketedMoonrise ClosedIn(MoonTrack& track, const Observer& observer, Bracket bracket) {
    const double curvature = CurvatureBound(observer);
    double low = bracket.a;
    double high = bracket.b;
    for (std::uint8_t chord = 0; chord <= ChordCap; ++chord) {
        const double width = bracket.b - bracket.a;
        const double slope = (bracket.gb - bracket.ga) / width;
        const double leastRate = slope - curvature * width;
        if (!(width > 0.0 && leastRate > 0.0)) {
            break;
        }
        const double c = std::fmin(std::fmax(bracket.b - bracket.gb / slope, bracket.a), bracket.b);
        const double off =
            curvature * (c - bracket.a) * (bracket.b - c) / 2.0 / leastRate + RootRoundingDays;
        if (off <= CrossingBracketDays || chord == ChordCap) {
            low = std::fmax(bracket.a, c - off);
            high = std::fmin(bracket.b, c + off);
            break;
        }
        const double gc = VisibleLimbHeight(observer, InterpolatedMoon(track, c));
        if (gc < 0.0) {
            bracket.a = c;
            bracket.ga = gc;
        } else {
            bracket.b = c;
            bracket.gb = gc;
        }
        low = bracket.a;
        high = bracket.b;
    }
    // The rise is taken at the bracket's far end, where the limb is up: the
    // next search starts there.
    return {{RiseOutcome::Risen, high, high, InterpolatedMoon(track, high).longitude}, low, high};
}

Moonrise RiseFrom(MoonTrack& track, const AltitudeEvent& rise) {
    switch (rise.outcome) {
    case SearchOutcome::Found:
        return {RiseOutcome::Risen, rise.julianDayUt, rise.julianDayUt,
                InterpolatedMoon(track, rise.julianDayUt).longitude};
    case SearchOutcome::NotBefore:
        return {RiseOutcome::NotBefore, rise.julianDayUt, rise.julianDayUt, 0.0};
    case SearchOutcome::StepCapReached:
    case SearchOutcome::RefineCapReached:
    case SearchOutcome::SplitCapReached:
        break;
    }
    return {RiseOutcome::CapReached, rise.julianDayUt, rise.julianDayUt, 0.0};
}

}  // namespace

double VisibleLimbHeight(const Observer& observer, const MoonPlace& moon) {
    return HeightAboveTarget(observer, moon, MoonUpperLimb);
}

Moonrise NextMoonrise(MoonTrack& track, const Observer& observer, double fromUt, double untilUt,
                      const SearchCaps& caps) {
    return RiseFrom(track, SearchAltitude(track, observer, MoonUpperLimb, Crossing::Rising, fromUt,
                                          untilUt, caps));
}

BracketedMoonrise PredictedMoonrise(MoonTrack& track, const Observer& observer, double fromUt,
                                    double untilUt, const SearchCaps& caps) {
    double startUt = fromUt;
    const double predicted = PredictedRise(track, observer, fromUt);
    const double a = predicted - BracketLeadDays;
    const double b = predicted + BracketLagDays;
    if (predicted != 0.0 && a > fromUt && b < untilUt) {
        const double ga = VisibleLimbHeight(observer, InterpolatedMoon(track, a));
        if (ga < 0.0) {
            const double gb = VisibleLimbHeight(observer, InterpolatedMoon(track, b));
            // Monotonic over the bracket when the heights at its ends part by
            // more than the curvature could bring back (as the scan settles
            // a step): one crossing at most, and it is there when gb shows it.
            const bool monotonic =
                std::fabs(gb - ga) > CurvatureBound(observer) * (b - a) * (b - a);
            if (monotonic && gb >= 0.0) {
                return ClosedIn(track, observer, {a, ga, b, gb});
            }
            // Still down at b: the rise is later, and the walk goes from b.
            startUt = monotonic ? b : a;
        }
    }
    const AltitudeEvent found =
        SearchAltitude(track, observer, MoonUpperLimb, Crossing::Rising, startUt, untilUt, caps);
    if (found.outcome != SearchOutcome::Found) {
        const Moonrise rise = RiseFrom(track, found);
        return {rise, rise.julianDayUt, rise.julianDayUt};
    }
    return ClosedIn(track, observer,
                    {found.beforeUt, found.heightBefore, found.julianDayUt, found.heightPast});
}

}  // namespace mirzel::events
