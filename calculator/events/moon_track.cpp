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
        node = {index,          place.rightAscension, place.declination, place.distanceKm,
                equation,       place.longitude};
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
    const double u = position - static_cast<double>(base);  // [0, 1) between nodes 1 and 2
    const MoonNode& n0 = Node(track, base - 1);
    const MoonNode& n1 = Node(track, base);
    const MoonNode& n2 = Node(track, base + 1);
    const MoonNode& n3 = Node(track, base + 2);
    // Lagrange weights of the nodes at -1, 0, 1, 2.
    const double w0 = -u * (u - 1.0) * (u - 2.0) / 6.0;
    const double w1 = (u + 1.0) * (u - 1.0) * (u - 2.0) / 2.0;
    const double w2 = -(u + 1.0) * u * (u - 2.0) / 2.0;
    const double w3 = (u + 1.0) * u * (u - 1.0) / 6.0;
    const auto cubic = [&](double a, double b, double c, double d) {
        return w0 * a + w1 * b + w2 * c + w3 * d;
    };
    const double ra1 = n1.rightAscension;
    const double ra = cubic(Unwrapped(ra1, n0.rightAscension), ra1,
                            Unwrapped(ra1, n2.rightAscension), Unwrapped(ra1, n3.rightAscension));
    const double lon1 = n1.longitude;
    const double longitude = cubic(Unwrapped(lon1, n0.longitude), lon1,
                                   Unwrapped(lon1, n2.longitude), Unwrapped(lon1, n3.longitude));
    const double equation = n1.equationOfEquinoxes +
                            u * (n2.equationOfEquinoxes - n1.equationOfEquinoxes);
    return {sky::NormalizeRadians(ra),
            cubic(n0.declination, n1.declination, n2.declination, n3.declination),
            cubic(n0.distanceKm, n1.distanceKm, n2.distanceKm, n3.distanceKm),
            sky::NormalizeRadians(sky::MeanSiderealTime(julianDayUt) + equation),
            sky::NormalizeRadians(longitude)};
}

MoonPlace PreciseMoon(double julianDayUt) {
    double equation = 0.0;
    return PreciseAt(julianDayUt, equation);
}

}  // namespace mirzel::events
