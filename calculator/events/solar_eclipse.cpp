#include "events/solar_eclipse.h"

#include <cmath>

#include "events/eclipse_geometry.h"
#include "events/eclipse_search.h"
#include "events/moon_track.h"
#include "sky/sky_positions.h"

namespace mirzel::events {

namespace {

constexpr double MoonRadius = EclipseMoonRatio * EarthEquatorKm;

Vector3 Stretched(const Vector3& v) {
    return {v.x, v.y, v.z / EarthAxisRatio};
}

// The shadow's axis against the stretched Earth.
struct Axis {
    Vector3 along;                // unit, from the Sun through the Moon, stretched
    Vector3 toFoot;               // unit, from the Earth's centre towards the axis, stretched
    double centreFromAxis = 0.0;  // Delta, km
    double fromMoon = 0.0;        // along the axis, the Moon to the fundamental plane, km
    double tanPenumbra = 0.0;
    double tanUmbra = 0.0;
    double penumbraAtMoon = 0.0;  // L1 and L2 at the Moon
    double umbraAtMoon = 0.0;

    double Penumbra(double fromMoonKm) const { return penumbraAtMoon + fromMoonKm * tanPenumbra; }
    double Umbra(double fromMoonKm) const { return umbraAtMoon - fromMoonKm * tanUmbra; }
};

// Greatest eclipse is found on the true distances, the rest on the
// stretched Earth.
Axis AxisOf(const SunAndMoon& sky, bool stretched = true) {
    const Vector3 moon = stretched ? Stretched(sky.moon) : sky.moon;
    const Vector3 sunToMoon = moon - (stretched ? Stretched(sky.sun) : sky.sun);
    const double distance = Length(sunToMoon);
    const Vector3 along = (1.0 / distance) * sunToMoon;
    Axis axis;
    axis.along = along;
    axis.fromMoon = -Dot(moon, along);
    const Vector3 foot = moon + axis.fromMoon * along;
    axis.centreFromAxis = Length(foot);
    axis.toFoot = (1.0 / axis.centreFromAxis) * foot;
    const double sinPenumbra = (SunRadiusKm + MoonRadius) / distance;
    const double sinUmbra = (SunRadiusKm - MoonRadius) / distance;
    const double cosPenumbra = std::sqrt(1.0 - sinPenumbra * sinPenumbra);
    const double cosUmbra = std::sqrt(1.0 - sinUmbra * sinUmbra);
    axis.tanPenumbra = sinPenumbra / cosPenumbra;
    axis.tanUmbra = sinUmbra / cosUmbra;
    axis.penumbraAtMoon = MoonRadius / cosPenumbra;
    axis.umbraAtMoon = MoonRadius / cosUmbra;
    return axis;
}

Axis AxisAt(EclipseMoonTrack& track, double julianDayUt, bool stretched = true) {
    return AxisOf(SunAndMoonAt(track, julianDayUt), stretched);
}

Vector3 Unstretched(const Vector3& v) {
    return {v.x, v.y, v.z * EarthAxisRatio};
}

Vector3 ObserverVector(const Observer& observer, double siderealTime) {
    const double local = siderealTime + observer.longitude;
    return {observer.axisDistanceKm * std::cos(local), observer.axisDistanceKm * std::sin(local),
            observer.equatorDistanceKm};
}

struct LocalDiscs {
    double separation = 0.0;
    double moonSemidiameter = 0.0;
    double sunSemidiameter = 0.0;

    // The share of the Sun's diameter covered.
    double Covered() const {
        return (sunSemidiameter + moonSemidiameter - separation) / (2.0 * sunSemidiameter);
    }
    // Inside the umbra (total) or the antumbra (annular).
    bool Central() const { return separation < std::fabs(moonSemidiameter - sunSemidiameter); }
};

LocalDiscs DiscsFrom(const SunAndMoon& sky, const Vector3& place) {
    const Vector3 moon = sky.moon - place;
    const Vector3 sun = sky.sun - place;
    return {AngleBetween(moon, sun), std::asin(MoonRadius / Length(moon)),
            std::asin(SunRadiusKm / Length(sun))};
}

LocalDiscs DiscsOf(const Observer& observer, const SunAndMoon& sky) {
    return DiscsFrom(sky, ObserverVector(observer, sky.siderealTime));
}

// The share of the disc of radius r1 that a disc of radius r2 at distance
// d covers.
double CoveredShare(double r1, double r2, double d) {
    if (d >= r1 + r2) {
        return 0.0;
    }
    if (d <= std::fabs(r1 - r2)) {
        return r2 >= r1 ? 1.0 : (r2 * r2) / (r1 * r1);
    }
    const double a1 = std::acos((d * d + r1 * r1 - r2 * r2) / (2.0 * d * r1));
    const double a2 = std::acos((d * d + r2 * r2 - r1 * r1) / (2.0 * d * r2));
    const double lens =
        r1 * r1 * (a1 - 0.5 * std::sin(2.0 * a1)) + r2 * r2 * (a2 - 0.5 * std::sin(2.0 * a2));
    return lens / (sky::Pi * r1 * r1);
}

}  // namespace

double DiscsApart(const Observer& observer, double julianDayUt) {
    const LocalDiscs discs = DiscsOf(observer, SunAndMoonAt(julianDayUt));
    return discs.separation - (discs.moonSemidiameter + discs.sunSemidiameter);
}

SolarEclipse SolarEclipseNear(double newMoonUt, const SearchCaps& caps) {
    SolarEclipse eclipse;
    eclipse.greatestUt = newMoonUt;
    if (std::fabs(sky::ApparentMoonDe405Cheap(sky::TerrestrialTime(newMoonUt)).latitude) >
        SolarLatitudeLimit) {
        return eclipse;
    }
    EclipseMoonTrack track;
    const Extremum least = LeastValueNear(
        [&track](double t) {
            const double delta = AxisAt(track, t, false).centreFromAxis;
            return delta * delta;
        },
        newMoonUt, caps.eclipseSteps);
    eclipse.greatestUt = least.julianDayUt;
    if (!least.found) {
        eclipse.converged = false;
        return eclipse;
    }
    const SunAndMoon sky = SunAndMoonAt(track, least.julianDayUt);
    const Axis axis = AxisOf(sky);
    const double a = EarthEquatorKm;
    const double delta = axis.centreFromAxis;
    eclipse.gamma = delta / a;
    if (delta < a) {
        // Where the axis meets the surface, the side towards the Moon.
        const double depth = std::sqrt(a * a - delta * delta);
        const double onSurface = axis.Umbra(axis.fromMoon - depth);
        const LocalDiscs there =
            DiscsFrom(sky, Unstretched(delta * axis.toFoot + (-depth) * axis.along));
        eclipse.magnitude = there.moonSemidiameter / there.sunSemidiameter;
        eclipse.kind = onSurface > 0.0 ? SolarEclipseKind::Total : SolarEclipseKind::Annular;
        // The umbra is longest at greatest eclipse and shortest where the
        // central line meets the limb.
        const auto outside = [a, &track](double t) {
            return AxisAt(track, t).centreFromAxis - a;
        };
        const double days = StraightPathDays(least, a);
        const LevelCrossing ends[] = {
            CrossingBeside(outside, least.julianDayUt, days, -1, caps.eclipseSteps),
            CrossingBeside(outside, least.julianDayUt, days, 1, caps.eclipseSteps)};
        for (const LevelCrossing& end : ends) {
            eclipse.converged = eclipse.converged && end.found;
            const Axis atEnd = AxisAt(track, end.julianDayUt);
            if ((atEnd.Umbra(atEnd.fromMoon) > 0.0) != (onSurface > 0.0)) {
                eclipse.kind = SolarEclipseKind::Hybrid;
            }
        }
        return eclipse;
    }
    // Not central: seen from the point of the limb nearest the axis, where
    // the Sun is on the horizon. The stretched sphere's limb is the true
    // ellipsoid's (the stretch keeps tangents), and its nearest point is
    // near enough: the distance to the axis is stationary along the limb.
    // Its true geometry matters: near the poles the stretch moves distances
    // by 20 km, 0.003 of a magnitude.
    const LocalDiscs limb = DiscsFrom(sky, Unstretched(a * axis.toFoot));
    if (limb.Covered() <= 0.0) {
        return eclipse;
    }
    if (!limb.Central()) {
        eclipse.kind = SolarEclipseKind::Partial;
        eclipse.magnitude = limb.Covered();
        return eclipse;
    }
    eclipse.kind =
        axis.Umbra(axis.fromMoon) > 0.0 ? SolarEclipseKind::Total : SolarEclipseKind::Annular;
    eclipse.magnitude = limb.moonSemidiameter / limb.sunSemidiameter;
    return eclipse;
}

double SunLimbHeight(const Observer& observer, double julianDayUt) {
    return HeightAboveTarget(observer, PreciseSun(julianDayUt), SunUpperLimb);
}

LocalSolarEclipse LocalSolarEclipseNear(const Observer& observer, double greatestUt,
                                        const SearchCaps& caps) {
    LocalSolarEclipse local;
    EclipseMoonTrack track;
    const auto discsAt = [&observer, &track](double t) {
        return DiscsOf(observer, SunAndMoonAt(track, t));
    };
    const Extremum least = LeastValueNear(
        [&discsAt](double t) {
            const double d = discsAt(t).separation;
            return d * d;
        },
        greatestUt, caps.eclipseSteps, LocalWalkStepDays);
    local.maximumUt = least.julianDayUt;
    if (!least.found) {
        local.converged = false;
        return local;
    }
    const LocalDiscs at = discsAt(least.julianDayUt);
    if (at.Covered() <= 0.0) {
        return local;
    }
    local.occurs = true;
    local.magnitude = at.Covered();
    local.obscuration = CoveredShare(at.sunSemidiameter, at.moonSemidiameter, at.separation);
    const auto apart = [&discsAt](double t) {
        const LocalDiscs discs = discsAt(t);
        return discs.separation - (discs.moonSemidiameter + discs.sunSemidiameter);
    };
    const double days = StraightPathDays(least, at.moonSemidiameter + at.sunSemidiameter);
    const LevelCrossing first = CrossingBeside(apart, local.maximumUt, days, -1, caps.eclipseSteps);
    const LevelCrossing last = CrossingBeside(apart, local.maximumUt, days, 1, caps.eclipseSteps);
    local.converged = first.found && last.found;
    local.firstContactUt = first.julianDayUt;
    local.lastContactUt = last.julianDayUt;
    local.sunUpAtFirst = SunLimbHeight(observer, local.firstContactUt) >= 0.0;
    local.sunUpAtMaximum = SunLimbHeight(observer, local.maximumUt) >= 0.0;
    local.sunUpAtLast = SunLimbHeight(observer, local.lastContactUt) >= 0.0;
    local.seen = local.sunUpAtFirst || local.sunUpAtMaximum || local.sunUpAtLast;
    return local;
}

}  // namespace mirzel::events
