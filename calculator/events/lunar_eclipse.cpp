/*
 * Finds the circumstances of a lunar eclipse near a guessed full moon. LunarEclipseNear moves the
 * guess to opposition, gives up early if the Moon's latitude is too large, and then minimises the
 * Moon's distance from the shadow axis to get greatest eclipse. The magnitudes and the kind are
 * taken at that instant, and each contact is searched outward from it. One Moon track serves the
 * whole search, while BeyondContact works without one.
 */
#include "events/lunar_eclipse.h"

#include <cmath>

#include "events/eclipse_geometry.h"
#include "events/eclipse_search.h"
#include "events/elongation_search.h"
#include "events/moonrise.h"
#include "sky/sky_positions.h"

namespace mirzel::events {

namespace {

struct Shadow {
    double moonFromAxis = 0.0;  // m
    double moonSemidiameter = 0.0;
    double umbra = 0.0;
    double penumbra = 0.0;
};

Shadow ShadowOf(const SunAndMoon& sky) {
    const double moonDistance = Length(sky.moon);
    const double sunDistance = Length(sky.sun);
    const double moonParallax = std::asin(EarthEquatorKm / moonDistance);
    const double sunParallax = std::asin(EarthEquatorKm / sunDistance);
    const double sunSemidiameter = std::asin(SunRadiusKm / sunDistance);
    Shadow s;
    // The shadow axis points away from the Sun, hence the reversed vector. All four values are
    // angles seen from the Earth's centre, in radians.
    s.moonFromAxis = AngleBetween(sky.moon, -1.0 * sky.sun);
    s.moonSemidiameter = std::asin(EclipseMoonRatio * EarthEquatorKm / moonDistance);
    // The Sun's semidiameter narrows the umbra and widens the penumbra, so the two radii differ by
    // the Sun's whole apparent diameter.
    s.umbra = DanjonEnlargement * moonParallax + sunParallax - sunSemidiameter;
    s.penumbra = DanjonEnlargement * moonParallax + sunParallax + sunSemidiameter;
    return s;
}

// The circle about the axis that the Moon's centre crosses at a contact.
double ContactCircle(const Shadow& s, LunarContact contact) {
    // Outer contacts add the Moon's semidiameter, as its nearer limb touches the edge; U2 and U3
    // subtract it, as the whole disc is then just inside.
    switch (contact) {
    case LunarContact::P1:
    case LunarContact::P4:
        return s.penumbra + s.moonSemidiameter;
    case LunarContact::U1:
    case LunarContact::U4:
        return s.umbra + s.moonSemidiameter;
    case LunarContact::U2:
    case LunarContact::U3:
        return s.umbra - s.moonSemidiameter;
    }
    return 0.0;
}

bool Before(LunarContact contact) {
    return contact == LunarContact::P1 || contact == LunarContact::U1 ||
           contact == LunarContact::U2;
}

}  // namespace

// Positive while the Moon is outside the contact's circle, negative inside, zero at the contact.
double BeyondContact(double julianDayUt, LunarContact contact) {
    const Shadow s = ShadowOf(EclipticSunAndMoonAt(julianDayUt));
    return s.moonFromAxis - ContactCircle(s, contact);
}

double OppositionNear(double fullMoonGuessUt) {
    const double beyond = ElongationFrom(Pi, sky::TerrestrialTime(fullMoonGuessUt));
    // A single step at the mean rate: an elongation past opposition moves the guess back, one
    // short of it moves it forward. The true rate varies, so the result is approximate.
    return fullMoonGuessUt - beyond / MeanElongationRate;
}

LunarEclipse LunarEclipseNear(double fullMoonGuessUt, const SearchCaps& caps) {
    LunarEclipse eclipse;
    const double opposition = OppositionNear(fullMoonGuessUt);
    eclipse.greatestUt = opposition;
    // Too far from the ecliptic to meet the shadow: the result keeps its default kind, and
    // greatestUt is the opposition.
    if (std::fabs(sky::ApparentMoonDe405Cheap(sky::TerrestrialTime(opposition)).latitude) >
        LunarLatitudeLimit) {
        return eclipse;
    }
    EclipseMoonTrack track;
    const auto shadowAt = [&track](double t) {
        return ShadowOf(EclipticSunAndMoonAt(track, t));
    };
    // The square is smooth through the axis, where m itself has a corner.
    const Extremum least = LeastValueNear(
        [&shadowAt](double t) {
            const double m = shadowAt(t).moonFromAxis;
            return m * m;
        },
        opposition, caps.eclipseSteps);
    eclipse.greatestUt = least.julianDayUt;
    if (!least.found) {
        eclipse.converged = false;
        return eclipse;
    }
    const Shadow s = shadowAt(least.julianDayUt);
    // The share of the Moon's diameter inside the shadow. With umbra 42, semidiameter 16 and
    // distance 34, it is 24 / 32 = 0.75, a partial eclipse; at distance 26 it reaches 1.
    eclipse.umbralMagnitude =
        (s.umbra + s.moonSemidiameter - s.moonFromAxis) / (2.0 * s.moonSemidiameter);
    eclipse.penumbralMagnitude =
        (s.penumbra + s.moonSemidiameter - s.moonFromAxis) / (2.0 * s.moonSemidiameter);
    if (eclipse.penumbralMagnitude <= 0.0) {
        return eclipse;
    }
    eclipse.kind = eclipse.umbralMagnitude >= 1.0  ? LunarEclipseKind::Total
                   : eclipse.umbralMagnitude > 0.0 ? LunarEclipseKind::Partial
                                                   : LunarEclipseKind::Penumbral;
    for (std::uint8_t i = 0; i < LunarContactCount; ++i) {
        const auto contact = static_cast<LunarContact>(i);
        const double circle = ContactCircle(s, contact);
        if (s.moonFromAxis >= circle) {
            continue;  // the Moon never gets that far in
        }
        const auto beyond = [contact, &shadowAt](double t) {
            // The circle is taken anew at each instant, since the shadow and the Moon's disc
            // change size with distance.
            const Shadow at = shadowAt(t);
            return at.moonFromAxis - ContactCircle(at, contact);
        };
        const LevelCrossing c =
            CrossingBeside(beyond, eclipse.greatestUt, StraightPathDays(least, circle),
                           Before(contact) ? -1 : 1, caps.eclipseSteps);
        eclipse.contactsUt[i] = c.julianDayUt;
        // One failed contact marks the whole eclipse as not converged, but the remaining contacts
        // are still searched.
        eclipse.converged = eclipse.converged && c.found;
    }
    return eclipse;
}

}  // namespace mirzel::events
