#include "events/moon_track.h"

#include <cmath>

#include "events/lagrange.h"
#include "sky/sky_positions.h"
#include "sky/sun_vsop.h"

namespace mirzel::events {

namespace {

// The Sun from the Earth's state when the caller has it (a grid's node).
MoonPlace PreciseAt(TrackedBody body, double julianDayUt, double& equationOfEquinoxes,
                    const sky::HeliocentricState* earth = nullptr) {
    const double tt = sky::TerrestrialTime(julianDayUt);
    const sky::Nutation nutation = sky::NutationAt(tt);
    // The node needs the nutation for the equator and the sidereal time too:
    // computed once and handed to the body.
    const sky::EclipticPosition ecliptic =
        body == TrackedBody::Moon ? sky::ApparentMoonWithNutation(tt, nutation)
        : earth != nullptr        ? sky::ApparentSunFromEarth(tt, *earth, nutation)
                                  : sky::ApparentSunWithNutation(tt, nutation);
    const sky::EquatorialPosition moon = sky::EclipticToEquatorial(ecliptic, nutation.obliquity);
    equationOfEquinoxes = sky::EquationOfEquinoxes(nutation);
    return {moon.rightAscension, moon.declination, moon.distanceKm,
            sky::NormalizeRadians(sky::MeanSiderealTime(julianDayUt) + equationOfEquinoxes),
            ecliptic.longitude};
}

const MoonNode& Node(MoonTrack& track, std::int64_t index) {
    const std::size_t slot =
        static_cast<std::size_t>(((index % static_cast<std::int64_t>(MoonNodeRing)) +
                                  static_cast<std::int64_t>(MoonNodeRing)) %
                                 static_cast<std::int64_t>(MoonNodeRing));
    MoonNode& node = track.nodes[slot];
    if (!track.filled[slot] || node.index != index) {
        double equation = 0.0;
        const double ut = static_cast<double>(index) * track.nodeDays;
        const bool onGrid =
            track.body == TrackedBody::Sun && track.earth.stepDays == track.nodeDays;
        const MoonPlace place =
            onGrid ? [&] {
                const sky::HeliocentricState earth = sky::VsopGridState(track.earth, index);
                return PreciseAt(track.body, ut, equation, &earth);
            }()
                   : PreciseAt(track.body, ut, equation);
        node = {index,    place.rightAscension, place.declination, place.distanceKm,
                equation, place.longitude};
        track.filled[slot] = true;
        ++track.preciseMoons;
    }
    return node;
}

std::array<double, MoonNodeSpan> Powers(const std::array<double, MoonNodeSpan>& values) {
    constexpr auto& Lagrange = LagrangePowers<MoonNodeSpan, MoonNodeLead>;
    std::array<double, MoonNodeSpan> powers{};
    for (std::size_t i = 0; i < MoonNodeSpan; ++i) {
        for (std::size_t m = 0; m < MoonNodeSpan; ++m) {
            powers[m] += values[i] * Lagrange[i][m];
        }
    }
    return powers;
}

double Horner(const std::array<double, MoonNodeSpan>& powers, double u) {
    double sum = powers[MoonNodeSpan - 1];
    for (std::size_t m = MoonNodeSpan - 1; m-- > 0;) {
        sum = sum * u + powers[m];
    }
    return sum;
}

// The right ascension of b carried to within half a turn of a.
double Unwrapped(double a, double b) {
    return b + sky::TwoPi * std::round((a - b) / sky::TwoPi);
}

}  // namespace

namespace {

// The window of nodes that serves the instants from node `base` on.
void FillWindow(MoonTrack& track, std::int64_t base) {
    MoonWindow& window = track.window;
    const auto lead = static_cast<std::int64_t>(MoonNodeLead);
    const MoonNode& leadNode = Node(track, base);
    const double ra0 = leadNode.rightAscension;
    const double lon0 = leadNode.longitude;
    for (std::size_t i = 0; i < MoonNodeSpan; ++i) {
        const MoonNode& node = Node(track, base - lead + static_cast<std::int64_t>(i));
        window.rightAscension[i] = Unwrapped(ra0, node.rightAscension);
        window.declination[i] = node.declination;
        window.distanceKm[i] = node.distanceKm;
        window.equationOfEquinoxes[i] = node.equationOfEquinoxes;
        window.longitude[i] = Unwrapped(lon0, node.longitude);
    }
    window.base = base;
    window.valid = true;
    window.powersValid = false;
}

}  // namespace

MoonPlace InterpolatedMoon(MoonTrack& track, double julianDayUt) {
    if (track.lastValid && track.lastUt == julianDayUt) {
        return track.last;
    }
    ++track.interpolations;
    const double position = julianDayUt / track.nodeDays;
    const auto base = static_cast<std::int64_t>(std::floor(position));
    const double u = position - static_cast<double>(base);  // [0, 1) from node `base` on
    MoonWindow& window = track.window;
    if (!window.valid || window.base != base) {
        FillWindow(track, base);
    }
    // Lagrange weights of the nodes at x = i - MoonNodeLead: the products of
    // (u - x_j) over j != i, from the products before and after i.
    std::array<double, MoonNodeSpan> weights{};
    double before = 1.0;
    for (std::size_t i = 0; i < MoonNodeSpan; ++i) {
        weights[i] = before;
        before *= u - (static_cast<double>(i) - static_cast<double>(MoonNodeLead));
    }
    double after = 1.0;
    for (std::size_t i = MoonNodeSpan; i-- > 0;) {
        weights[i] *= after * LagrangeScale<MoonNodeSpan>[i];
        after *= u - (static_cast<double>(i) - static_cast<double>(MoonNodeLead));
    }
    double ra = 0.0;
    double declination = 0.0;
    double distance = 0.0;
    double longitude = 0.0;
    double equation = 0.0;
    for (std::size_t i = 0; i < MoonNodeSpan; ++i) {
        ra += weights[i] * window.rightAscension[i];
        declination += weights[i] * window.declination[i];
        distance += weights[i] * window.distanceKm[i];
        longitude += weights[i] * window.longitude[i];
        equation += weights[i] * window.equationOfEquinoxes[i];
    }
    track.last = {sky::NormalizeRadians(ra), declination, distance,
                  sky::NormalizeRadians(sky::MeanSiderealTime(julianDayUt) + equation),
                  sky::NormalizeRadians(longitude)};
    track.lastUt = julianDayUt;
    track.lastValid = true;
    return track.last;
}

MoonPlace InterpolatedHeightPlace(MoonTrack& track, double julianDayUt) {
    ++track.interpolations;
    const double position = julianDayUt / track.nodeDays;
    const auto base = static_cast<std::int64_t>(std::floor(position));
    const double u = position - static_cast<double>(base);
    MoonWindow& window = track.window;
    if (!window.valid || window.base != base) {
        FillWindow(track, base);
    }
    if (!window.powersValid) {
        window.rightAscensionPowers = Powers(window.rightAscension);
        window.declinationPowers = Powers(window.declination);
        window.distancePowers = Powers(window.distanceKm);
        window.equationPowers = Powers(window.equationOfEquinoxes);
        window.baseSiderealTime = sky::MeanSiderealTime(static_cast<double>(base) * track.nodeDays);
        window.powersValid = true;
    }
    return {Horner(window.rightAscensionPowers, u), Horner(window.declinationPowers, u),
            Horner(window.distancePowers, u),
            window.baseSiderealTime + sky::MeanSiderealRate * (u * track.nodeDays) +
                Horner(window.equationPowers, u),
            0.0};
}

MoonPlace PreciseMoon(double julianDayUt) {
    double equation = 0.0;
    return PreciseAt(TrackedBody::Moon, julianDayUt, equation);
}

MoonPlace PreciseSun(double julianDayUt) {
    double equation = 0.0;
    return PreciseAt(TrackedBody::Sun, julianDayUt, equation);
}

}  // namespace mirzel::events
