/* The Swiss Ephemeris' side of month_events_reference.py: phases and
 * apsides in TT from its Moshier ephemeris (no data files), compiled and run
 * by that script (libswe-dev).
 *   swe_phase <0..3> <JD TT>: apparent geocentric elongation k * 90 degrees
 *   swe_perigee|swe_apogee <JD TT> <km>: extremes of the true geometric
 *   geocentric distance (SEFLG_TRUEPOS), roots of its rate.
 * Seeded (a fixed linear congruential sequence): the same lines every time. */
#include <math.h>
#include <stdio.h>
#include <swephexp.h>

static unsigned long long seed = 29;

static double uniform(double a, double b) {
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    return a + (b - a) * (double)(seed >> 11) / 9007199254740992.0;
}

static double elongation(double tt, double target) {
    double moon[6], sun[6];
    char err[256];
    swe_calc(tt, SE_MOON, SEFLG_MOSEPH, moon, err);
    swe_calc(tt, SE_SUN, SEFLG_MOSEPH, sun, err);
    return swe_degnorm(moon[0] - sun[0] - target + 180.0) - 180.0;
}

static void distance(double tt, double *km, double *rate) {
    double x[6];
    char err[256];
    swe_calc(tt, SE_MOON, SEFLG_MOSEPH | SEFLG_TRUEPOS | SEFLG_SPEED, x, err);
    *km = x[2] * 149597870.7;
    *rate = x[5];
}

int main(void) {
    const double start = 2415020.5, end = 2488434.5; /* 1900 to 2100 */
    for (int i = 0; i < 240; ++i) {
        const double guess = uniform(start, end);
        const int k = (int)uniform(0.0, 4.0);
        /* the first crossing after the guess, half-day steps, then halving */
        double a = guess, fa = elongation(a, 90.0 * k);
        for (;;) {
            const double b = a + 0.5, fb = elongation(b, 90.0 * k);
            if (fa < 0 && fb >= 0 && fb - fa < 90.0) {
                double lo = a, hi = b;
                while (hi - lo > 1e-4 / 86400) {
                    const double m = 0.5 * (lo + hi);
                    if (elongation(m, 90.0 * k) < 0) lo = m; else hi = m;
                }
                printf("swe_phase %d %.8f\n", k, 0.5 * (lo + hi));
                break;
            }
            a = b;
            fa = fb;
        }
    }
    for (int i = 0; i < 60; ++i) {
        double t = uniform(start, end), km, r0, r1;
        distance(t, &km, &r0);
        for (;; t += 1.0 / 24) {
            distance(t + 1.0 / 24, &km, &r1);
            if ((r0 < 0) != (r1 < 0)) break;
            r0 = r1;
        }
        const int perigee = r0 < 0;
        double lo = t, hi = t + 1.0 / 24;
        while (hi - lo > 0.1 / 86400) {
            const double m = 0.5 * (lo + hi);
            double d, r;
            distance(m, &d, &r);
            if ((r < 0) == (r0 < 0)) lo = m; else hi = m;
        }
        distance(0.5 * (lo + hi), &km, &r1);
        printf("swe_%s %.8f %.3f\n", perigee ? "perigee" : "apogee", 0.5 * (lo + hi), km);
    }
    swe_close();
    return 0;
}
