#include "events/moonrise.h"

#include <cmath>

#include "sky/coordinates.h"

namespace mirzel::events {

namespace {

double HeightAt(MoonTrack& track, const Observer& observer, double julianDayUt) {
    return VisibleLimbHeight(observer, InterpolatedMoon(track, julianDayUt));
}

// The root in [a, b], where the height is below 0 at a and not below at b:
// regula falsi with the Illinois halving of the end that stays.
double CloseIn(MoonTrack& track, const Observer& observer, double a, double ga, double b,
               double gb) {
    int kept = 0;  // +1: a stayed last time, -1: b stayed
    for (std::uint8_t step = 0; step < RiseRefineCap && b - a > RiseTimeTolerance; ++step) {
        double c = b - gb * (b - a) / (gb - ga);
        if (!(c > a && c < b)) {
            c = 0.5 * (a + b);
        }
        const double gc = HeightAt(track, observer, c);
        if (gc < 0.0) {
            a = c;
            ga = gc;
            if (kept == -1) {
                gb *= 0.5;
            }
            kept = -1;
        } else {
            b = c;
            gb = gc;
            if (kept == 1) {
                ga *= 0.5;
            }
            kept = 1;
        }
    }
    return b;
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

double SlopeBound(const Observer& observer) {
    // Diurnal turn 6.30 rad/day, with 0.15 for the parallax's share of the
    // hour angle's rate; the Moon's declination moves by at most 0.12
    // rad/day, the parallax's share and the semidiameter's change add less
    // than 0.05. Rounded up.
    return 6.6 * observer.cosLatitude + 0.2;
}

double VisibleLimbHeight(const Observer& observer, const MoonPlace& moon) {
    const double hourAngle = moon.siderealTime + observer.longitude - moon.rightAscension;
    const double r = moon.distanceKm;
    const double cosDec = std::cos(moon.declination);
    // Topocentric vector in the frame of the local meridian: x to the
    // meridian on the equator, y to the east, z to the pole.
    const double x = r * cosDec * std::cos(hourAngle) - observer.axisDistanceKm;
    const double y = -r * cosDec * std::sin(hourAngle);
    const double z = r * std::sin(moon.declination) - observer.equatorDistanceKm;
    const double distance = std::sqrt(x * x + y * y + z * z);
    const double up = x * observer.cosLatitude + z * observer.sinLatitude;
    return std::asin(up / distance) + std::asin(MoonRadiusKm / distance) + HorizonRefraction;
}

Moonrise NextMoonrise(MoonTrack& track, const Observer& observer, double fromUt, double untilUt) {
    const double bound = SlopeBound(observer);
    double a = fromUt;
    double ga = HeightAt(track, observer, a);
    for (std::uint32_t step = 0; step < RiseStepCap; ++step) {
        if (a >= untilUt) {
            return {RiseOutcome::NotBefore, a, a, 0.0};
        }
        const double b = std::fmin(a + std::fmax(std::fabs(ga) / bound, RiseMinStep), untilUt);
        const double gb = HeightAt(track, observer, b);
        if (ga < 0.0 && gb >= 0.0) {
            const double rise = CloseIn(track, observer, a, ga, b, gb);
            return {RiseOutcome::Risen, rise, rise, InterpolatedMoon(track, rise).longitude};
        }
        a = b;
        ga = gb;
    }
    return {RiseOutcome::CapReached, a, a, 0.0};
}

}  // namespace mirzel::events
