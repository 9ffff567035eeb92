// The largest error of a Moon track's polynomial against the precise
// places, for choosing its node step and span: right ascension (on the
// sky, times cos declination), declination and ecliptic longitude in
// arcseconds, the distance in km, over 1900-2100 and over a few far
// centuries. Instants drawn from a fixed seed.
// Usage: moon-track-error NODE_DAYS SPAN [SAMPLES]   (SPAN 8 or 12)
// Built against a configured tree's calculator libraries, as
// compare-month-events.sh builds its dump:
//   c++ -std=c++20 -O2 -Icalculator tools/moon-track-error.cpp
//       build/calculator/libmirzel_events.a build/calculator/libmirzel_sky.a
//       build/calculator/libmirzel_base.a
//       build/calculator/platform/libmirzel_platform.a -o moon-track-error
// The events' track: 1.25 12; the sky rule's: 0.75 8.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "events/moon_track.h"

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double ArcSeconds = 180.0 / Pi * 3600.0;

struct Worst {
    double sky = 0.0;  // arcseconds, the largest of the three angles
    double distanceKm = 0.0;
};

Worst Measure(double nodeDays, std::size_t span, double fromUt, double days, int samples,
              std::mt19937_64& random) {
    using namespace mirzel::events;
    MoonTrack track;
    track.nodeDays = nodeDays;
    track.span = span;
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    Worst worst;
    for (int i = 0; i < samples; ++i) {
        const double ut = fromUt + days * unit(random);
        const MoonPlace a = InterpolatedMoon(track, ut);
        const MoonPlace b = PreciseMoon(ut);
        const double ra = std::remainder(a.rightAscension - b.rightAscension, 2.0 * Pi);
        const double lon = std::remainder(a.longitude - b.longitude, 2.0 * Pi);
        worst.sky = std::max({worst.sky, std::fabs(ra * std::cos(b.declination)) * ArcSeconds,
                              std::fabs(a.declination - b.declination) * ArcSeconds,
                              std::fabs(lon) * ArcSeconds});
        worst.distanceKm = std::max(worst.distanceKm, std::fabs(a.distanceKm - b.distanceKm));
    }
    return worst;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: moon-track-error NODE_DAYS SPAN [SAMPLES]\n");
        return 2;
    }
    const double nodeDays = std::atof(argv[1]);
    const auto span = static_cast<std::size_t>(std::atoi(argv[2]));
    const int samples = argc > 3 ? std::atoi(argv[3]) : 100000;
    std::mt19937_64 random(20270103);
    struct Range {
        const char* name;
        double fromUt;
        double days;
        int samples;
    };
    const Range ranges[] = {
        {"1900-2100", 2415020.5, 73049.0, samples},
        {"-2000..-1990", 990557.5, 3652.0, samples / 10},
        {"1000-1010", 2086307.5, 3652.0, samples / 10},
        {"3000-3010", 2816787.5, 3652.0, samples / 10},
        {"5000-5010", 3547267.5, 3652.0, samples / 10},
    };
    for (const Range& r : ranges) {
        const Worst w = Measure(nodeDays, span, r.fromUt, r.days, r.samples, random);
        std::printf("%-14s nodes %.3f d, %zu: %.4f\" %.4f km\n", r.name, nodeDays, span, w.sky,
                    w.distanceKm);
    }
}
