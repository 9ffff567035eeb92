/*
 * Gives a body's longitude either straight from the series or from a degree-11 polynomial through
 * cached nodes. LinkTracks gives each track its body and ties the planets and the Sun to one
 * shared Earth. TrackedLongitude rebuilds its polynomial when the instant enters another grid
 * step, taking nodes from NodeLongitude, which fills its ring through LongitudeLessNutation.
 * Tracked values leave out nutation, so they compare directly with one another but not with
 * PreciseLongitude.
 */
#include "events/longitude_track.h"

#include <cmath>

#include "events/events_moon.h"
#include "events/lagrange.h"
#include "sky/planets.h"
#include "sky/sky_positions.h"
#include "sky/sun_vsop.h"

namespace mirzel::events {

namespace {

double NodeLongitude(LongitudeTrack& track, std::int64_t index) {
    const auto ring = static_cast<std::int64_t>(TrackRing);
    const auto slot = static_cast<std::size_t>(((index % ring) + ring) % ring);
    // Indexes a multiple of TrackRing apart share a slot, as 5 and 25 do with 20 slots, so the
    // stored index must match too.
    if (!track.filled[slot] || track.index[slot] != index) {
        const double nodeDays = BodyRows[static_cast<std::size_t>(track.body)].nodeDays;
        track.longitude[slot] = LongitudeLessNutation(
            track.body, static_cast<double>(index) * nodeDays, track.earth, track.heliocentric);
        track.index[slot] = index;
        track.filled[slot] = true;
        ++track.precise;
    }
    return track.longitude[slot];
}

}  // namespace

namespace {

sky::HeliocentricState EarthAt(EarthCache& cache, double julianDayUt, double tt) {
    const double position = julianDayUt / EarthDays;
    // The exact comparison works because linked tracks ask at whole multiples of EarthDays, which
    // doubles hold exactly. An instant between nodes, or a cache not yet linked, takes the full
    // series and leaves the ring untouched.
    if (cache.series.stepDays != EarthDays || position != std::floor(position)) {
        return sky::VsopState(sky::VsopBody::Earth, tt);
    }
    const auto node = static_cast<std::int64_t>(position);
    const auto ring = static_cast<std::int64_t>(EarthSlots);
    auto slotOf = [&](std::int64_t index) {
        return static_cast<std::size_t>(((index % ring) + ring) % ring);
    };
    const std::size_t slot = slotOf(node);
    if (cache.filled[slot] && cache.index[slot] == node) {
        return cache.state[slot];
    }
    // Every node up to this one in turn, as the grid steps; or this one alone.
    std::int64_t first = node;
    // With the grid at node 100 and 103 asked for, 101, 102 and 103 are all summed and stored,
    // ready for the other bodies. A step back, or a gap of 32 or more, sums just the node asked
    // for; a longer fill would overwrite its own first slots.
    if (cache.series.valid && node > cache.series.index && node - cache.series.index < ring) {
        first = cache.series.index + 1;
    }
    for (std::int64_t index = first; index <= node; ++index) {
        const std::size_t at = slotOf(index);
        cache.state[at] = sky::VsopGridState(cache.series, index);
        cache.index[at] = index;
        cache.filled[at] = true;
    }
    return cache.state[slot];
}

// The shared path behind the precise and the tracked values. Without an Earth cache the
// heliocentric track is ignored too, and both states come from the series.
double LongitudeWith(Body body, double julianDayUt, double tt, const sky::Nutation& nutation,
                     EarthCache* earth, HeliocentricTrack* heliocentric) {
    switch (body) {
    case Body::Moon:
        return ApparentMoonLongitude(SignMoon, tt, nutation);
    case Body::Sun:
        return earth != nullptr
                   ? sky::ApparentSunFromEarth(tt, EarthAt(*earth, julianDayUt, tt), nutation)
                         .longitude
                   : sky::ApparentSunWithNutation(tt, nutation).longitude;
    default:
        break;
    }
    // Relies on sky::Planet listing the planets in Body's order from Mercury on: Body::Mars is 4
    // and Body::Mercury 2, which gives planet 2.
    const auto planet = static_cast<sky::Planet>(static_cast<std::size_t>(body) -
                                                 static_cast<std::size_t>(Body::Mercury));
    if (earth != nullptr) {
        const sky::HeliocentricState state = heliocentric != nullptr
                                                 ? TrackedState(*heliocentric, julianDayUt)
                                                 : sky::PlanetState(planet, tt);
        return sky::ApparentPlanetFromStates(planet, tt, EarthAt(*earth, julianDayUt, tt), state,
                                             nutation)
            .longitude;
    }
    return sky::ApparentPlanetWithNutation(planet, tt, nutation).longitude;
}

}  // namespace

double PreciseLongitude(Body body, double julianDayUt) {
    const double tt = sky::TerrestrialTime(julianDayUt);
    return LongitudeWith(body, julianDayUt, tt, sky::NutationAt(tt), nullptr, nullptr);
}

double LongitudeLessNutation(Body body, double julianDayUt, EarthCache* earth,
                             HeliocentricTrack* heliocentric) {
    // The positions take only the nutation in longitude from it.
    constexpr sky::Nutation None{0.0, 0.0, 0.0};
    return LongitudeWith(body, julianDayUt, sky::TerrestrialTime(julianDayUt), None, earth,
                         heliocentric);
}

double NutationInLongitude(double julianDayUt) {
    return sky::NutationAt(sky::TerrestrialTime(julianDayUt)).longitude;
}

void LinkTracks(BodyTracks& tracks, std::size_t linked) {
    tracks.earth.series = sky::MakeVsopGrid(sky::VsopBody::Earth, EarthDays);
    for (std::size_t i = 0; i < BodyCount; ++i) {
        const BodyRow& row = BodyRows[i];
        LongitudeTrack& track = tracks.longitude[i];
        track.body = row.body;
        // The Moon's longitude takes no Earth state, so it stays unlinked; a track skipped here
        // still has its body set and can be evaluated.
        if (row.body == Body::Moon || i >= linked) {
            continue;
        }
        track.earth = &tracks.earth;
        // Pluto's row holds 0, so it gets the shared Earth but no heliocentric track, and
        // LongitudeWith takes its state from PlanetState.
        if (row.heliocentricDays > 0.0) {
            HeliocentricTrack& heliocentric = tracks.heliocentric[i];
            heliocentric.planet =
                static_cast<sky::Planet>(i - static_cast<std::size_t>(Body::Mercury));
            heliocentric.nodeDays = row.heliocentricDays;
            heliocentric.series =
                sky::MakeVsopGrid(sky::VsopBodyOf(heliocentric.planet), row.heliocentricDays);
            track.heliocentric = &heliocentric;
        }
    }
}

double TrackedLongitude(LongitudeTrack& track, double julianDayUt) {
    const double nodeDays = BodyRows[static_cast<std::size_t>(track.body)].nodeDays;
    const double position = julianDayUt / nodeDays;
    const auto base = static_cast<std::int64_t>(std::floor(position));
    // In [0, 1): the instant lies between the lead node and the next, the middle of the span, with
    // five nodes before the lead and six after it.
    const double u = position - static_cast<double>(base);
    if (!track.windowValid || track.windowBase != base) {
        const double lead = NodeLongitude(track, base);
        std::array<double, TrackSpan> nodes{};
        for (std::size_t i = 0; i < TrackSpan; ++i) {
            // Longitudes jump by a full turn at zero, which would ruin the polynomial. With a lead
            // of 6.2 and a node of 0.1, the difference of -6.1 gains one turn and becomes 0.183.
            const double node = NodeLongitude(
                track, base - static_cast<std::int64_t>(TrackLead) + static_cast<std::int64_t>(i));
            // From the lead node's, carried to within half a turn of it.
            nodes[i] = node - lead + sky::TwoPi * std::round((lead - node) / sky::TwoPi);
        }
        constexpr auto& Powers = LagrangePowers<TrackSpan, TrackLead>;
        // Collects the coefficient of each power of u over all nodes, so further calls within the
        // same grid step cost only the Horner loop below.
        for (std::size_t k = 0; k < TrackSpan; ++k) {
            double sum = 0.0;
            for (std::size_t i = 0; i < TrackSpan; ++i) {
                sum += Powers[i][k] * nodes[i];
            }
            track.window[k] = sum;
        }
        track.windowBase = base;
        track.windowLead = lead;
        track.windowValid = true;
    }
    double longitude = track.window[TrackSpan - 1];
    // Horner's rule from u^11 down: the test lowers k before the body runs, so k goes from 10 to
    // 0.
    for (std::size_t k = TrackSpan - 1; k-- > 0;) {
        longitude = longitude * u + track.window[k];
    }
    longitude += track.windowLead;
    // Lead plus offset can pass either end of the circle, so the sum is wrapped again.
    return sky::NormalizeRadians(longitude);
}

}  // namespace mirzel::events
