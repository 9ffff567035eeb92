#include "events/eclipse_events.h"

#include <cstddef>
#include <string>
#include <string_view>

#include "events/event_time_text.h"
#include "events/lunar_eclipse.h"
#include "events/moonrise.h"
#include "events/new_moon.h"
#include "events/solar_eclipse.h"

namespace mirzel::events {

namespace {

constexpr std::string_view LunarKindWords[] = {"", "penumbral", "partial", "total"};
constexpr std::string_view SolarKindWords[] = {"", "partial", "annular", "total", "hybrid"};
constexpr std::string_view LunarContactWords[] = {"P1", "U1", "U2", "U3", "U4", "P4"};

std::string YesNo(bool yes) {
    return yes ? "yes" : "no";
}

// An eclipse belongs to the span when its greatest eclipse does, and then
// comes whole: a contact outside the span still tells when it begins or ends.
class Collector {
public:
    Collector(const EventSpan& span, std::vector<SkyEvent>& out) : span_(span), out_(out) {}

    bool Holds(double julianDayUt) const {
        return julianDayUt >= span_.fromUt && julianDayUt < span_.untilUt;
    }

    void Add(SkyEventKind kind, double julianDayUt, std::vector<EventDetail> details) {
        out_.push_back({kind, julianDayUt, std::move(details)});
    }

private:
    const EventSpan& span_;
    std::vector<SkyEvent>& out_;
};

bool MoonUp(const Observer& observer, double julianDayUt) {
    return VisibleLimbHeight(observer, PreciseMoon(julianDayUt)) >= 0.0;
}

void AddLunar(const LunarEclipse& e, const Observer& observer, Collector& events) {
    if (!events.Holds(e.greatestUt)) {
        return;
    }
    events.Add(SkyEventKind::LunarEclipse, e.greatestUt,
               {{"type", std::string(LunarKindWords[static_cast<int>(e.kind)])},
                {"umbral_magnitude", ThreeDecimals(e.umbralMagnitude)},
                {"penumbral_magnitude", ThreeDecimals(e.penumbralMagnitude)},
                {"moon_up", YesNo(MoonUp(observer, e.greatestUt))}});
    for (std::uint8_t i = 0; i < LunarContactCount; ++i) {
        if (e.contactsUt[i] != 0.0) {
            events.Add(SkyEventKind::LunarEclipseContact, e.contactsUt[i],
                       {{"contact", std::string(LunarContactWords[i])},
                        {"moon_up", YesNo(MoonUp(observer, e.contactsUt[i]))}});
        }
    }
}

void AddSolar(const SolarEclipse& e, const LocalSolarEclipse& local, Collector& events) {
    if (!events.Holds(e.greatestUt)) {
        return;
    }
    events.Add(SkyEventKind::SolarEclipse, e.greatestUt,
               {{"type", std::string(SolarKindWords[static_cast<int>(e.kind)])},
                {"magnitude", ThreeDecimals(e.magnitude)}});
    if (!local.seen) {
        return;
    }
    events.Add(SkyEventKind::SolarEclipseLocal, local.maximumUt,
               {{"magnitude", ThreeDecimals(local.magnitude)},
                {"obscuration", ThreeDecimals(local.obscuration)},
                {"sun_up", YesNo(local.sunUpAtMaximum)}});
    events.Add(SkyEventKind::SolarEclipseContact, local.firstContactUt,
               {{"contact", "C1"}, {"sun_up", YesNo(local.sunUpAtFirst)}});
    events.Add(SkyEventKind::SolarEclipseContact, local.lastContactUt,
               {{"contact", "C4"}, {"sun_up", YesNo(local.sunUpAtLast)}});
}

}  // namespace

EventsOutcome AddEclipseEvents(const EventSpan& span, std::vector<SkyEvent>& out,
                               const SearchCaps& caps) {
    if (!(span.untilUt > span.fromUt)) {
        return {};
    }
    const Observer observer = ObserverAt(span.latitude, span.longitude);
    Collector events(span, out);
    // A solar eclipse's first contact comes at most hours before its new
    // moon: a new moon within a day after the span still counts.
    NewMoon month = NewMoonAtOrBefore(span.fromUt);
    const auto monthCap =
        static_cast<std::uint32_t>((span.untilUt - span.fromUt) / SynodicMonthDays) + 3;
    for (std::uint32_t i = 0; i < monthCap && month.found && month.julianDayUt < span.untilUt + 1.0;
         ++i) {
        const SolarEclipse solar = SolarEclipseNear(month.julianDayUt, caps);
        if (!solar.converged) {
            return {false, solar.greatestUt};
        }
        if (solar.kind != SolarEclipseKind::None) {
            const LocalSolarEclipse local = LocalSolarEclipseNear(observer, solar.greatestUt, caps);
            if (!local.converged) {
                return {false, local.maximumUt};
            }
            AddSolar(solar, local, events);
        }
        const LunarEclipse lunar =
            LunarEclipseNear(month.julianDayUt + 0.5 * SynodicMonthDays, caps);
        if (!lunar.converged) {
            return {false, lunar.greatestUt};
        }
        if (lunar.kind != LunarEclipseKind::None) {
            AddLunar(lunar, observer, events);
        }
        month = NextNewMoon(month.julianDayUt);
    }
    if (!month.found) {
        return {false, month.julianDayUt};
    }
    return {};
}

}  // namespace mirzel::events
