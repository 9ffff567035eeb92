#include "driver/lunar_days.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "driver/events_output.h"
#include "driver/result_file.h"
#include "ephemeris/time_arguments.h"
#include "events/moonrise.h"
#include "events/new_moon.h"
#include "sky/sky_positions.h"

namespace mirzel {

namespace {

// Chart::Position, counting the positions that had to be computed.
ArcPosition Take(Chart& chart, std::uint8_t slot, ChartEvaluations& evaluations) {
    const bool cached = (chart.slots[slot - 1].flags & AngleValid) != 0;
    const ArcPosition position = chart.Position(slot);
    if (!cached && (position.flags & AngleValid) != 0) {
        switch (slot) {
        case SlotSun:
            ++evaluations.sun;
            break;
        case SlotMoon:
            ++evaluations.moon;
            evaluations.moonTerms += MoonTermCount;
            break;
        default:
            ++evaluations.ascendant;
            break;
        }
    }
    return position;
}

void SumMoonTerms(LunarDaySearch& search, std::size_t until) {
    const std::size_t from = search.moonSeries.terms;
    SumMoonSeries(search.moonSeries, until);
    search.evaluations.moonTerms += search.moonSeries.terms - from;
}

// The series summed to its end becomes the chart's Moon.
void FinishMoon(LunarDaySearch& search) {
    SumMoonTerms(search, MoonTermCount);
    search.chart.SetBody(SlotMoon, {MoonSeriesLongitude(search.moonSeries), MoonDailyMotion});
    ++search.evaluations.moon;
    search.moonPending = false;
}

// Whatever the terms left out add, within `bound` either way, the rising
// distance stays on its side of every threshold a step tests: in
// [60", 180 degrees) or in (180 degrees, 360 degrees).
bool SideSettled(const ArcPosition& distance, std::int32_t bound) {
    if ((distance.flags & AngleValid) == 0) {
        return false;
    }
    const std::int32_t low = distance.angle - bound;
    const std::int32_t high = distance.angle + bound;
    return (low >= RiseTolerance && high < HalfCircle) || (low > HalfCircle && high < FullCircle);
}

bool SameClockTime(const Moment& a, const Moment& b) {
    return a.dayNumber == b.dayNumber && a.seconds == b.seconds;
}

// EpochDays counts from 0h UT of 31 December 1899, day number 2415020.
constexpr double EpochJulianDay = 2415019.5;
constexpr std::int32_t EpochDayNumber = 2415020;
constexpr std::int64_t DaySeconds = 86400;

// A line of the table, as the Ascendant rule writes it: the progression
// from the line's start, the run ending where it has no shown date.
void WriteDay(const RunParameters& parameters, LunarDaySearch& search, std::uint16_t lunarDay,
              const std::function<void(const LunarDayStart&)>& onDay) {
    const Moment progression = ProgressedMoment(search.birth, search.current);
    // Near the poles a lunar day can last a month, so the progression
    // date runs on by decades a line: past the years the date field
    // holds it has no date to show, and the run ends there as for a day
    // outside the calendar's window.
    if (parameters.progressions && progression.hasDate && !HasShownYear(progression.dayNumber)) {
        FatalError("Bad JDay");
    }
    ++search.dayCount;
    onDay(LunarDayStart{search.current, progression, search.moon, lunarDay, search.dayCount});
}

// The Moon's apparent longitude (radians) in whole arc seconds, with the
// daily motion the Ascendant rule's Moon carries.
ArcPosition MoonArc(double longitude) {
    auto seconds = static_cast<std::int32_t>(std::floor(longitude / sky::Pi * HalfCircle));
    seconds = std::clamp(seconds, 0, FullCircle - 1);
    ArcPosition arc;
    arc.Set(seconds, static_cast<std::int32_t>(MoonDailyMotion * 3600.0));
    return arc;
}

// A line of the sky rule at a Julian day UT; the calendar's window of dates
// ends the run as it does the Ascendant rule's.
void WriteSkyDay(const RunParameters& parameters, LunarDaySearch& search, double julianDayUt,
                 double moonLongitude, std::uint16_t lunarDay,
                 const std::function<void(const LunarDayStart&)>& onDay) {
    search.current = LocalMoment(search.birth, julianDayUt);
    static_cast<void>(search.current.EpochDays());
    search.moon = MoonArc(moonLongitude);
    WriteDay(parameters, search, lunarDay, onDay);
}

double PlaceRadians(std::int32_t arcSeconds) {
    return static_cast<double>(arcSeconds) / HalfCircle * sky::Pi;
}

// The sky rule's months: see lunar_days.h.
bool FindSkyLunarDays(const RunParameters& parameters, LunarDaySearch& search,
                      const std::function<void(const LunarDayStart&)>& onDay) {
    if (search.birth.Level() < 4) {
        return false;  // as the Ascendant rule, which measures nothing without them
    }
    const events::Observer observer = events::ObserverAt(
        PlaceRadians(search.birth.place.latitude), PlaceRadians(search.birth.place.longitude));
    const auto stop = [&](double julianDayUt) {
        search.current = LocalMoment(search.birth, julianDayUt);
        search.capReached = true;
        return false;
    };
    const double birthUt = JulianDayUt(search.birth);
    events::NewMoon newMoon = events::NewMoonAtOrBefore(birthUt);
    for (std::uint16_t month = 1; month <= parameters.monthCount; ++month) {
        if (!newMoon.found) {
            return stop(newMoon.julianDayUt);
        }
        const events::NewMoon next = events::NextNewMoon(newMoon.julianDayUt);
        if (!next.found) {
            return stop(next.julianDayUt);
        }
        const double newMoonTt = sky::TerrestrialTime(newMoon.julianDayUt);
        ++search.evaluations.preciseMoons;
        WriteSkyDay(parameters, search, newMoon.julianDayUt, sky::ApparentMoon(newMoonTt).longitude,
                    1, onDay);
        double from = newMoon.julianDayUt;
        for (std::uint16_t lunarDay = 2; lunarDay <= LastLunarDay; ++lunarDay) {
            const events::Moonrise rise =
                events::NextMoonrise(search.moonTrack, observer, from, next.julianDayUt);
            if (rise.outcome == events::RiseOutcome::NotBefore) {
                break;
            }
            if (rise.outcome == events::RiseOutcome::CapReached) {
                return stop(rise.julianDayUt);
            }
            WriteSkyDay(parameters, search, rise.julianDayUt, rise.longitude, lunarDay, onDay);
            from = rise.afterUt;
        }
        newMoon = next;
    }
    return true;
}

std::string TwoDigits(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

// "12.03.1975 14:30:00": the local date and time of day.
std::string ClockText(const Moment& m) {
    const CivilDate date = m.GetDate();
    const TimeParts time = m.GetTime();
    return std::to_string(date.day) + "." + TwoDigits(date.month) + "." +
           std::to_string(date.year) + " " + TwoDigits(time.hour) + ":" + TwoDigits(time.minute) +
           ":" + TwoDigits(time.second);
}

}  // namespace

bool FindNewMoon(Moment& moment, bool firstMonth, ChartEvaluations& evaluations,
                 std::uint16_t maxSteps) {
    Chart chart;
    chart.Init();
    bool firstMonthWay = firstMonth;
    for (std::uint16_t step = 0;; ++step) {
        if (step == maxSteps) {
            return false;
        }
        chart.SetMoment(moment);
        const ArcPosition moon = Take(chart, SlotMoon, evaluations);
        const ArcPosition sun = Take(chart, SlotSun, evaluations);
        const ArcPosition elongation = ArcDiff(moon, sun);
        if ((elongation.flags & AngleValid) == 0) {
            return true;
        }
        double correction = 0.0;
        if (firstMonthWay) {
            // Backwards to the new moon that began this month; one just
            // behind (under 1 degree) counts as the end of the month before.
            std::int32_t behind = elongation.angle;
            if (behind < FirstMonthMargin) {
                behind += FullCircle;
            }
            correction = -static_cast<double>(behind);
        } else if (ArcCompare(elongation, HalfCircleArc) == ArcOrder::Greater) {
            correction = static_cast<double>(FullCircle - elongation.angle);
        } else {
            correction = -static_cast<double>(elongation.angle);
        }
        moment.AddRealDays(static_cast<double>(static_cast<long double>(correction) / SynodicRate));
        firstMonthWay = false;
        if (std::fabs(correction) < NewMoonTolerance) {
            break;
        }
    }
    moment.timePrecision = 2;
    return true;
}

bool Measure(LunarDaySearch& search) {
    search.current.CopySeconds();  // the sidereal time reads secondsCopy
    Chart& chart = search.chart;
    chart.SetMoment(search.current);
    const ArcPosition ascendant = Take(chart, SlotAscendant, search.evaluations);
    search.moonPending = false;
    if ((chart.slots[SlotMoon - 1].flags & AngleValid) == 0) {
        PrepareTime(chart);
        if (chart.time.level != 0) {
            search.moonSeries = StartMoonSeries(chart.time);
            const std::size_t stages =
                search.summing == MoonSumming::Staged ? std::size(MoonStages) : 0;
            for (std::size_t stage = 0; stage < stages; ++stage) {
                SumMoonTerms(search, MoonStages[stage].terms);
                const ArcPosition distance = ArcDiff(
                    BodyArc({MoonSeriesLongitude(search.moonSeries), MoonDailyMotion}), ascendant);
                if (SideSettled(distance, MoonStages[stage].bound)) {
                    ++search.evaluations.settledBy[stage];
                    search.moonPending = true;
                    search.moon = ArcPosition{};
                    search.risingDistance = distance;
                    return true;
                }
            }
            FinishMoon(search);
            ++search.evaluations.settledBy[MoonStageCount - 1];
        }
    }
    search.moon = chart.slots[SlotMoon - 1];
    search.risingDistance = ArcDiff(search.moon, ascendant);
    return (search.moon.flags & AngleValid) != 0;
}

void CompleteMoon(LunarDaySearch& search) {
    if (!search.moonPending) {
        return;
    }
    FinishMoon(search);
    search.moon = search.chart.slots[SlotMoon - 1];
    search.risingDistance = ArcDiff(search.moon, search.chart.slots[SlotAscendant - 1]);
}

void MeasureElongation(LunarDaySearch& search) {
    search.elongation = ArcDiff(search.moon, Take(search.chart, SlotSun, search.evaluations));
}

bool BracketMoonrise(LunarDaySearch& search) {
    if (!Measure(search)) {
        return false;
    }
    std::uint16_t steps = 0;
    while (search.risingDistance.angle >= HalfCircle) {  // the Moon is up: wait for it to set
        if (steps++ == search.caps.riseSteps) {
            search.capReached = true;
            return false;
        }
        search.current.AddRealDays(RiseStep);
        if (!Measure(search)) {
            return false;
        }
    }
    steps = 0;
    do {
        if (steps++ == search.caps.riseSteps) {
            search.capReached = true;
            return false;
        }
        search.before = search.current;
        search.current.AddRealDays(RiseStep);
        search.after = search.current;
        if (!Measure(search)) {
            return false;
        }
    } while (search.risingDistance.angle <= HalfCircle);
    return true;
}

bool BisectMoonrise(LunarDaySearch& search) {
    for (std::uint16_t halving = 0;; ++halving) {
        if (halving == search.caps.halvings) {
            search.capReached = true;
            return false;
        }
        search.current = MidMoment(search.before, search.after);
        if (!Measure(search)) {
            return false;
        }
        // Where the Ascendant sweeps more than 60" a second (near the polar
        // circles) and the interval spans midnight, neither end test can
        // hold once the midpoint stops moving.
        const bool stuck = SameClockTime(search.current, search.before);
        if (search.risingDistance.angle > HalfCircle) {
            search.after = search.current;
        } else {
            search.before = search.current;
        }
        if (search.risingDistance.angle < RiseTolerance ||
            std::abs(search.before.seconds - search.after.seconds) <= RiseTimeTolerance || stuck) {
            CompleteMoon(search);  // the moonrise is written
            return true;
        }
    }
}

Moment LocalMoment(const Moment& clock, double julianDayUt) {
    Moment m = clock;
    const auto universal =
        static_cast<std::int64_t>(std::llround((julianDayUt - EpochJulianDay) * 86400.0));
    const std::int64_t local = universal + 3600 * clock.zone + 60 * clock.zoneMinutes;
    std::int64_t days = local / DaySeconds;
    std::int64_t rest = local % DaySeconds;
    if (rest < 0) {
        rest += DaySeconds;
        --days;
    }
    m.hasDate = true;
    m.dayNumber = static_cast<std::int32_t>(EpochDayNumber + days);
    m.seconds = static_cast<std::int32_t>(rest);
    m.timePrecision = 2;
    m.CopySeconds();
    return m;
}

double JulianDayUt(const Moment& moment) {
    return moment.EpochDays() + EpochJulianDay;
}

bool FindLunarDays(const RunParameters& parameters, LunarDaySearch& search,
                   const std::function<void(const LunarDayStart&)>& onDay) {
    search.birth = parameters.subject.birth;
    search.current = search.birth;
    search.chart.Init();
    search.dayCount = 0;
    search.capReached = false;
    if (parameters.rule == DayRule::Sky) {
        const bool finished = FindSkyLunarDays(parameters, search, onDay);
        search.evaluations.preciseMoons += search.moonTrack.preciseMoons;
        search.evaluations.interpolatedMoons += search.moonTrack.interpolations;
        search.moonTrack.preciseMoons = 0;
        search.moonTrack.interpolations = 0;
        return finished;
    }

    const auto writeDay = [&](std::uint16_t lunarDay) {
        WriteDay(parameters, search, lunarDay, onDay);
    };

    for (std::uint16_t month = 1; month <= parameters.monthCount; ++month) {
        if (!FindNewMoon(search.current, month == 1, search.evaluations,
                         search.caps.newMoonSteps)) {
            search.capReached = true;
            return false;
        }
        if (!Measure(search)) {
            return false;
        }
        CompleteMoon(search);  // the new moon is written
        MeasureElongation(search);
        search.previousElongation = search.elongation;
        writeDay(1);
        for (std::uint16_t lunarDay = 2; lunarDay <= LastLunarDay; ++lunarDay) {
            search.previousElongation = search.elongation;
            if (!BracketMoonrise(search) || !BisectMoonrise(search)) {
                return false;
            }
            MeasureElongation(search);
            // The elongation wrapped past 0: a new moon came before this
            // moonrise, which belongs to the next month.
            if (lunarDay > MonthEndDay &&
                std::abs(search.elongation.angle - search.previousElongation.angle) > HalfCircle) {
                break;
            }
            writeDay(lunarDay);
            search.current.AddRealDays(RiseAdvance);
        }
    }
    return true;
}

ChartEvaluations RunLunarDays(const RunParameters& parameters,
                              void (*showProgress)(std::string_view), MoonSumming summing,
                              const SearchCaps& caps) {
    LunarDaySearch search;
    search.summing = summing;
    search.caps = caps;
    ResultFile file;
    bool progressShown = false;
    const auto failOn = [&](const ResultFileStatus& status) {
        if (status.Ok()) {
            return;
        }
        CloseResultFile(file);
        FailRun((progressShown ? "\r\n" : "") +
                ResultFileMessage(parameters.resultFileName, status));
    };

    EventsOutput eventsOutput;
    const auto failOnEvents = [&](const ResultFileStatus& status) {
        if (!status.Ok()) {
            DropEventsFile(eventsOutput);
            CloseResultFile(file);
            FailRun((progressShown ? "\r\n" : "") +
                    ResultFileMessage(parameters.eventsFileName, status));
        }
    };

    failOn(OpenResultFile(parameters, file));
    failOnEvents(OpenEventsFile(parameters, eventsOutput));
    const bool finished = FindLunarDays(parameters, search, [&](const LunarDayStart& day) {
        failOn(WriteResultLine(file, day.start, day.progression, day.moon, day.lunarDay));
        NoteTableDay(eventsOutput, day.start, day.lunarDay);
        std::array<char, 32> progress{};
        const std::string_view prefix = "\rDay ";
        const std::string_view blanks = "           ";  // 11: wipes a longer earlier text
        char* end = std::copy(prefix.begin(), prefix.end(), progress.data());
        end = std::to_chars(end, progress.data() + progress.size(), day.dayCount).ptr;
        end = std::copy(blanks.begin(), blanks.end(), end);
        showProgress(
            std::string_view(progress.data(), static_cast<std::size_t>(end - progress.data())));
        progressShown = true;
    });
    failOn(CloseResultFile(file));
    const auto notConverged = [&](const Moment& near) {
        DropEventsFile(eventsOutput);
        FailRun((progressShown ? "\r\n" : "") + std::string("Search did not converge near ") +
                ClockText(near));
    };
    if (search.capReached) {
        notConverged(search.current);
    }
    if (finished) {
        // A producer's search that reached its cap ends the run as the
        // table's own does, at the local time it got to.
        const EventsEnd events = FinishEventsFile(parameters, eventsOutput);
        if (!events.outcome.converged) {
            notConverged(LocalMoment(parameters.subject.birth, events.outcome.stoppedUt));
        }
        failOnEvents(events.file);
    }
    DropEventsFile(eventsOutput);
    if (finished) {
        showProgress("\r\nAll done OK\r\n");
    }
    search.evaluations.lines = search.dayCount;
    return search.evaluations;
}

}  // namespace mirzel
