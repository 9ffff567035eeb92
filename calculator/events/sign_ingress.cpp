#include "events/sign_ingress.h"

#include <cmath>

namespace mirzel::events {

Ingress NextIngress(LongitudeTrack& moon, double afterUt, const SearchCaps& caps) {
    // The nutation of the search's start held for its two or three days: it
    // moves by 0.6" at most there, which the precise steps take off.
    const double nutation = NutationInLongitude(afterUt);
    const double longitude = sky::NormalizeRadians(TrackedLongitude(moon, afterUt) + nutation);
    // The next cusp strictly ahead: a Moon on a cusp has entered that sign.
    auto sign = static_cast<std::uint8_t>(std::floor(longitude / SignRadians) + 1.0);
    sign %= 12;
    const double cusp = sign * SignRadians;
    const double ahead = sky::NormalizeRadians(cusp - longitude);
    const double untilUt = afterUt + (ahead + 1e-9) / MoonLeastRate;
    auto tracked = [&](double t) {
        return sky::SignedAngle(TrackedLongitude(moon, t) + nutation - cusp);
    };
    const Crossing rough = FindCrossing(tracked, afterUt, untilUt, caps.longitudeSteps);
    if (!rough.found) {
        return {rough, sign};
    }
    // The rate from the track over a minute either side.
    constexpr double Minute = 1.0 / 1440.0;
    const double rate = sky::SignedAngle(TrackedLongitude(moon, rough.julianDayUt + Minute) -
                                         TrackedLongitude(moon, rough.julianDayUt - Minute)) /
                        (2.0 * Minute);
    // The precise steps stay within a second of the rough crossing, where the
    // nutation moves by a millionth of an arc second: computed once there.
    const double nutationThere = NutationInLongitude(rough.julianDayUt);
    auto precise = [&](double t) {
        return sky::SignedAngle(LongitudeLessNutation(Body::Moon, t) + nutationThere - cusp);
    };
    return {PolishCrossing(precise, rough, rate, caps.longitudePolishSteps), sign};
}

}  // namespace mirzel::events
