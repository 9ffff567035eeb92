#include "events/altitude_search.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "sky/coordinates.h"
#include "sky/sidereal_time.h"

namespace mirzel::events {

namespace {

struct Probe {
    MoonTrack& track;
    const Observer& observer;
    const AltitudeTarget& target;
    double sign;  // +1 for a rise, -1 for a set: the crossing sought is upward in sign * height
    // The place a diurnal scan's points take: every height of one scan comes
    // from one function, so that no crossing's sign differs between two.
    bool diurnal;

    double operator()(double julianDayUt) const {
        const MoonPlace place = diurnal ? InterpolatedHeightPlace(track, julianDayUt)
                                        : InterpolatedMoon(track, julianDayUt);
        return sign * HeightAboveTarget(observer, place, target);
    }
};

// A stretch of time with the heights at its ends.
struct Piece {
    double a;
    double ga;
    double b;
    double gb;
};

bool Wanted(Crossing crossing, const Piece& p) {
    const bool up = p.ga < 0.0 && p.gb >= 0.0;
    const bool down = p.ga >= 0.0 && p.gb < 0.0;
    switch (crossing) {
    case Crossing::Rising:
        return up;
    case Crossing::Setting:
        return down;
    case Crossing::Either:
        break;
    }
    return up || down;
}

struct Bounds {
    double slope;
    double curvature;
};

// Whether a piece holds no crossing but what its ends show: it is
// monotonic, or its ends lie on one side too far from the target for the
// height to reach it and come back; or it is too short to tell.
bool Settled(const Piece& p, const Bounds& bounds) {
    const double length = p.b - p.a;
    if (length < CrossingResolution) {
        return true;
    }
    // The mean rate is the rate somewhere inside, and the rate moves by at
    // most curvature * length across the piece: beyond that it keeps its sign.
    if (std::fabs(p.gb - p.ga) > bounds.curvature * length * length) {
        return true;
    }
    const bool oneSide = (p.ga < 0.0) == (p.gb < 0.0);
    return oneSide && std::fabs(p.ga) + std::fabs(p.gb) > bounds.slope * length;
}

struct Split {
    SearchOutcome outcome = SearchOutcome::Found;  // or SplitCapReached
    bool found = false;
    Piece piece{};  // the first piece showing the crossing; where the halving stopped
};

// The first piece of `whole` whose ends show a wanted crossing, halving the
// pieces that are not settled, earliest first. The stack holds one piece
// a level: a day halved to CrossingResolution is 21 levels.
Split FirstCrossing(const Probe& height, const Piece& whole, Crossing crossing,
                    const Bounds& bounds, std::uint32_t& heightsLeft) {
    std::array<Piece, 48> stack{};
    std::size_t top = 0;
    stack[top++] = whole;
    while (top > 0) {
        const Piece p = stack[--top];
        if (Settled(p, bounds) || top + 2 > stack.size()) {
            if (Wanted(crossing, p)) {
                return {SearchOutcome::Found, true, p};
            }
            continue;
        }
        if (heightsLeft == 0) {
            return {SearchOutcome::SplitCapReached, false, p};
        }
        --heightsLeft;
        const double m = 0.5 * (p.a + p.b);
        const double gm = height(m);
        stack[top++] = {m, gm, p.b, p.gb};
        stack[top++] = {p.a, p.ga, m, gm};
    }
    return {SearchOutcome::Found, false, whole};
}

struct Closed {
    SearchOutcome outcome;
    double at;
    double heightAt;  // the height at `at`, as computed (not the Illinois' halved value)
    double meanRate;  // over the last bracket at least RiseTimeTolerance wide
    double width;     // of that bracket, days
    double before;    // its other end
    double heightBefore;
};

// The root in a piece whose height is below 0 at a and not below at b:
// regula falsi with the Illinois halving of the end that stays.
Closed CloseIn(const Probe& height, Piece p, std::uint8_t stepCap) {
    double a = p.a;
    double ga = p.ga;
    double b = p.b;
    double gb = p.gb;
    double heightA = ga;
    double heightB = gb;
    // The rate comes from the last bracket at least RiseTimeTolerance wide:
    // a final one far narrower (the steps can meet the root to 1e-12 days)
    // would divide the heights' rounding by its width.
    double rateA = a;
    double rateHeightA = heightA;
    double rateB = b;
    double rateHeightB = heightB;
    int kept = 0;  // +1: a stayed last time, -1: b stayed
    for (std::uint8_t step = 0; step < stepCap && b - a > RiseTimeTolerance; ++step) {
        rateA = a;
        rateHeightA = heightA;
        rateB = b;
        rateHeightB = heightB;
        double c = b - gb * (b - a) / (gb - ga);
        if (!(c > a && c < b)) {
            c = 0.5 * (a + b);
        }
        const double gc = height(c);
        if (gc < 0.0) {
            a = c;
            ga = gc;
            heightA = gc;
            if (kept == -1) {
                gb *= 0.5;
            }
            kept = -1;
        } else {
            b = c;
            gb = gc;
            heightB = gc;
            if (kept == 1) {
                ga *= 0.5;
            }
            kept = 1;
        }
    }
    return {b - a > RiseTimeTolerance ? SearchOutcome::RefineCapReached : SearchOutcome::Found,
            b,
            heightB,
            (rateHeightB - rateHeightA) / (rateB - rateA),
            rateB - rateA,
            a,
            heightA};
}

// What the heights' rounding may move one by, radians: thousands of years
// from 2000 the sidereal time's digits (1e-11 rad in 4500 BC).
constexpr double HeightRounding = 1e-10;

// The least rate at a crossing that a bracket's mean rate allows: less the
// curvature's bound over its width and its ends' rounding.
double LeastRateAt(double meanRate, double width, double curvature) {
    return meanRate - curvature * width - 2.0 * HeightRounding / width;
}

constexpr double QuietHeight = 3.0 * sky::RadiansPerDegree;
// Topocentric distances no body comes nearer than, km.
constexpr double SunNearestKm = 1.47e8;
constexpr double MoonNearestKm = 3.5e5;

AltitudeEvent Close(MoonTrack& track, const Observer& observer, const AltitudeTarget& target,
                    const Piece& bracket, const SearchCaps& caps, bool diurnal) {
    const bool rising = bracket.ga < 0.0;
    const double sign = rising ? 1.0 : -1.0;
    const Probe height{track, observer, target, sign, diurnal};
    const Closed closed = CloseIn(
        height, {bracket.a, sign * bracket.ga, bracket.b, sign * bracket.gb}, caps.riseRefineSteps);
    // The rate at the crossing differs from the bracket's mean by at most
    // the curvature's bound times the bracket's width.
    return {closed.outcome,  closed.at,
            rising,          0,
            closed.heightAt, LeastRateAt(closed.meanRate, closed.width, CurvatureBound(observer)),
            closed.before,   closed.heightBefore};
}

// What one scan step holds for one target: nothing, a bracket of the first
// wanted crossing, or the cap that stopped the halving.
struct StepCrossing {
    SearchOutcome outcome = SearchOutcome::Found;
    double stoppedUt = 0.0;
    bool found = false;
    Piece bracket{};
};

StepCrossing CrossingInStep(const Probe& height, const Piece& whole, Crossing crossing,
                            const Bounds& bounds, const SearchCaps& caps) {
    if (Settled(whole, bounds)) {
        return {SearchOutcome::Found, 0.0, Wanted(crossing, whole), whole};
    }
    std::uint32_t heightsLeft = caps.crossingSplits;
    const Split first = FirstCrossing(height, whole, crossing, bounds, heightsLeft);
    if (first.outcome != SearchOutcome::Found) {
        return {first.outcome, first.piece.a, false, {}};
    }
    if (!first.found) {
        return {};
    }
    // When the step's ends show the crossing and nothing follows it within
    // the step, the root is the step's only one: closed in from the whole
    // step, as a settled step is.
    Piece bracket = first.piece;
    if (Wanted(crossing, whole)) {
        const Split rest = FirstCrossing(height, {first.piece.b, first.piece.gb, whole.b, whole.gb},
                                         Crossing::Either, bounds, heightsLeft);
        if (rest.outcome != SearchOutcome::Found) {
            return {rest.outcome, rest.piece.a, false, {}};
        }
        if (!rest.found) {
            bracket = whole;
        }
    }
    return {SearchOutcome::Found, 0.0, true, bracket};
}

// The sines and cosines of a place's declination and local hour angle,
// which the diurnal circle's tests take again.
struct PlaceTrig {
    double sinDec = 0.0;
    double cosDec = 0.0;
    double sinHour = 0.0;
    double cosHour = 0.0;
};

TopocentricHeight TopocentricWithTrig(const Observer& observer, const MoonPlace& place,
                                      PlaceTrig& trig) {
    const double r = place.distanceKm;
    if (place.fromDirection) {
        // The hour angle's from the local sidereal time's and the right
        // ascension's.
        const double local = place.siderealTime + observer.longitude;
        const double sinLocal = std::sin(local);
        const double cosLocal = std::cos(local);
        trig = {place.sinDeclination, place.cosDeclination,
                sinLocal * place.cosRightAscension - cosLocal * place.sinRightAscension,
                cosLocal * place.cosRightAscension + sinLocal * place.sinRightAscension};
    } else {
        const double hourAngle = place.siderealTime + observer.longitude - place.rightAscension;
        trig = {std::sin(place.declination), std::cos(place.declination), std::sin(hourAngle),
                std::cos(hourAngle)};
    }
    // Topocentric vector in the frame of the local meridian: x to the
    // meridian on the equator, y to the east, z to the pole.
    const double x = r * trig.cosDec * trig.cosHour - observer.axisDistanceKm;
    const double y = -r * trig.cosDec * trig.sinHour;
    const double z = r * trig.sinDec - observer.equatorDistanceKm;
    const double distance = std::sqrt(x * x + y * y + z * z);
    const double up = x * observer.cosLatitude + z * observer.sinLatitude;
    return {std::asin(up / distance), distance};
}

using TargetHeights = std::array<double, AltitudeTargetCap>;

struct ScanPoint {
    MoonPlace place;
    TargetHeights g;
    PlaceTrig trig;
};

void AddHeights(const Observer& observer, std::span<const AltitudeTarget> targets, ScanPoint& p) {
    const TopocentricHeight h = TopocentricWithTrig(observer, p.place, p.trig);
    for (std::size_t k = 0; k < targets.size(); ++k) {
        p.g[k] = HeightAboveTarget(h, targets[k]);
    }
}

// The Diurnal scan's points take the cheaper place; the Bounded scan keeps
// the sky rule's own.
ScanPoint ScanPointAt(MoonTrack& track, const Observer& observer,
                      std::span<const AltitudeTarget> targets, double julianDayUt, bool diurnal) {
    ScanPoint p{diurnal ? InterpolatedHeightPlace(track, julianDayUt)
                        : InterpolatedMoon(track, julianDayUt),
                {},
                {}};
    AddHeights(observer, targets, p);
    return p;
}

// The place alone, with its declination's sine and cosine, which the
// diurnal circle takes: the heights wait.
ScanPoint PlaceAt(MoonTrack& track, double julianDayUt) {
    ScanPoint p{InterpolatedHeightPlace(track, julianDayUt), {}, {}};
    p.trig.sinDec =
        p.place.fromDirection ? p.place.sinDeclination : std::sin(p.place.declination);
    p.trig.cosDec =
        p.place.fromDirection ? p.place.cosDeclination : std::cos(p.place.declination);
    return p;
}

// The body's diurnal circle, for steps that skip what it cannot cross.
// With the declination and the hour angle of a place held, sin h = sin(phi)
// sin(dec) + cos(phi) cos(dec) cos(H) is a model that the sine of the true
// geocentric height stays within slack(L) = rate * L + slack of for L days,
// the rate adding the declination's greatest motion to the hour angle's
// greatest departure from the model's rate. The Sun: 0.0070 rad a day of
// declination, its right ascension 0.0159 to 0.0195 rad a day, its
// parallax (8.8") in the slack. The Moon: 0.135 rad a day of declination
// (7.4 degrees at a node of a 28.6 degree orbit, at perigee), its right
// ascension 0.181 to 0.306 rad a day; its parallax p lowers the topocentric
// height by 0.99 p to p at the horizon (the ellipsoid's radius and
// vertical), so the geocentric height at a crossing lies in a band, widened
// by 0.005 rad for the distance's change. Where the model keeps farther
// than the slack from every target's band, no crossing can lie.
struct DiurnalBounds {
    double hourAngleRate;  // the model's, rad a day
    double slackRate;      // rad a day
    double slack;          // rad
    double longestDays;
};

constexpr double SiderealRate = sky::MeanSiderealRate;
constexpr DiurnalBounds SunCircle{SiderealRate - 0.0177, 0.0070 + 0.0020, 1e-4, 0.5};
constexpr DiurnalBounds MoonCircle{SiderealRate - 0.2435, 0.135 + 0.0630, 0.0, 0.25};
constexpr double MoonBandMargin = 0.005;
constexpr double SunBandMargin = 2e-6;
constexpr double DiurnalTryHeight = 1.0 * sky::RadiansPerDegree;

// The first hour angle from x0 on (radians, x0 in [0, 2pi)) at which cos H
// enters [u1, u2], as a turn past x0; 0 when it is inside, a turn and more
// when it never enters.
double TurnToBand(double x0, double u1, double u2) {
    if (u1 > 1.0 || u2 < -1.0) {
        return 2.0 * TwoPi;
    }
    // On one turn of H from 0: [acos u2, acos u1] and its mirror.
    const double near = std::acos(std::fmin(u2, 1.0));
    const double far = std::acos(std::fmax(u1, -1.0));
    if ((x0 >= near && x0 <= far) || (x0 >= TwoPi - far && x0 <= TwoPi - near)) {
        return 0.0;
    }
    const double next = x0 < near ? near : (x0 < TwoPi - far ? TwoPi - far : TwoPi + near);
    return next - x0;
}

// The sines of the geocentric heights at which each target can be met, from
// one place's distance: within a day it moves them by less than the margin
// (the Moon's distance by 2 %, the parallax by 0.02 degrees; the Sun's
// semidiameter by 0.3").
struct DiurnalBands {
    double atUt = 0.0;
    std::array<double, AltitudeTargetCap> low{};
    std::array<double, AltitudeTargetCap> high{};
};

constexpr double DiurnalBandDays = 1.0;

DiurnalBands BandsAt(double julianDayUt, const MoonPlace& place, TrackedBody body,
                     std::span<const AltitudeTarget> targets) {
    const double parallax =
        body == TrackedBody::Moon ? std::asin(EarthEquatorKm / place.distanceKm) : 0.0;
    const double margin = body == TrackedBody::Moon ? MoonBandMargin : SunBandMargin;
    DiurnalBands bands{julianDayUt, {}, {}};
    for (std::size_t k = 0; k < targets.size(); ++k) {
        const double level =
            targets[k].heightRadians - std::asin(targets[k].radiusKm / place.distanceKm);
        bands.low[k] = std::sin(level + 0.99 * parallax - margin);
        bands.high[k] = std::sin(level + parallax + margin);
    }
    return bands;
}

// How long from this place the body cannot meet any target: 0 when it may
// soon (the scan's own steps then), at most the bounds' longest.
double DiurnalQuietDays(const Observer& observer, const ScanPoint& point, TrackedBody body,
                        const DiurnalBands& bands, std::size_t targetCount) {
    const DiurnalBounds& bounds = body == TrackedBody::Sun ? SunCircle : MoonCircle;
    const MoonPlace& place = point.place;
    const double a = observer.sinLatitude * point.trig.sinDec;
    const double b = observer.cosLatitude * point.trig.cosDec;
    if (b < 0.05) {
        return 0.0;  // near a pole the circle is flat: the scan's steps
    }
    const double rightAscension =
        place.fromDirection ? std::atan2(place.sinRightAscension, place.cosRightAscension)
                            : place.rightAscension;
    const double x0 =
        sky::NormalizeRadians(place.siderealTime + observer.longitude - rightAscension);
    // The first time the model meets a band widened by the slack of `days`.
    const auto entry = [&](double days) {
        const double slack = bounds.slack + bounds.slackRate * days;
        double turn = 2.0 * TwoPi;
        for (std::size_t k = 0; k < targetCount; ++k) {
            turn = std::fmin(turn, TurnToBand(x0, (bands.low[k] - slack - a) / b,
                                              (bands.high[k] + slack - a) / b));
        }
        return turn / bounds.hourAngleRate;
    };
    // Quiet for L days when the band of L days' slack is met no sooner: the
    // longest slack's, or the next that holds.
    double quiet = std::fmin(entry(bounds.longestDays), bounds.longestDays);
    if (quiet < bounds.longestDays) {
        const double further = std::fmin(entry(quiet), bounds.longestDays);
        if (further > quiet && entry(further) >= further) {
            quiet = further;
        }
    }
    // Just past a crossing the widest slack reaches back to the body: a
    // shorter stretch, whose slack stays clear, may still be quiet.
    for (double days = 0.5 * bounds.longestDays; quiet == 0.0 && days > 4.0 * RiseMinStep;
         days *= 0.5) {
        if (entry(days) >= days) {
            quiet = days;
        }
    }
    return quiet;
}

// The Diurnal scan's shortcut near a crossing: Newton's steps on the
// height from where the scan stands, with the diurnal circle's rate while
// the steps are long and the secant of the last two heights once they are
// short, until an instant of each sign lies within RiseTimeTolerance. The
// crossing so bracketed is taken only when the stretch from the scan's
// point to the bracket is settled for every target without a crossing (the
// bounded scan's own test); otherwise the scan steps on as before, from
// the same point.
constexpr double NewtonReachDays = 0.25;
constexpr double SecantSpanDays = 1e-3;  // the secant's slope beats the circle's below it
constexpr std::uint8_t NewtonStepCap = 8;
constexpr double NewtonBracketDays = 0.75 * RiseTimeTolerance;

// The geocentric diurnal circle's rate of the height, radians a day.
double CircleRate(const Observer& observer, const PlaceTrig& trig, const DiurnalBounds& circle) {
    const double sinHeight =
        observer.sinLatitude * trig.sinDec + observer.cosLatitude * trig.cosDec * trig.cosHour;
    const double cosHeight = std::sqrt(std::fmax(1.0 - sinHeight * sinHeight, 1e-12));
    return -observer.cosLatitude * trig.cosDec * trig.sinHour * circle.hourAngleRate / cosHeight;
}

std::size_t NearestTarget(const TargetHeights& g, std::size_t count) {
    std::size_t k = 0;
    for (std::size_t j = 1; j < count; ++j) {
        if (std::fabs(g[j]) < std::fabs(g[k])) {
            k = j;
        }
    }
    return k;
}

struct Shortcut {
    bool tried = false;  // heights were computed
    bool found = false;
    AltitudeEvent event{};
};

Shortcut NewtonCrossing(MoonTrack& track, const Observer& observer,
                        std::span<const AltitudeTarget> targets, const Bounds& bounds, double a,
                        const ScanPoint& pa, double untilUt) {
    const std::size_t k = NearestTarget(pa.g, targets.size());
    const DiurnalBounds& circle = track.body == TrackedBody::Sun ? SunCircle : MoonCircle;
    const bool rising = pa.g[k] < 0.0;
    const double sign = rising ? 1.0 : -1.0;  // sign * height climbs through 0
    // The stretch to the bracket is settled as monotonic when the height
    // changes by more than the curvature's bound times its length squared.
    const double reach = std::fmin(
        a + std::fmin(std::sqrt(0.8 * std::fabs(pa.g[k]) / bounds.curvature), NewtonReachDays),
        untilUt);
    Shortcut result;
    double t = a;
    ScanPoint pt = pa;
    double tPrev = a;
    double gPrev = 0.0;
    bool havePrev = false;
    for (std::uint8_t step = 0; step < NewtonStepCap; ++step) {
        const double g = sign * pt.g[k];
        const double slope = havePrev && std::fabs(t - tPrev) < SecantSpanDays
                                 ? (g - gPrev) / (t - tPrev)
                                 : sign * CircleRate(observer, pt.trig, circle);
        if (!(slope > 0.0)) {
            return result;
        }
        const double c = t - g / slope;
        if (!(c > a && c <= reach)) {
            return result;
        }
        result.tried = true;
        if (std::fabs(c - t) >= 0.5 * NewtonBracketDays) {
            tPrev = t;
            gPrev = g;
            havePrev = true;
            t = c;
            pt = ScanPointAt(track, observer, targets, t, true);
            continue;
        }
        // Close enough: the other side of c, so that t and it bracket it.
        const double p = c + (t < c ? 0.25 : -0.25) * NewtonBracketDays;
        const ScanPoint pp = ScanPointAt(track, observer, targets, p, true);
        const bool tFirst = t < p;
        const double lo = tFirst ? t : p;
        const double hi = tFirst ? p : t;
        const ScanPoint& plo = tFirst ? pt : pp;
        const ScanPoint& phi = tFirst ? pp : pt;
        if (!(sign * plo.g[k] < 0.0 && sign * phi.g[k] >= 0.0) || lo < a) {
            tPrev = t;
            gPrev = g;
            havePrev = true;
            t = p;
            pt = pp;
            continue;
        }
        // No target crosses before the bracket, nor another within it.
        for (std::size_t j = 0; j < targets.size(); ++j) {
            const Piece before{a, pa.g[j], lo, plo.g[j]};
            if (!Settled(before, bounds) || Wanted(Crossing::Either, before)) {
                return result;
            }
            if (j != k && Wanted(Crossing::Either, {lo, plo.g[j], hi, phi.g[j]})) {
                return result;
            }
        }
        const double gLo = sign * plo.g[k];
        const double gHi = sign * phi.g[k];
        result.found = true;
        result.event = {SearchOutcome::Found,
                        hi,
                        rising,
                        static_cast<std::uint8_t>(k),
                        gHi,
                        LeastRateAt((gHi - gLo) / (hi - lo), hi - lo, bounds.curvature),
                        lo,
                        gLo};
        return result;
    }
    return result;
}

}  // namespace

Observer ObserverAt(double latitude, double longitude) {
    Observer observer;
    observer.latitude = latitude;
    observer.longitude = longitude;
    observer.sinLatitude = std::sin(latitude);
    observer.cosLatitude = std::cos(latitude);
    // The reduced latitude u: the ellipsoid's point is (a cos u, b sin u).
    const double u = std::atan2(EarthAxisRatio * observer.sinLatitude, observer.cosLatitude);
    observer.axisDistanceKm = EarthEquatorKm * std::cos(u);
    observer.equatorDistanceKm = EarthEquatorKm * EarthAxisRatio * std::sin(u);
    return observer;
}

double SlopeBound(const Observer& observer, TrackedBody body) {
    // Diurnal turn 6.30 rad/day, with 0.15 for the parallax's share of the
    // hour angle's rate; the Moon's declination moves by at most 0.12
    // rad/day, the parallax's share and the semidiameter's change add less
    // than 0.05. Rounded up. The Sun: the diurnal turn, its declination's
    // 0.007 rad/day and a parallax of 9".
    return body == TrackedBody::Moon ? 6.6 * observer.cosLatitude + 0.2
                                     : 6.32 * observer.cosLatitude + 0.01;
}

double QuietAfter(MoonTrack& track, const Observer& observer,
                  std::span<const AltitudeTarget> targets, const AltitudeEvent& crossing) {
    // From the crossing c, with the rate r there at least the bound the
    // closed bracket gives, the height is at least h(c) + r t - curvature
    // t^2 / 2 > 0 for t < 2 r / curvature: half of that is quiet, and no
    // more than the height can climb in QuietHeight, within which the
    // curvature's bound holds. Another target is not met before the height
    // can have moved by its distance from it.
    const double curvature = CurvatureBound(observer);
    const double slope = SlopeBound(observer, track.body);
    const double rate = crossing.ratePast;
    if (!(crossing.heightPast >= 0.0 && rate > 0.0)) {
        return crossing.julianDayUt;
    }
    double quiet = std::fmin(rate / curvature, QuietHeight / slope);
    // Another target's height there differs from the crossed one's (about
    // 0) by the targets' heights less their semidiameters, each under the
    // body's at its nearest.
    const AltitudeTarget& crossed = targets[crossing.target];
    const double nearestKm = track.body == TrackedBody::Sun ? SunNearestKm : MoonNearestKm;
    for (std::size_t k = 0; k < targets.size(); ++k) {
        if (k != crossing.target) {
            const double apart =
                std::fabs(targets[k].heightRadians - crossed.heightRadians) -
                std::asin(std::fmax(targets[k].radiusKm, crossed.radiusKm) / nearestKm) -
                crossing.heightPast;
            quiet = std::fmin(quiet, std::fmax(apart, 0.0) / slope);
        }
    }
    return crossing.julianDayUt + quiet;
}

double CurvatureBound(const Observer& observer) {
    // Near the horizon h'' = -w^2 cos(phi) cos(dec) cos(H) / cos(h) + h'^2
    // tan(h) plus the declination's terms: w^2 = 39.7 (w = 6.30 rad/day), the
    // second term under 4.4 cos(phi)^2 at 6 degrees below the horizon, the
    // declination's 2 w dec' cos(phi) < 1.5 cos(phi) and dec'' < 0.05.
    // Rounded up.
    return 55.0 * observer.cosLatitude + 0.5;
}

TopocentricHeight TopocentricHeightOf(const Observer& observer, const MoonPlace& place) {
    PlaceTrig trig;
    return TopocentricWithTrig(observer, place, trig);
}

double HeightAboveTarget(const TopocentricHeight& height, const AltitudeTarget& target) {
    return height.centre + std::asin(target.radiusKm / height.distanceKm) - target.heightRadians;
}

double HeightAboveTarget(const Observer& observer, const MoonPlace& place,
                         const AltitudeTarget& target) {
    return HeightAboveTarget(TopocentricHeightOf(observer, place), target);
}

AltitudeEvent SearchAltitude(MoonTrack& track, const Observer& observer,
                             const AltitudeTarget& target, Crossing crossing, double fromUt,
                             double untilUt, const SearchCaps& caps) {
    return SearchAltitude(track, observer, std::span<const AltitudeTarget>(&target, 1), crossing,
                          fromUt, untilUt, caps, ScanSteps::Bounded);
}

AltitudeEvent SearchAltitude(MoonTrack& track, const Observer& observer,
                             std::span<const AltitudeTarget> targets, Crossing crossing,
                             double fromUt, double untilUt, const SearchCaps& caps,
                             ScanSteps steps) {
    const bool diurnalSteps = steps == ScanSteps::Diurnal;
    bool tryShortcut = diurnalSteps;
    double tryBeyond = DiurnalTryHeight;
    DiurnalBands bands{-1e9, {}, {}};
    targets = targets.first(std::min(targets.size(), AltitudeTargetCap));
    const Bounds bounds{SlopeBound(observer, track.body), CurvatureBound(observer)};
    double a = fromUt;
    ScanPoint pa{};
    if (diurnalSteps) {
        // A scan starts where the last crossing's quiet time ends, mostly
        // far from the next: the circle is asked before any height.
        pa = PlaceAt(track, a);
        bands = BandsAt(a, pa.place, track.body, targets);
        const double quiet = DiurnalQuietDays(observer, pa, track.body, bands, targets.size());
        if (quiet > RiseMinStep) {
            a = std::fmin(a + quiet, untilUt);
            pa = ScanPointAt(track, observer, targets, a, true);
        } else {
            AddHeights(observer, targets, pa);
            const double nearest = std::fabs(pa.g[NearestTarget(pa.g, targets.size())]);
            if (nearest > tryBeyond) {
                tryBeyond = 2.0 * nearest;  // refused here already
            }
        }
    } else {
        pa = ScanPointAt(track, observer, targets, a, false);
    }
    for (std::uint32_t step = 0; step < caps.riseSteps; ++step) {
        if (a >= untilUt) {
            return {SearchOutcome::NotBefore, a, false};
        }
        const TargetHeights& ga = pa.g;
        double nearest = std::fabs(ga[0]);
        for (std::size_t k = 1; k < targets.size(); ++k) {
            nearest = std::fmin(nearest, std::fabs(ga[k]));
        }
        // A skip is worth trying only where the bounded step is long (nearer
        // a target the circle's slack takes in the crossing anyway), and after
        // one is refused only once the height has gone twice as far off.
        if (diurnalSteps && nearest > tryBeyond) {
            if (!(std::fabs(a - bands.atUt) < DiurnalBandDays)) {
                bands = BandsAt(a, pa.place, track.body, targets);
            }
            const double quiet = DiurnalQuietDays(observer, pa, track.body, bands, targets.size());
            if (quiet > RiseMinStep) {
                a = std::fmin(a + quiet, untilUt);
                pa = ScanPointAt(track, observer, targets, a, diurnalSteps);
                tryShortcut = true;
                continue;
            }
            tryBeyond = 2.0 * nearest;
        }
        // The shortcut takes the nearest target's next crossing, which must
        // be of the kind sought.
        const bool risingNext = pa.g[NearestTarget(pa.g, targets.size())] < 0.0;
        if (tryShortcut &&
            (crossing == Crossing::Either || risingNext == (crossing == Crossing::Rising))) {
            const Shortcut shortcut =
                NewtonCrossing(track, observer, targets, bounds, a, pa, untilUt);
            if (shortcut.found) {
                return shortcut.event;
            }
            // One try a landing: where it fails (a culmination, a graze) the
            // bounded steps go on.
            tryShortcut = !shortcut.tried;
        }
        const double b = std::fmin(a + std::fmax(nearest / bounds.slope, RiseMinStep), untilUt);
        const ScanPoint pb = ScanPointAt(track, observer, targets, b, diurnalSteps);
        const TargetHeights& gb = pb.g;
        // A step short enough for the nearest target is too short for a
        // farther one to be crossed in it but by a step that is too long
        // for every target: the earliest of the targets' crossings then.
        AltitudeEvent first{};
        bool found = false;
        for (std::size_t k = 0; k < targets.size(); ++k) {
            const Probe height{track, observer, targets[k], 1.0, diurnalSteps};
            const StepCrossing inStep =
                CrossingInStep(height, {a, ga[k], b, gb[k]}, crossing, bounds, caps);
            if (inStep.outcome != SearchOutcome::Found) {
                return {inStep.outcome, inStep.stoppedUt, false};
            }
            if (!inStep.found) {
                continue;
            }
            AltitudeEvent e =
                Close(track, observer, targets[k], inStep.bracket, caps, diurnalSteps);
            e.target = static_cast<std::uint8_t>(k);
            if (e.outcome != SearchOutcome::Found) {
                return e;
            }
            if (!found || e.julianDayUt < first.julianDayUt) {
                first = e;
                found = true;
            }
        }
        if (found) {
            return first;
        }
        a = b;
        pa = pb;
    }
    return {SearchOutcome::StepCapReached, a, false};
}

}  // namespace mirzel::events
