// The rises, sets, twilight and apsides of many varied spans, each instant
// to a microsecond, for compare-month-events.sh to set two builds side by
// side. Spans: latitudes from 66 S to 66 N, longitudes round the globe,
// years 1900 to 2100, 2 to 13 months long, each drawn from a fixed seed.
// With "syzygies" after the count: the phases and the eclipses instead, over
// 120-month spans from 1600 to 2400, every tenth from 3000 BC to 5000 AD.
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string_view>
#include <vector>

#include "events/apsides.h"
#include "events/eclipse_events.h"
#include "events/moon_phases.h"
#include "events/rise_set_events.h"
#include "events/sun_events.h"

int main(int argc, char** argv) {
    using namespace mirzel::events;
    const int count = argc > 1 ? std::atoi(argv[1]) : 300;
    const bool syzygies = argc > 2 && std::string_view(argv[2]) == "syzygies";
    std::mt19937_64 random(20270103);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    constexpr double Radians = 3.14159265358979323846 / 180.0;
    for (int i = 0; i < count; ++i) {
        EventSpan span;
        span.latitude = (-66.0 + 132.0 * unit(random)) * Radians;
        span.longitude = (-180.0 + 360.0 * unit(random)) * Radians;
        span.fromUt = 2415020.5 + 73000.0 * unit(random);
        span.untilUt = span.fromUt + 29.53 * (2.0 + 11.0 * unit(random));
        span.zoneMinutes = static_cast<int>(span.longitude / Radians / 15.0) * 60;
        std::vector<SkyEvent> found;
        bool converged = false;
        if (syzygies) {
            const bool far = i % 10 == 9;
            span.fromUt = far ? 625673.5 + 2922000.0 * unit(random)   // 3000 BC to 5000 AD
                              : 2305447.5 + 292194.0 * unit(random);  // 1600 to 2400
            span.untilUt = span.fromUt + 120.0 * 29.530589;
            converged = AddMoonPhaseEvents(span, found).converged &&
                        AddEclipseEvents(span, found).converged;
        } else {
            converged = AddMoonRiseSetEvents(span, found).converged &&
                        AddSunEvents(span, found).converged &&
                        AddApsisEvents(span, found).converged;
        }
        std::printf("span %d %d\n", i, converged ? 1 : 0);
        for (const SkyEvent& e : found) {
            std::printf("%d %.9f\n", static_cast<int>(e.kind), e.julianDayUt);
        }
    }
}
