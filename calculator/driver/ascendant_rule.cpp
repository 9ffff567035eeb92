#include "driver/ascendant_rule.h"

#include <cmath>
#include <cstdlib>
#include <iterator>

#include "ephemeris/ascendant.h"
#include "ephemeris/time_arguments.h"
#include "sky/turn.h"
#include "units/units.h"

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

void SumMoonTerms(AscendantSearch& search, std::size_t until) {
    const std::size_t from = search.moonSeries.terms;
    SumMoonSeries(search.moonSeries, until);
    search.evaluations.moonTerms += search.moonSeries.terms - from;
}

// The series summed on to a stage's end, its sum kept for the anchor.
void SumToStage(AscendantSearch& search, std::size_t stage) {
    SumMoonTerms(search, MoonStages[stage].terms);
    search.stageSums[stage] = search.moonSeries.sum;
}

// The series summed to its end becomes the chart's Moon; staged, also the
// anchor of the next stages' bounds.
void FinishMoon(AscendantSearch& search) {
    if (search.summing == MoonSumming::Staged) {
        for (std::size_t stage = 0; stage < std::size(MoonStages); ++stage) {
            if (search.moonSeries.terms <= MoonStages[stage].terms) {
                SumToStage(search, stage);
            }
        }
    }
    SumMoonTerms(search, MoonTermCount);
    if (search.summing == MoonSumming::Staged) {
        MoonAnchor& anchor = search.anchor;
        anchor.known = true;
        anchor.t = search.chart.time.t;
        anchor.t2 = search.chart.time.t2;
        for (std::size_t stage = 0; stage < std::size(MoonStages); ++stage) {
            anchor.left[stage] = search.moonSeries.sum - search.stageSums[stage];
        }
    }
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

// What a bracket step can do to the rising distance, in arc seconds. The
// RAMC gains the step's clock seconds (AddRealDays(RiseStep) adds 7199)
// and the sidereal base's growth over them, which its rounding to whole
// seconds and the jump of t at 2000 change by under 2 s; the Ascendant moves
// by the rate's bounds times that (15" a second of time), give or take its
// truncation and the obliquity's change; the Moon gains from 0 (its slowest
// motion, 13.18 degrees a day less every term's fastest, stays above 10) up
// to its fastest, give or take the truncation.
constexpr double StepClockSeconds = RiseStep * SecondsPerDay;
constexpr double StepSiderealMost =
    StepClockSeconds * (1.0 + SiderealPerCentury / SecondsPerJulianCentury) + 2.0;
constexpr double StepSiderealLeast = StepClockSeconds - 1.0;
constexpr double ArcSecondsPerTimeSecond = 15.0;
constexpr double StepMargin = 4.0;  // truncations and the obliquity's drift
constexpr double StepLeastRadians = StepSiderealLeast * RadiansPerTimeSecond;
constexpr double StepMostRadians = StepSiderealMost * RadiansPerTimeSecond;
constexpr std::uint16_t MaxProvenSteps = 48;  // four days, where the Moon cannot rise

const sky::Turn StepLeastTurn{std::cos(StepLeastRadians), std::sin(StepLeastRadians)};
const sky::Turn StepMostTurn{std::cos(StepMostRadians), std::sin(StepMostRadians)};

constexpr double MoonStepMost =
    (MoonMeanLongitude.perCentury * 3600.0 + MoonTermsLeftRate(0).perT) * RiseStep /
        DaysPerJulianCentury +
    StepMargin;

// How many bracket steps from current surely leave the rising distance on
// the side it is on (risen: at or past 180 degrees, waiting for the set;
// else at most 180 degrees and above 0): the Ascendant gains at most
// `fastest` times a step's RAMC on the Moon, and at least the Moon's
// fastest step, so the distance only shrinks (not risen) or grows (risen)
// and not by more than that. Only for the staged search outside the polar
// circles; 0 elsewhere.
std::uint16_t ProvenSteps(const AscendantSearch& search, bool risen) {
    if (search.summing != MoonSumming::Staged) {
        return 0;
    }
    const AscendantRates rates = AscendantRateBounds(search.chart.time);
    if (!rates.known) {
        return 0;
    }
    const double ascendantLeast =
        rates.slowest * StepSiderealLeast * ArcSecondsPerTimeSecond - StepMargin;
    if (!(ascendantLeast > MoonStepMost)) {
        return 0;
    }
    const std::int32_t angle = search.risingDistance.angle;
    const double away = risen ? FullCircle - angle : angle;  // the Moon from the Ascendant
    const double bound = search.distanceBound + StepMargin;
    if (!(away - bound > 0.0 && away + bound < HalfCircle)) {
        return 0;
    }
    // Not risen: the distance falls by less than a step's most and must stay
    // above 0. Risen: it grows by as much and must stay below 180 degrees.
    const double room = (risen ? HalfCircle - (away + bound) : away - bound) - 1.0;
    // Step i spans RAMC from ramc + (i - 1) least to ramc + i most: the
    // sines of both ends turned on by rotation, and the range of sin RAMC
    // between them (an end's sine, or 1 or -1 where the cosine changes sign).
    const double ramc = search.chart.time.ramc;
    sky::Turn early{std::cos(ramc), std::sin(ramc)};
    sky::Turn late = early;
    double used = 0.0;
    std::uint16_t steps = 0;
    while (steps < MaxProvenSteps) {
        const sky::Turn from = early;
        early = sky::Times(early, StepLeastTurn);
        late = sky::Times(late, StepMostTurn);
        double low = std::fmin(from.s, late.s);
        double high = std::fmax(from.s, late.s);
        if (from.c > 0.0 && late.c <= 0.0) {
            high = 1.0;  // past 90 degrees
        } else if (from.c < 0.0 && late.c >= 0.0) {
            low = -1.0;  // past 270 degrees
        }
        const double fastest =
            FastestAscendantRate(rates, std::fmax(low - 1e-9, -1.0), std::fmin(high + 1e-9, 1.0));
        used += fastest * StepSiderealMost * ArcSecondsPerTimeSecond + 2.0 * StepMargin;
        if (!(used < room)) {
            break;
        }
        ++steps;
    }
    return steps;
}

bool SameClockTime(const Moment& a, const Moment& b) {
    return a.dayNumber == b.dayNumber && a.seconds == b.seconds;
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

bool Measure(AscendantSearch& search) {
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
                SumToStage(search, stage);
                // Near the last whole sum, what this stage leaves out is
                // known closer from there than from its coefficients.
                MoonSeries estimate = search.moonSeries;
                std::int32_t bound = MoonStages[stage].bound;
                if (search.anchor.known) {
                    const std::int32_t anchored = AnchoredBound(search.anchor, MoonStages[stage],
                                                                chart.time.t, chart.time.t2, bound);
                    if (anchored < bound) {
                        bound = anchored;
                        estimate.sum += search.anchor.left[stage];
                    }
                }
                const ArcPosition distance =
                    ArcDiff(BodyArc({MoonSeriesLongitude(estimate), MoonDailyMotion}), ascendant);
                if (SideSettled(distance, bound)) {
                    ++search.evaluations.settledBy[stage];
                    search.moonPending = true;
                    search.moon = ArcPosition{};
                    search.risingDistance = distance;
                    search.distanceBound = bound;
                    return true;
                }
            }
            FinishMoon(search);
            ++search.evaluations.settledBy[MoonStageCount - 1];
        }
    }
    search.moon = chart.slots[SlotMoon - 1];
    search.risingDistance = ArcDiff(search.moon, ascendant);
    search.distanceBound = 0;
    return (search.moon.flags & AngleValid) != 0;
}

void CompleteMoon(AscendantSearch& search) {
    if (!search.moonPending) {
        return;
    }
    FinishMoon(search);
    search.moon = search.chart.slots[SlotMoon - 1];
    search.risingDistance = ArcDiff(search.moon, search.chart.slots[SlotAscendant - 1]);
    search.distanceBound = 0;
}

void MeasureElongation(AscendantSearch& search) {
    search.elongation = ArcDiff(search.moon, Take(search.chart, SlotSun, search.evaluations));
}

bool BracketMoonrise(AscendantSearch& search) {
    if (!Measure(search)) {
        return false;
    }
    // Steps that ProvenSteps shows to keep the distance on its side are
    // taken without measuring: the bracket ends on the same step.
    std::uint16_t proven = ProvenSteps(search, true);
    std::uint16_t steps = 0;
    while (search.risingDistance.angle >= HalfCircle) {  // the Moon is up: wait for it to set
        if (steps++ == search.caps.riseSteps) {
            search.capReached = true;
            return false;
        }
        search.current.AddRealDays(RiseStep);
        if (proven > 0) {
            --proven;
            continue;
        }
        if (!Measure(search)) {
            return false;
        }
        proven = ProvenSteps(search, true);
    }
    proven = ProvenSteps(search, false);
    steps = 0;
    for (;;) {
        if (steps++ == search.caps.riseSteps) {
            search.capReached = true;
            return false;
        }
        search.before = search.current;
        search.current.AddRealDays(RiseStep);
        search.after = search.current;
        if (proven > 0) {
            --proven;
            continue;
        }
        if (!Measure(search)) {
            return false;
        }
        if (search.risingDistance.angle > HalfCircle) {
            return true;
        }
        proven = ProvenSteps(search, false);
    }
}

bool BisectMoonrise(AscendantSearch& search) {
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

bool FindAscendantLunarDays(const RunParameters& parameters, AscendantSearch& search,
                            DayLines& lines) {
    search.current = lines.birth;
    search.chart.Init();
    search.anchor = MoonAnchor{};
    search.capReached = false;
    const auto writeDay = [&](std::uint16_t lunarDay) {
        WriteDay(lines, search.current, search.moon, lunarDay);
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

}  // namespace mirzel
