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

// The walk starts this long before the predicted rise: more than the
// prediction's error, which the declination's and the distance's change
// between the two places it is made from leave at a few minutes.
constexpr double PredictionLeadDays = 40.0 / 1440.0;

// A rise predicted within this turn of the hour angle (two hours) while the
// Moon is up is the one just passed.
constexpr double JustPassedTurn = Pi / 6.0;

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
// semidiameter plus the horizontal parallax.
RiseHourAngle RisingAt(const Observer& observer, const MoonPlace& moon) {
    const double parallax = std::asin(EarthEquatorKm / moon.distanceKm);
    const double semidiameter = std::asin(MoonRadiusKm / moon.distanceKm);
    const double h0 = parallax - semidiameter - HorizonRefraction;
    const double cosH0 = (std::sin(h0) - observer.sinLatitude * std::sin(moon.declination)) /
                         (observer.cosLatitude * std::cos(moon.declination));
    RiseHourAngle r;
    r.steep = std::fabs(cosH0) <= SteepRiseCosine;
    r.hourAngle = Signed(moon.siderealTime + observer.longitude - moon.rightAscension);
    r.rising = r.steep ? -std::acos(cosH0) : 0.0;
    return r;
}

// Where the walk for the first rise after fromUt may start: a little before
// the rise that the hour angle predicts, where the limb is below the horizon,
// and with no rise between fromUt and there; fromUt where no rise is
// predicted so (near the polar circles, or the prediction missed).
double PredictedStart(MoonTrack& track, const Observer& observer, double fromUt,
                      double untilUt) {
    const RiseHourAngle now = RisingAt(observer, InterpolatedMoon(track, fromUt));
    if (!now.steep) {
        return fromUt;
    }
    // Just after a rise the predicted hour angle of rising may lie a little
    // ahead of the Moon's: that rise is the one passed, the next is a turn on.
    double turn = sky::NormalizeRadians(now.rising - now.hourAngle);
    if (turn < JustPassedTurn &&
        VisibleLimbHeight(observer, InterpolatedMoon(track, fromUt)) >= 0.0) {
        turn += TwoPi;
    }
    const double first = fromUt + turn / MoonHourAngleRate;
    // Again from the place the Moon has then.
    const RiseHourAngle then = RisingAt(observer, InterpolatedMoon(track, first));
    if (!then.steep) {
        return fromUt;
    }
    const double predicted = first + Signed(then.rising - then.hourAngle) / MoonHourAngleRate;
    const double start = predicted - PredictionLeadDays;
    if (!(start > fromUt && start < untilUt)) {
        return fromUt;
    }
    const double height = VisibleLimbHeight(observer, InterpolatedMoon(track, start));
    return height < 0.0 ? start : fromUt;
}

}  // namespace

double VisibleLimbHeight(const Observer& observer, const MoonPlace& moon) {
    return HeightAboveTarget(observer, moon, MoonUpperLimb);
}

Moonrise NextMoonrise(MoonTrack& track, const Observer& observer, double fromUt, double untilUt,
                      const SearchCaps& caps) {
    const double startUt = PredictedStart(track, observer, fromUt, untilUt);
    const AltitudeEvent rise =
        SearchAltitude(track, observer, MoonUpperLimb, Crossing::Rising, startUt, untilUt, caps);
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

}  // namespace mirzel::events
