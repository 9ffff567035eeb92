#include "events/new_moon.h"

#include "sky/sky_positions.h"

namespace mirzel::events {

double ApparentElongation(double julianDayTt) {
    return ElongationFrom(0.0, julianDayTt);
}

NewMoon NearestNewMoon(double guessUt, const SearchCaps& caps) {
    const ElongationEvent event = SearchElongation(0.0, guessUt, caps);
    return {event.julianDayUt, event.outcome == SearchOutcome::Found};
}

NewMoon NewMoonAtOrBefore(double julianDayUt) {
    const double behind =
        sky::NormalizeRadians(ApparentElongation(sky::TerrestrialTime(julianDayUt)));
    NewMoon newMoon = NearestNewMoon(julianDayUt - behind / MeanElongationRate);
    // The first guess errs by up to about 14 hours either way: a new moon
    // just behind the moment can be guessed just ahead of it.
    if (newMoon.found && newMoon.julianDayUt > julianDayUt) {
        newMoon = NearestNewMoon(newMoon.julianDayUt - SynodicMonthDays);
    }
    return newMoon;
}

NewMoon NextNewMoon(double newMoonUt) {
    return NearestNewMoon(newMoonUt + SynodicMonthDays);
}

}  // namespace mirzel::events
