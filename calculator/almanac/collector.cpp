/*
 * Gathers a table's sky events into one ordered list. TableSpan turns the table's lines into a
 * time span, and CollectEvents runs the producers over it, trims what they found and sorts it. The
 * list is shared: producers append to it, and the lunar day step also reads the new moons already
 * there, so the phases have to come first. A new-moon search that fails ends the work with an
 * outcome holding the instant it reported.
 */
#include "almanac/collector.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "almanac/events_file.h"
#include "events/apsides.h"
#include "events/eclipse_events.h"
#include "events/event_time_text.h"
#include "events/events_moon.h"
#include "events/moon_phases.h"
#include "events/new_moon.h"
#include "events/rise_set_events.h"
#include "events/sun_events.h"
#include "events/void_of_course.h"
#include "units/units.h"

namespace mirzel::almanac {

namespace {

constexpr double RoundingSlackDays = 0.5 / SecondsPerDay;

events::EventsOutcome Stopped(double julianDayUt) {
    return {false, julianDayUt};
}

}  // namespace

events::EventsOutcome TableSpan(const std::vector<TableDay>& days, events::EventSpan& span) {
    // days needs at least one element for front(). The nearest new moon is sought, not the one
    // before, because day 1 may be written on either side of it.
    const events::NewMoon first =
        events::NearestNewMoon(days.front().julianDayUt, {}, events::PhaseMoon);
    if (!first.found) {
        return Stopped(first.julianDayUt);
    }
    span.fromUt = std::min(first.julianDayUt, days.front().julianDayUt);
    // Searched from the back, so this is the last day 1; a table without one falls back on its
    // first line.
    const auto lastMonth =
        std::find_if(days.rbegin(), days.rend(), [](const TableDay& day) { return day.day == 1; });
    const double lastStart =
        lastMonth == days.rend() ? days.front().julianDayUt : lastMonth->julianDayUt;
    const events::NewMoon began = events::NearestNewMoon(lastStart, {}, events::PhaseMoon);
    if (!began.found) {
        return Stopped(began.julianDayUt);
    }
    // Goes on from the new moon itself, not from lastStart: a day 1 written minutes before its new
    // moon would otherwise get that same one as the month's end.
    const events::NewMoon end = events::NextNewMoon(began.julianDayUt, events::PhaseMoon);
    if (!end.found) {
        return Stopped(end.julianDayUt);
    }
    span.untilUt = std::max(end.julianDayUt, days.back().julianDayUt);
    return {};
}

events::EventsOutcome AddLunarDayEvents(const std::vector<TableDay>& days,
                                        std::vector<events::SkyEvent>& list) {
    std::vector<double> newMoons;
    for (const events::SkyEvent& event : list) {
        if (event.kind == events::SkyEventKind::NewMoon) {
            newMoons.push_back(event.julianDayUt);
        }
    }
    std::sort(newMoons.begin(), newMoons.end());
    for (const TableDay& day : days) {
        double slackened = day.julianDayUt + RoundingSlackDays;
        // A day 1 at the sky rule's own new moon belongs to the month that
        // the listed new moon, of the events' Moon, begins a few seconds
        // later (minutes in far centuries): its age is 0, not a month.
        if (day.day == 1) {
            const events::NewMoon own = events::NearestNewMoon(day.julianDayUt);
            if (!own.found) {
                return Stopped(own.julianDayUt);
            }
            if (std::fabs(own.julianDayUt - day.julianDayUt) <= RoundingSlackDays) {
                slackened = day.julianDayUt + events::NewMoonsApartDays;
            }
        }
        // upper_bound gives the first new moon later than slackened, so the one before it is the
        // last at or before. With the plain half second, a day 1 written 0.3 s before its new moon
        // still finds it.
        const auto after = std::upper_bound(newMoons.begin(), newMoons.end(), slackened);
        double lastNewMoon = 0.0;
        if (after != newMoons.begin()) {
            lastNewMoon = *std::prev(after);
        } else {
            // No listed new moon is early enough, as when the table opens minutes before its first
            // one.
            const events::NewMoon before = events::NewMoonAtOrBefore(slackened, events::PhaseMoon);
            if (!before.found) {
                return Stopped(before.julianDayUt);
            }
            lastNewMoon = before.julianDayUt;
        }
        // The slack may pick a new moon slightly after the start; a difference of -4 s then counts
        // as age 0.
        const double age = std::max(0.0, day.julianDayUt - lastNewMoon);
        list.push_back(
            {events::SkyEventKind::LunarDay,
             day.julianDayUt,
             {{"day", std::to_string(day.day)},
              {"illuminated", events::ThreeDecimals(events::IlluminatedFraction(day.julianDayUt))},
              {"age_days", events::ThreeDecimals(age)}}});
    }
    return {};
}

void TakeTableMoonrises(const std::vector<TableDay>& days, std::vector<events::SkyEvent>& list) {
    std::vector<double> starts;
    starts.reserve(days.size());
    for (const TableDay& day : days) {
        if (day.day != 1) {
            starts.push_back(day.julianDayUt);
        }
    }
    std::sort(starts.begin(), starts.end());
    for (events::SkyEvent& event : list) {
        if (event.kind != events::SkyEventKind::Moonrise) {
            continue;
        }
        // The nearest start is the first one not before the rise or its predecessor. With starts t
        // and t + 1 day, a rise at t + 0.4 s gets t + 1 day here and matches t, the predecessor.
        // With no starts the loop does not run.
        const auto after = std::lower_bound(starts.begin(), starts.end(), event.julianDayUt);
        for (auto it = after == starts.begin() ? after : std::prev(after);
             it != starts.end() && it <= after; ++it) {
            if (std::fabs(*it - event.julianDayUt) <= MoonriseAgreementDays) {
                event.julianDayUt = *it;
                break;
            }
        }
    }
}

namespace {

bool BelongsToACivilDay(events::SkyEventKind kind) {
    using events::SkyEventKind;
    switch (kind) {
    case SkyEventKind::Moonrise:
    case SkyEventKind::Moonset:
    case SkyEventKind::NoMoonrise:
    case SkyEventKind::NoMoonset:
    case SkyEventKind::Sunrise:
    case SkyEventKind::Sunset:
    case SkyEventKind::CivilDawn:
    case SkyEventKind::CivilDusk:
    case SkyEventKind::PolarDay:
    case SkyEventKind::PolarNight:
        return true;
    default:
        return false;
    }
}

}  // namespace

events::EventsOutcome CollectEvents(const events::EventSpan& span, events::VoidRule voidRule,
                                    const std::vector<TableDay>& days,
                                    std::vector<events::SkyEvent>& list, bool daysAreMoonrises) {
    // The phases first: the lunar days' ages count from their new moons.
    events::EventsOutcome outcome = events::AddMoonPhaseEvents(span, list);
    // Runs a producer only while those before it converged, so outcome keeps the first failure;
    // the list then holds what was gathered so far, unsorted.
    const auto then = [&](const auto& produce) {
        if (outcome.converged) {
            outcome = produce();
        }
    };
    then([&] { return AddLunarDayEvents(days, list); });
    then([&] { return events::AddMoonRiseSetEvents(span, list); });
    // Needs the moonrises just added, and has to precede the sort because it moves instants.
    if (outcome.converged && daysAreMoonrises) {
        TakeTableMoonrises(days, list);
    }
    then([&] { return events::AddSunEvents(span, list); });
    then([&] { return events::AddApsisEvents(span, list); });
    then([&] { return events::AddEclipseEvents(span, list); });
    then([&] { return events::AddSignEvents(span, voidRule, list); });
    if (!outcome.converged) {
        return outcome;
    }
    // Instants in [from, to); the kinds of a civil day over every day the
    // span touches, so that its first and last days are whole; the period
    // without course going on at the span's start, from its own start.
    std::erase_if(list, [&](const events::SkyEvent& event) {
        // Lunar days stay whatever their instant: a last line that itself set untilUt would fail
        // the half-open test below.
        if (BelongsToACivilDay(event.kind) || event.kind == events::SkyEventKind::LunarDay) {
            return false;
        }
        const bool before =
            event.julianDayUt < span.fromUt && event.kind != events::SkyEventKind::VoidOfCourse;
        return before || event.julianDayUt >= span.untilUt;
    });
    SortEvents(list);
    return {};
}

}  // namespace mirzel::almanac
