/*
 * Gives the place of the Moon or the Sun at an instant by interpolating between precise places
 * computed at evenly spaced nodes. A track keeps three layers of state: a ring of computed nodes,
 * a window of neighbouring nodes around the current instant, and polynomials built from that
 * window on demand. InterpolatedMoon weighs the window's nodes directly and remembers its last
 * answer, while InterpolatedHeightPlace evaluates the polynomials and returns a reduced place.
 * Both modify the track, so one track must not be used from two threads at once. PreciseMoon and
 * PreciseSun bypass the track.
 */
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
    // Handed back apart from the sidereal time because the nodes store it: interpolation runs on
    // this small, smooth term, and the mean sidereal time is computed directly for the instant.
    equationOfEquinoxes = sky::EquationOfEquinoxes(nutation);
    return {moon.rightAscension, moon.declination, moon.distanceKm,
            sky::NormalizeRadians(sky::MeanSiderealTime(julianDayUt) + equationOfEquinoxes),
            ecliptic.longitude};
}

const MoonNode& Node(MoonTrack& track, std::int64_t index) {
    // The second addition and remainder keep the slot non-negative for negative indexes: in a ring
    // of 8, index -3 gives -3, then 5.
    const std::size_t slot =
        static_cast<std::size_t>(((index % static_cast<std::int64_t>(MoonNodeRing)) +
                                  static_cast<std::int64_t>(MoonNodeRing)) %
                                 static_cast<std::int64_t>(MoonNodeRing));
    MoonNode& node = track.nodes[slot];
    // A slot is reused on its index alone, so changing the body, span or node spacing of a track
    // already in use would bring back nodes of the old settings.
    if (!track.filled[slot] || node.index != index) {
        double equation = 0.0;
        const double ut = static_cast<double>(index) * track.nodeDays;
        // The Earth grid can serve only if its step equals the node spacing, since the same index
        // is then used for both.
        const bool onGrid =
            track.body == TrackedBody::Sun && track.earth.stepDays == track.nodeDays;
        const MoonPlace place =
            onGrid ? [&] {
                const sky::HeliocentricState earth = sky::VsopGridState(track.earth, index);
                return PreciseAt(track.body, ut, equation, &earth);
            }()
                   : PreciseAt(track.body, ut, equation);
        node = {index,    place.rightAscension, place.declination, place.distanceKm,
                equation, place.longitude,      {}};
        // The unit vector is needed for this span alone; with the other it stays zero and the
        // angles themselves are interpolated.
        if (track.span == EventsMoonNodeSpan) {
            const double cosDec = std::cos(place.declination);
            node.direction = {cosDec * std::cos(place.rightAscension),
                              cosDec * std::sin(place.rightAscension),
                              std::sin(place.declination)};
        }
        track.filled[slot] = true;
        // Counts precise computations for either body, the Sun's included.
        ++track.preciseMoons;
    }
    return node;
}

// The first N values' polynomial in powers of u.
template <std::size_t N>
std::array<double, MaxNodeSpan> Powers(const std::array<double, MaxNodeSpan>& values) {
    constexpr auto& Lagrange = LagrangePowers<N, NodeLead(N)>;
    std::array<double, MaxNodeSpan> powers{};
    for (std::size_t i = 0; i < N; ++i) {
        for (std::size_t m = 0; m < N; ++m) {
            // Row i holds the coefficients of the polynomial belonging to node i, so scaling by
            // its value and adding gives the coefficient of u to the power m. Entries from N up
            // stay zero.
            powers[m] += values[i] * Lagrange[i][m];
        }
    }
    return powers;
}

template <std::size_t N>
double Horner(const std::array<double, MaxNodeSpan>& powers, double u) {
    double sum = powers[N - 1];
    for (std::size_t m = N - 1; m-- > 0;) {
        sum = sum * u + powers[m];
    }
    return sum;
}

// The right ascension of b carried to within half a turn of a.
double Unwrapped(double a, double b) {
    // With a = 6.2 and b = 0.1 the quotient rounds to 1, so b becomes about 6.383, close to a
    // again.
    return b + sky::TwoPi * std::round((a - b) / sky::TwoPi);
}

}  // namespace

namespace {

// The window of nodes that serves the instants from node `base` on.
void FillWindow(MoonTrack& track, std::int64_t base) {
    MoonWindow& window = track.window;
    const auto lead = static_cast<std::int64_t>(NodeLead(track.span));
    const MoonNode& leadNode = Node(track, base);
    // Copied out, not read through the reference later: the Node calls below may refill ring
    // slots.
    const double ra0 = leadNode.rightAscension;
    const double lon0 = leadNode.longitude;
    for (std::size_t i = 0; i < track.span; ++i) {
        const MoonNode& node = Node(track, base - lead + static_cast<std::int64_t>(i));
        // All angles are brought near the base node's, as a jump of a full turn between neighbours
        // would wreck the polynomial. The results may lie outside [0, 2 pi).
        window.rightAscension[i] = Unwrapped(ra0, node.rightAscension);
        window.declination[i] = node.declination;
        window.distanceKm[i] = node.distanceKm;
        window.equationOfEquinoxes[i] = node.equationOfEquinoxes;
        window.longitude[i] = Unwrapped(lon0, node.longitude);
        for (std::size_t c = 0; c < 3; ++c) {
            window.direction[c][i] = node.direction[c];
        }
    }
    window.base = base;
    window.valid = true;
    // The old polynomials belong to the previous window; HeightPlaceWith rebuilds them when it
    // next needs them.
    window.powersValid = false;
}

}  // namespace

namespace {

// The place's angles from the interpolated unit vector (not quite of unit
// length between the nodes: only its direction is taken); the angles
// themselves only when asked for (the heights take their sines and cosines).
void FromDirection(double x, double y, double z, MoonPlace& place, bool angles = true) {
    const double equatorial = std::sqrt(x * x + y * y);
    const double length = std::sqrt(equatorial * equatorial + z * z);
    // Without angles these two are just zero, and the reader must take the sines and cosines
    // below; fromDirection marks a place that has them.
    place.rightAscension = angles ? std::atan2(y, x) : 0.0;
    place.declination = angles ? std::atan2(z, equatorial) : 0.0;
    place.fromDirection = true;
    // Dividing by the length cancels the shrinkage: (0.3, 0, 0.4) has length 0.5 and gives sine
    // 0.8 and cosine 0.6. The divisions by equatorial need a direction off the poles, which holds
    // for the Moon and the Sun.
    place.sinDeclination = z / length;
    place.cosDeclination = equatorial / length;
    place.sinRightAscension = y / equatorial;
    place.cosRightAscension = x / equatorial;
}

template <std::size_t N>
MoonPlace InterpolatedWith(MoonTrack& track, double julianDayUt) {
    constexpr std::size_t Lead = NodeLead(N);
    const double position = julianDayUt / track.nodeDays;
    // With nodes half a day apart, 2460000.3 gives position 4920000.6, so base is 4920000 and u is
    // 0.6.
    const auto base = static_cast<std::int64_t>(std::floor(position));
    const double u = position - static_cast<double>(base);  // [0, 1) from node `base` on
    MoonWindow& window = track.window;
    if (!window.valid || window.base != base) {
        FillWindow(track, base);
    }
    // Lagrange weights of the nodes at x = i - Lead: the products of
    // (u - x_j) over j != i, from the products before and after i.
    std::array<double, N> weights{};
    // Two sweeps avoid dividing by u - x_j, which is zero when the instant falls on a node. With
    // four nodes at -1, 0, 1, 2 and u = 0.5, the node at 1 gets 1.5 * 0.5 = 0.75 from before and
    // -1.5 from after; its scale of -1/2 makes the weight 0.5625.
    double before = 1.0;
    for (std::size_t i = 0; i < N; ++i) {
        weights[i] = before;
        before *= u - (static_cast<double>(i) - static_cast<double>(Lead));
    }
    double after = 1.0;
    for (std::size_t i = N; i-- > 0;) {
        weights[i] *= after * LagrangeScale<N>[i];
        after *= u - (static_cast<double>(i) - static_cast<double>(Lead));
    }
    double ra = 0.0;
    double declination = 0.0;
    double distance = 0.0;
    double longitude = 0.0;
    double equation = 0.0;
    for (std::size_t i = 0; i < N; ++i) {
        distance += weights[i] * window.distanceKm[i];
        longitude += weights[i] * window.longitude[i];
        equation += weights[i] * window.equationOfEquinoxes[i];
    }
    if constexpr (N == EventsMoonNodeSpan) {
        std::array<double, 3> v{};
        for (std::size_t c = 0; c < 3; ++c) {
            for (std::size_t i = 0; i < N; ++i) {
                v[c] += weights[i] * window.direction[c][i];
            }
        }
        MoonPlace place{0.0, 0.0, distance,
                        sky::NormalizeRadians(sky::MeanSiderealTime(julianDayUt) + equation),
                        sky::NormalizeRadians(longitude)};
        FromDirection(v[0], v[1], v[2], place);
        // The arctangent's range is -pi to pi, so the right ascension is brought into the same
        // turn as in the other branch.
        place.rightAscension = sky::NormalizeRadians(place.rightAscension);
        return place;
    } else {
        for (std::size_t i = 0; i < N; ++i) {
            ra += weights[i] * window.rightAscension[i];
            declination += weights[i] * window.declination[i];
        }
    }
    return {sky::NormalizeRadians(ra), declination, distance,
            sky::NormalizeRadians(sky::MeanSiderealTime(julianDayUt) + equation),
            sky::NormalizeRadians(longitude)};
}

template <std::size_t N>
MoonPlace HeightPlaceWith(MoonTrack& track, double julianDayUt) {
    const double position = julianDayUt / track.nodeDays;
    const auto base = static_cast<std::int64_t>(std::floor(position));
    const double u = position - static_cast<double>(base);
    MoonWindow& window = track.window;
    if (!window.valid || window.base != base) {
        FillWindow(track, base);
    }
    // Built once per window, so further instants between the same two nodes cost only the Horner
    // sums.
    if (!window.powersValid) {
        if constexpr (N == EventsMoonNodeSpan) {
            for (std::size_t c = 0; c < 3; ++c) {
                window.directionPowers[c] = Powers<N>(window.direction[c]);
            }
        } else {
            window.rightAscensionPowers = Powers<N>(window.rightAscension);
            window.declinationPowers = Powers<N>(window.declination);
        }
        window.distancePowers = Powers<N>(window.distanceKm);
        window.equationPowers = Powers<N>(window.equationOfEquinoxes);
        window.baseSiderealTime = sky::MeanSiderealTime(static_cast<double>(base) * track.nodeDays);
        window.powersValid = true;
    }
    // The sidereal time runs on linearly from the base node and is not reduced to one turn, and
    // the longitude is left at zero, so this place suits sines and cosines of angles but not a
    // reading of longitude.
    MoonPlace place{0.0, 0.0, Horner<N>(window.distancePowers, u),
                    window.baseSiderealTime + sky::MeanSiderealRate * (u * track.nodeDays) +
                        Horner<N>(window.equationPowers, u),
                    0.0};
    if constexpr (N == EventsMoonNodeSpan) {
        FromDirection(Horner<N>(window.directionPowers[0], u),
                      Horner<N>(window.directionPowers[1], u),
                      Horner<N>(window.directionPowers[2], u), place, false);
    } else {
        place.rightAscension = Horner<N>(window.rightAscensionPowers, u);
        place.declination = Horner<N>(window.declinationPowers, u);
    }
    return place;
}

}  // namespace

MoonPlace InterpolatedMoon(MoonTrack& track, double julianDayUt) {
    // Exact equality is meant: this serves repeated calls for the very same instant, and they do
    // not count as interpolations.
    if (track.lastValid && track.lastUt == julianDayUt) {
        return track.last;
    }
    ++track.interpolations;
    // A span other than EventsMoonNodeSpan is treated as MoonNodeSpan, while FillWindow goes by
    // track.span, so the two must agree.
    track.last = track.span == EventsMoonNodeSpan
                     ? InterpolatedWith<EventsMoonNodeSpan>(track, julianDayUt)
                     : InterpolatedWith<MoonNodeSpan>(track, julianDayUt);
    track.lastUt = julianDayUt;
    track.lastValid = true;
    return track.last;
}

// Neither reads nor sets track.last, since its place lacks the longitude that InterpolatedMoon's
// callers may want. It does share the window, so alternating the two at nearby instants does not
// refill it.
MoonPlace InterpolatedHeightPlace(MoonTrack& track, double julianDayUt) {
    ++track.interpolations;
    return track.span == EventsMoonNodeSpan
               ? HeightPlaceWith<EventsMoonNodeSpan>(track, julianDayUt)
               : HeightPlaceWith<MoonNodeSpan>(track, julianDayUt);
}

MoonPlace PreciseMoon(double julianDayUt) {
    double equation = 0.0;
    return PreciseAt(TrackedBody::Moon, julianDayUt, equation);
}

MoonPlace PreciseSun(double julianDayUt) {
    // The equation of the equinoxes is already in the place's sidereal time, so the separate copy
    // is dropped.
    double equation = 0.0;
    return PreciseAt(TrackedBody::Sun, julianDayUt, equation);
}

}  // namespace mirzel::events
