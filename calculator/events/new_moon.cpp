#include "events/new_moon.h"

#include "sky/sky_positions.h"

namespace mirzel::events {

double ApparentElongation(double julianDayTt) {
    return ElongationFrom(0.0, julianDayTt);
}

NewMoon NearestNewMoon(double guessUt, const SearchCaps& caps, MoonTheory moon) {
    const ElongationEvent event = SearchElongation(0.0, guessUt, caps, moon);
    return {event.julianDayUt, event.outcome == SearchOutcome::Found};
}

NewMoon NewMoonAtOrBefore(double julianDayUt, MoonTheory moon) {
    const double behind =
        sky::NormalizeRadians(ElongationFrom(0.0, sky::TerrestrialTime(julianDayUt), moon));
    NewMoon newMoon = NearestNewMoon(julianDayUt - behind / MeanElongationRate, {}, moon);
    // The first guess errs by up to about 14 hours either way: a new moon
    // just behind the moment can be guessed just ahead of it.
    if (newMoon.found && newMoon.julianDayUt > julianDayUt) {
        newMoon = NearestNewMoon(newMoon.julianDayUt - SynodicMonthDays, {}, moon);
    }
    return newMoon;
}

NewMoon NextNewMoon(double newMoonUt, MoonTheory moon) {
    return NearestNewMoon(newMoonUt + SynodicMonthDays, {}, moon);
}

}  // namespace mirzel::events
