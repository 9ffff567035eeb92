#include "events/void_of_course.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string>

#include "events/event_time_text.h"
#include "events/moon_planet_angles.h"
#include "events/sign_ingress.h"

namespace mirzel::events {

namespace {

// The planets of the rules follow the Moon in Body's order: the Sun to Saturn,
// then Uranus to Pluto.
constexpr std::size_t ModernCount = BodyCount - 1;
constexpr std::size_t TraditionalCount = 6;  // the Sun to Saturn

// An aspect found from the tracks within this of the latest is polished too,
// so that the order of two near ones is the precise positions'.
constexpr double NearTieDays = 5.0 / 86400.0;
// A search for the next ingress starts this far after the last, past the
// quarter second by which the tracked and the precise Moon may differ.
constexpr double PastIngressDays = 60.0 / 86400.0;

struct VoidStart {
    Crossing crossing;
    Aspect aspect = Aspect::None;
    Body body = Body::Sun;
};

// The last aspect in the sign entered at entryUt and left at exitUt, or the
// entry itself. The bodies go latest estimate first; once an aspect is
// found, a body whose aspect comes before it (less NearTieDays) cannot be
// the last, which one tracked value tells: most signs search one body.
VoidStart LastAspectInSign(LongitudeTrack& moon, std::span<LongitudeTrack> bodies,
                           const SearchCaps& caps, double entryUt, double exitUt) {
    const double moonEntry = TrackedLongitude(moon, entryUt);
    const double moonExit = TrackedLongitude(moon, exitUt);
    std::array<AspectTarget, ModernCount> targets{};
    std::array<std::size_t, ModernCount> order{};
    std::size_t candidates = 0;
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        targets[i] = LastAspectTarget(bodies[i], entryUt, exitUt, moonEntry, moonExit);
        if (targets[i].aspect != Aspect::None) {
            order[candidates++] = i;
        }
    }
    std::sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(candidates),
              [&](std::size_t a, std::size_t b) {
                  return targets[a].estimateUt > targets[b].estimateUt;
              });
    std::array<AspectHit, ModernCount> hits{};
    double latest = entryUt;
    double moonAt = 0.0;  // the Moon's tracked longitude at moonUt
    double moonUt = 0.0;
    for (std::size_t k = 0; k < candidates; ++k) {
        const std::size_t i = order[k];
        const double before = latest - NearTieDays;
        if (before > entryUt) {
            if (moonUt != before) {
                moonAt = TrackedLongitude(moon, before);
                moonUt = before;
            }
            if (!AspectAfter(targets[i], bodies[i], moonAt, before)) {
                continue;
            }
        }
        hits[i] = FindAspect(moon, bodies[i], targets[i], entryUt, exitUt, caps);
        if (!hits[i].crossing.found) {
            return {hits[i].crossing, hits[i].aspect, bodies[i].body};
        }
        if (hits[i].crossing.julianDayUt > latest) {
            latest = hits[i].crossing.julianDayUt;
        }
    }
    VoidStart start{{entryUt, true}, Aspect::None, Body::Sun};
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        if (hits[i].aspect == Aspect::None || hits[i].crossing.julianDayUt < latest - NearTieDays) {
            continue;
        }
        const Crossing precise = PolishAspect(hits[i], bodies[i], caps);
        if (!precise.found) {
            return {precise, hits[i].aspect, bodies[i].body};
        }
        // An aspect that the precise positions put past the exit belongs to
        // the next sign (within a quarter second of the ingress).
        if (precise.julianDayUt <= exitUt &&
            (start.aspect == Aspect::None || precise.julianDayUt > start.crossing.julianDayUt)) {
            start = {precise, hits[i].aspect, bodies[i].body};
        }
    }
    return start;
}

SkyEvent IngressEvent(const Ingress& ingress) {
    SkyEvent event{SkyEventKind::MoonIngress, ingress.crossing.julianDayUt, {}};
    event.details.push_back({"sign", std::string(SignWords[ingress.sign])});
    return event;
}

SkyEvent VoidEvent(const VoidStart& start, double endUt, int zoneMinutes) {
    SkyEvent event{SkyEventKind::VoidOfCourse, start.crossing.julianDayUt, {}};
    const bool none = start.aspect == Aspect::None;
    event.details.push_back({"aspect", std::string(AspectWord(start.aspect))});
    event.details.push_back(
        {"planet", none ? std::string("none") : std::string(BodyWord(start.body))});
    event.details.push_back({"end", UtcText(endUt)});
    event.details.push_back({"end_local", LocalText(endUt, zoneMinutes)});
    return event;
}

}  // namespace

EventsOutcome AddSignEvents(const EventSpan& span, VoidRule rule, std::vector<SkyEvent>& out,
                            const SearchCaps& caps) {
    const std::size_t count = rule == VoidRule::Modern ? ModernCount : TraditionalCount;
    BodyTracks all{};
    LinkTracks(all, 1 + count);
    LongitudeTrack& moon = all.longitude[static_cast<std::size_t>(Body::Moon)];
    const std::span<LongitudeTrack> bodies(all.longitude.data() + 1, count);

    // The sign the Moon is in at the span's start began at most a sign's
    // passage before it.
    Ingress entry = NextIngress(moon, span.fromUt - MoonSignDays, caps);
    while (entry.crossing.found && entry.crossing.julianDayUt < span.untilUt) {
        const Ingress exit = NextIngress(moon, entry.crossing.julianDayUt + PastIngressDays, caps);
        if (!exit.crossing.found) {
            return {false, exit.crossing.julianDayUt};
        }
        const double entryUt = entry.crossing.julianDayUt;
        const double exitUt = exit.crossing.julianDayUt;
        if (entryUt >= span.fromUt) {
            out.push_back(IngressEvent(entry));
        }
        if (exitUt > span.fromUt) {
            const VoidStart start = LastAspectInSign(moon, bodies, caps, entryUt, exitUt);
            if (!start.crossing.found) {
                return {false, start.crossing.julianDayUt};
            }
            if (start.crossing.julianDayUt < span.untilUt) {
                out.push_back(VoidEvent(start, exitUt, span.zoneMinutes));
            }
        }
        entry = exit;
    }
    if (!entry.crossing.found) {
        return {false, entry.crossing.julianDayUt};
    }
    return {};
}

}  // namespace mirzel::events
