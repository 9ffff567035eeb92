#include "almanac/collector.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>

#include "almanac/events_file.h"
#include "events/new_moon.h"
#include "units/units.h"

namespace mirzel::almanac {

namespace {

constexpr double RoundingSlackDays = 0.5 / SecondsPerDay;

events::EventsOutcome Stopped(double julianDayUt) {
    return {false, julianDayUt};
}

// Three decimals, as every fraction and day count of the file.
std::string Decimals3(double value) {
    std::array<char, 32> text{};
    const auto end =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, 3)
            .ptr;
    return std::string(text.data(), end);
}

}  // namespace

events::EventsOutcome TableSpan(const std::vector<TableDay>& days, events::EventSpan& span) {
    const events::NewMoon first = events::NearestNewMoon(days.front().julianDayUt);
    if (!first.found) {
        return Stopped(first.julianDayUt);
    }
    span.fromUt = std::min(first.julianDayUt, days.front().julianDayUt);
    const auto lastMonth = std::find_if(days.rbegin(), days.rend(),
                                        [](const TableDay& day) { return day.day == 1; });
    const double lastStart = lastMonth == days.rend() ? days.front().julianDayUt
                                                      : lastMonth->julianDayUt;
    const events::NewMoon began = events::NearestNewMoon(lastStart);
    if (!began.found) {
        return Stopped(began.julianDayUt);
    }
    const events::NewMoon end = events::NextNewMoon(began.julianDayUt);
    if (!end.found) {
        return Stopped(end.julianDayUt);
    }
    span.untilUt = std::max(end.julianDayUt, days.back().julianDayUt);
    return {};
}

events::EventsOutcome AddNewMoonEvents(const events::EventSpan& span,
                                       std::vector<events::SkyEvent>& list) {
    events::NewMoon moon = events::NewMoonAtOrBefore(span.fromUt);
    if (moon.found && moon.julianDayUt < span.fromUt) {
        moon = events::NextNewMoon(moon.julianDayUt);
    }
    for (;;) {
        if (!moon.found) {
            return Stopped(moon.julianDayUt);
        }
        if (moon.julianDayUt >= span.untilUt) {
            return {};
        }
        list.push_back({events::SkyEventKind::NewMoon, moon.julianDayUt, {}});
        moon = events::NextNewMoon(moon.julianDayUt);
    }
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
        const double slackened = day.julianDayUt + RoundingSlackDays;
        const auto after = std::upper_bound(newMoons.begin(), newMoons.end(), slackened);
        double lastNewMoon = 0.0;
        if (after != newMoons.begin()) {
            lastNewMoon = *std::prev(after);
        } else {
            const events::NewMoon before = events::NewMoonAtOrBefore(slackened);
            if (!before.found) {
                return Stopped(before.julianDayUt);
            }
            lastNewMoon = before.julianDayUt;
        }
        const double age = std::max(0.0, day.julianDayUt - lastNewMoon);
        list.push_back({events::SkyEventKind::LunarDay,
                        day.julianDayUt,
                        {{"day", std::to_string(day.day)}, {"age_days", Decimals3(age)}}});
    }
    return {};
}

events::EventsOutcome CollectEvents(const events::EventSpan& span, events::VoidRule voidRule,
                                    const std::vector<TableDay>& days,
                                    std::vector<events::SkyEvent>& list) {
    static_cast<void>(voidRule);  // the void periods' producer takes it
    events::EventsOutcome outcome = AddNewMoonEvents(span, list);
    if (outcome.converged) {
        outcome = AddLunarDayEvents(days, list);
    }
    SortEvents(list);
    return outcome;
}

}  // namespace mirzel::almanac
