#include "events/longitude_track.h"

#include <cmath>

#include "events/lagrange.h"
#include "sky/planets.h"
#include "sky/sky_positions.h"

namespace mirzel::events {

namespace {

double NodeLongitude(LongitudeTrack& track, std::int64_t index) {
    const auto ring = static_cast<std::int64_t>(TrackRing);
    const auto slot = static_cast<std::size_t>(((index % ring) + ring) % ring);
    if (!track.filled[slot] || track.index[slot] != index) {
        const double nodeDays = BodyRows[static_cast<std::size_t>(track.body)].nodeDays;
        track.longitude[slot] =
            LongitudeLessNutation(track.body, static_cast<double>(index) * nodeDays);
        track.index[slot] = index;
        track.filled[slot] = true;
        ++track.precise;
    }
    return track.longitude[slot];
}

}  // namespace

namespace {

double LongitudeWith(Body body, double tt, const sky::Nutation& nutation) {
    switch (body) {
    case Body::Moon:
        return sky::ApparentMoonWithNutation(tt, nutation).longitude;
    case Body::Sun:
        return sky::ApparentSunWithNutation(tt, nutation).longitude;
    default:
        break;
    }
    const auto planet = static_cast<sky::Planet>(static_cast<std::size_t>(body) -
                                                 static_cast<std::size_t>(Body::Mercury));
    return sky::ApparentPlanetWithNutation(planet, tt, nutation).longitude;
}

}  // namespace

double PreciseLongitude(Body body, double julianDayUt) {
    const double tt = sky::TerrestrialTime(julianDayUt);
    return LongitudeWith(body, tt, sky::NutationAt(tt));
}

double LongitudeLessNutation(Body body, double julianDayUt) {
    const double tt = sky::TerrestrialTime(julianDayUt);
    sky::Nutation none = sky::NutationAt(tt);
    none.longitude = 0.0;
    return LongitudeWith(body, tt, none);
}

double NutationInLongitude(double julianDayUt) {
    return sky::NutationAt(sky::TerrestrialTime(julianDayUt)).longitude;
}

double TrackedLongitude(LongitudeTrack& track, double julianDayUt) {
    const double nodeDays = BodyRows[static_cast<std::size_t>(track.body)].nodeDays;
    const double position = julianDayUt / nodeDays;
    const auto base = static_cast<std::int64_t>(std::floor(position));
    const double u = position - static_cast<double>(base);
    const std::array<double, TrackSpan> weights = LagrangeWeights<TrackSpan>(u, TrackLead);
    const double lead = NodeLongitude(track, base);
    double longitude = 0.0;
    for (std::size_t i = 0; i < TrackSpan; ++i) {
        const double node = NodeLongitude(
            track, base - static_cast<std::int64_t>(TrackLead) + static_cast<std::int64_t>(i));
        // Carried to within half a turn of the lead node's.
        longitude += weights[i] * (node + sky::TwoPi * std::round((lead - node) / sky::TwoPi));
    }
    return sky::NormalizeRadians(longitude);
}

}  // namespace mirzel::events
