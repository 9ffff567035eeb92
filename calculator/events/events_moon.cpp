/*
 * Routes a request for the Moon's apparent longitude to one of two lunar series, passing instant
 * and nutation through unchanged.
 */
#include "events/events_moon.h"

#include "sky/sky_positions.h"

namespace mirzel::events {

double ApparentMoonLongitude(MoonTheory moon, double julianDayTt, const sky::Nutation& nutation) {
    return moon == MoonTheory::Events ? sky::ApparentMoonDe405Longitude(julianDayTt, nutation)
                                      : sky::ApparentMoonLongitude(julianDayTt, nutation);
}

}  // namespace mirzel::events
