#include "events/moon_track.h"

#include <cmath>

#include "sky/sky_positions.h"

namespace mirzel::events {

namespace {

MoonPlace PreciseAt(double julianDayUt, double& equationOfEquinoxes) {
    const double tt = sky::TerrestrialTime(julianDayUt);
    const sky::Nutation nutation = sky::NutationAt(tt);
    const sky::EclipticPosition ecliptic = sky::ApparentMoon(tt);
    const sky::EquatorialPosition moon = sky::EclipticToEquatorial(ecliptic, nutation.obliquity);
    equationOfEquinoxes = nutation.longitude * std::cos(nutation.obliquity);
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
        const MoonPlace place = PreciseAt(static_cast<double>(index) * MoonNodeDays, equation);
        node = {index,    place.rightAscension, place.declination, place.distanceKm,
                equation, place.longitude};
        track.filled[slot] = true;
        ++track.preciseMoons;
    }
    return node;
}

// The right ascension of b carried to within half a turn of a.
double Unwrapped(double a, double b) {
    return b + sky::TwoPi * std::round((a - b) / sky::TwoPi);
}

}  // namespace

MoonPlace InterpolatedMoon(MoonTrack& track, double julianDayUt) {
    const double position = julianDayUt / MoonNodeDays;
    const auto base = static_cast<std::int64_t>(std::floor(position));
    const double u = position - static_cast<double>(base);  // [0, 1) from node `base` on
    // Lagrange weights of the nodes at base - 2 .. base + 3.
    std::array<double, MoonNodeSpan> weights{};
    std::array<const MoonNode*, MoonNodeSpan> nodes{};
    for (std::size_t i = 0; i < MoonNodeSpan; ++i) {
        const double xi = static_cast<double>(i) - 2.0;
        double w = 1.0;
        for (std::size_t j = 0; j < MoonNodeSpan; ++j) {
            if (j != i) {
                const double xj = static_cast<double>(j) - 2.0;
                w *= (u - xj) / (xi - xj);
            }
        }
        weights[i] = w;
        nodes[i] = &Node(track, base - 2 + static_cast<std::int64_t>(i));
    }
    const double ra0 = nodes[2]->rightAscension;
    const double lon0 = nodes[2]->longitude;
    double ra = 0.0;
    double declination = 0.0;
    double distance = 0.0;
    double longitude = 0.0;
    double equation = 0.0;
    for (std::size_t i = 0; i < MoonNodeSpan; ++i) {
        ra += weights[i] * Unwrapped(ra0, nodes[i]->rightAscension);
        declination += weights[i] * nodes[i]->declination;
        distance += weights[i] * nodes[i]->distanceKm;
        longitude += weights[i] * Unwrapped(lon0, nodes[i]->longitude);
        equation += weights[i] * nodes[i]->equationOfEquinoxes;
    }
    return {sky::NormalizeRadians(ra), declination, distance,
            sky::NormalizeRadians(sky::MeanSiderealTime(julianDayUt) + equation),
            sky::NormalizeRadians(longitude)};
}

MoonPlace PreciseMoon(double julianDayUt) {
    double equation = 0.0;
    return PreciseAt(julianDayUt, equation);
}

}  // namespace mirzel::events
