#include "events/eclipse_events.h"

#include <cstddef>
#include <string>
#include <string_view>

#include "events/elongation_search.h"
#include "events/event_time_text.h"
#include "events/lunar_eclipse.h"
#include "events/mean_phase.h"
#include "events/moonrise.h"
#include "events/solar_eclipse.h"
#include "sky/sky_positions.h"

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

// A syzygy is passed over without a precise place when the Moon's latitude
// at its mean-phase instant (mean_phase.h: 65 minutes from the true one
// over 3000 BC-5000 AD) lies beyond the eclipse searches' own limits by
// what it can move in SyzygyGuessDays (0.0215 radians a day at most: 5.3
// degrees of inclination at the Moon's 13.3 degrees a day), plus the cheap
// series' error: those searches would reject it too.
constexpr double SyzygyGuessDays = 0.25;
constexpr double LatitudeMargin = 0.0215 * SyzygyGuessDays + 0.01 * RadiansPerDegree;

bool MayEclipse(double meanPhaseTt, double limit) {
    return std::fabs(sky::ApparentMoonDe405Cheap(meanPhaseTt).latitude) <= limit + LatitudeMargin;
}

}  // namespace

EventsOutcome AddEclipseEvents(const EventSpan& span, std::vector<SkyEvent>& out,
                               const SearchCaps& caps) {
    if (!(span.untilUt > span.fromUt)) {
        return {};
    }
    const Observer observer = ObserverAt(span.latitude, span.longitude);
    Collector events(span, out);
    // Every syzygy from the month before the span's first new moon to a
    // day and a half past its end: a solar eclipse's first contact comes at
    // most hours before its new moon, and those outside the span are
    // dropped by the collector. The month before covers a mean new moon
    // just after the span's start whose true one lies just before.
    const double firstK = NearestMeanNewMoon(sky::TerrestrialTime(span.fromUt)) - 1.0;
    const double lastK = NearestMeanNewMoon(sky::TerrestrialTime(span.untilUt + 1.5)) + 1.0;
    for (double k = firstK; k <= lastK; k += 1.0) {
        const double newMoonTt = MeanPhaseTt(k);
        if (sky::UniversalTime(newMoonTt) < span.fromUt - SynodicMonthDays ||
            sky::UniversalTime(newMoonTt) > span.untilUt + 1.5) {
            continue;
        }
        if (MayEclipse(newMoonTt, SolarLatitudeLimit)) {
            const ElongationEvent month =
                RefineElongation(0.0, sky::UniversalTime(newMoonTt), caps);
            if (month.outcome != SearchOutcome::Found) {
                return {false, month.julianDayUt};
            }
            const SolarEclipse solar = SolarEclipseNear(month.julianDayUt, caps);
            if (!solar.converged) {
                return {false, solar.greatestUt};
            }
            if (solar.kind != SolarEclipseKind::None) {
                const LocalSolarEclipse local =
                    LocalSolarEclipseNear(observer, solar.greatestUt, caps);
                if (!local.converged) {
                    return {false, local.maximumUt};
                }
                AddSolar(solar, local, events);
            }
        }
        const double fullMoonTt = MeanPhaseTt(k + 0.5);
        if (MayEclipse(fullMoonTt, LunarLatitudeLimit)) {
            const LunarEclipse lunar = LunarEclipseNear(sky::UniversalTime(fullMoonTt), caps);
            if (!lunar.converged) {
                return {false, lunar.greatestUt};
            }
            if (lunar.kind != LunarEclipseKind::None) {
                AddLunar(lunar, observer, events);
            }
        }
    }
    return {};
}

}  // namespace mirzel::events
