/* The oracle of the eclipse tests: Swiss Ephemeris (Debian's libswe-dev) in
 * its Moshier mode, no data files. Built and run by eclipse_reference.py,
 * never by the project's build.
 *
 * Lunar and global solar eclipses 1900-2100, every one the library lists,
 * with their instants in TT (UT + the library's own Delta-T), so that the
 * two programs' Delta-T models do not enter; local solar eclipses
 * 1950-2050 at five places, in UT, computed with our Delta-T (read from the
 * file named by the argument: Julian day and seconds, one day a line), each
 * with the library's own Delta-T beside it.
 *
 * The library's eclipse searches stop a few seconds from their instants (its
 * greatest lunar eclipse lies up to 8 s from the least distance of its own
 * Moon from its own shadow axis). So beside its instants each line carries
 * them refined on its own positions (swe_calc_ut: apparent, geocentric or
 * topocentric, equatorial of date): the least distance, and the contacts
 * where the distance meets the same circles as ours (Danjon's shadow, the
 * radii of eclipse_geometry.h), closed in to a millisecond by halving.
 */
#include <math.h>
#include <stdio.h>
#include <stdlib.h>

#include <swephexp.h>

#define AU_KM 149597870.700
#define EARTH_KM 6378.14
#define MOON_KM (0.2725076 * EARTH_KM)
#define SUN_KM 696000.0
#define MS (0.001 / 86400.0)

struct vec {
    double x, y, z;
};

static double dot(struct vec a, struct vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
static double norm(struct vec a) { return sqrt(dot(a, a)); }
static double angle(struct vec a, struct vec b) {
    struct vec c = {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    return atan2(norm(c), dot(a, b));
}

/* km, equatorial of date; topocentric once swe_set_topo has been called */
static struct vec body(double ut, int planet, int topocentric) {
    char err[AS_MAXCH];
    double x[6];
    if (swe_calc_ut(ut, planet, SEFLG_MOSEPH | SEFLG_EQUATORIAL | SEFLG_XYZ | (topocentric ? SEFLG_TOPOCTR : 0),
                    x, err) < 0) {
        fprintf(stderr, "%s\n", err);
        exit(1);
    }
    struct vec v = {x[0] * AU_KM, x[1] * AU_KM, x[2] * AU_KM};
    return v;
}

/* Lunar: the Moon's distance from the axis less a contact's circle. */
static int circle; /* 0: the axis itself, 1: P1/P4, 2: U1/U4, 3: U2/U3 */
static double lunar_f(double ut) {
    struct vec moon = body(ut, SE_MOON, 0), sun = body(ut, SE_SUN, 0);
    struct vec anti = {-sun.x, -sun.y, -sun.z};
    double m = angle(moon, anti), rm = norm(moon), rs = norm(sun);
    double pm = asin(EARTH_KM / rm), ps = asin(EARTH_KM / rs), ss = asin(SUN_KM / rs), sm = asin(MOON_KM / rm);
    switch (circle) {
        case 1: return m - (1.01 * pm + ps + ss + sm);
        case 2: return m - (1.01 * pm + ps - ss + sm);
        case 3: return m - (1.01 * pm + ps - ss - sm);
    }
    return m;
}

/* Lunar: the umbral and penumbral magnitudes by Danjon's rule. */
static void lunar_magnitudes(double ut, double* umbral, double* penumbral) {
    struct vec moon = body(ut, SE_MOON, 0), sun = body(ut, SE_SUN, 0);
    struct vec anti = {-sun.x, -sun.y, -sun.z};
    double m = angle(moon, anti), rm = norm(moon), rs = norm(sun);
    double pm = asin(EARTH_KM / rm), ps = asin(EARTH_KM / rs), ss = asin(SUN_KM / rs), sm = asin(MOON_KM / rm);
    *umbral = (1.01 * pm + ps - ss + sm - m) / (2.0 * sm);
    *penumbral = (1.01 * pm + ps + ss + sm - m) / (2.0 * sm);
}

/* Solar: the Earth's centre from the axis, km. */
static double solar_f(double ut) {
    struct vec moon = body(ut, SE_MOON, 0), sun = body(ut, SE_SUN, 0);
    struct vec u = {moon.x - sun.x, moon.y - sun.y, moon.z - sun.z};
    double d = norm(u);
    u.x /= d, u.y /= d, u.z /= d;
    double s = -dot(moon, u);
    struct vec foot = {moon.x + s * u.x, moon.y + s * u.y, moon.z + s * u.z};
    return norm(foot);
}

/* Local: the discs' separation less the sum of their semidiameters. */
static int local_contact;
static double local_f(double ut) {
    struct vec moon = body(ut, SE_MOON, 1), sun = body(ut, SE_SUN, 1);
    double d = angle(moon, sun);
    return local_contact ? d - asin(MOON_KM / norm(moon)) - asin(SUN_KM / norm(sun)) : d;
}

/* The zero of f between a maximum (f < 0) and a quarter of a day before or
 * after it (f > 0), halving; 0 when f is not below 0 at the maximum. */
static double zero(double (*f)(double), double maximum, int after) {
    double a = maximum, b = maximum + (after ? 0.25 : -0.25);
    if (f(a) >= 0.0 || f(b) < 0.0) {
        return 0.0;
    }
    while (fabs(b - a) > MS) {
        double c = 0.5 * (a + b);
        if (f(c) < 0.0) {
            a = c;
        } else {
            b = c;
        }
    }
    return 0.5 * (a + b);
}

/* The least value of f within `reach` days of t, golden section. */
static double least(double (*f)(double), double t, double reach) {
    const double g = 0.5 * (sqrt(5.0) - 1.0);
    double a = t - reach, b = t + reach;
    while (b - a > MS) {
        double c = b - g * (b - a), d = a + g * (b - a);
        if (f(c) < f(d)) {
            b = d;
        } else {
            a = c;
        }
    }
    return 0.5 * (a + b);
}

#define FLAGS SEFLG_MOSEPH
#define JD1900 2415020.5
#define JD2101 2488434.5
#define JD1950 2433282.5
#define JD2051 2469807.5

static double tt(double ut) { return ut == 0.0 ? 0.0 : ut + swe_deltat(ut); }

static void lunar(void) {
    char err[AS_MAXCH];
    double tret[10], attr[20];
    double geopos[3] = {0.0, 0.0, 0.0};
    for (double t = JD1900;;) {
        int kind = swe_lun_eclipse_when(t, FLAGS, 0, tret, 0, err);
        if (kind < 0) {
            fprintf(stderr, "%s\n", err);
            exit(1);
        }
        if (tret[0] >= JD2101) {
            break;
        }
        if (swe_lun_eclipse_how(tret[0], FLAGS, geopos, attr, err) < 0) {
            fprintf(stderr, "%s\n", err);
            exit(1);
        }
        const int type = (kind & SE_ECL_TOTAL) ? 3 : (kind & SE_ECL_PARTIAL) ? 2 : 1;
        /* P1 U1 U2 U3 U4 P4; 0 where a contact does not occur */
        const double native[6] = {tret[6], tret[2], tret[4], tret[5], tret[3], tret[7]};
        const int circles[6] = {1, 2, 3, 3, 2, 1};
        circle = 0;
        const double greatest = least(lunar_f, tret[0], 0.02);
        printf("lunar %d %.8f", type, tt(greatest));
        for (int i = 0; i < 6; ++i) {
            circle = circles[i];
            printf(" %.8f", tt(zero(lunar_f, greatest, i >= 3)));
        }
        printf(" %.5f %.5f %.8f", attr[0], attr[1], tt(tret[0]));
        for (int i = 0; i < 6; ++i) {
            printf(" %.8f", tt(native[i]));
        }
        double umbral, penumbral;
        lunar_magnitudes(greatest, &umbral, &penumbral);
        printf(" %.5f %.5f\n", umbral, penumbral);
        t = tret[0] + 20.0;
    }
}

static void solar(void) {
    char err[AS_MAXCH];
    double tret[10], attr[20], geopos[10];
    for (double t = JD1900;;) {
        int kind = swe_sol_eclipse_when_glob(t, FLAGS, 0, tret, 0, err);
        if (kind < 0) {
            fprintf(stderr, "%s\n", err);
            exit(1);
        }
        if (tret[0] >= JD2101) {
            break;
        }
        if (swe_sol_eclipse_where(tret[0], FLAGS, geopos, attr, err) < 0) {
            fprintf(stderr, "%s\n", err);
            exit(1);
        }
        const int type = (kind & SE_ECL_ANNULAR_TOTAL) ? 4
                         : (kind & SE_ECL_TOTAL)       ? 3
                         : (kind & SE_ECL_ANNULAR)     ? 2
                                                       : 1;
        /* magnitude: the fraction of the Sun's diameter covered where the
         * eclipse is greatest; for central ones the ratio of the diameters */
        printf("solar %d %.8f %.5f %.5f %d %.8f\n", type, tt(least(solar_f, tret[0], 0.02)), attr[0],
               attr[8], (kind & SE_ECL_CENTRAL) ? 1 : 0, tt(tret[0]));
        t = tret[0] + 20.0;
    }
}

struct place {
    const char* name;
    double latitude, longitude;
};

static double delta_t_days[40000];
static double delta_t_first;
static int delta_t_count;

static void read_delta_t(const char* path) {
    FILE* f = fopen(path, "r");
    double jd, seconds;
    if (!f) {
        perror(path);
        exit(1);
    }
    while (delta_t_count < 40000 && fscanf(f, "%lf %lf", &jd, &seconds) == 2) {
        if (delta_t_count == 0) {
            delta_t_first = jd;
        }
        delta_t_days[delta_t_count++] = seconds / 86400.0;
    }
    fclose(f);
}

static double our_delta_t(double ut) {
    int i = (int)floor(ut - delta_t_first);
    if (i < 0 || i + 1 >= delta_t_count) {
        fprintf(stderr, "no Delta-T for %.1f\n", ut);
        exit(1);
    }
    double u = ut - delta_t_first - i;
    return delta_t_days[i] + u * (delta_t_days[i + 1] - delta_t_days[i]);
}

static void local(void) {
    static const struct place places[] = {
        {"Moscow", 55.7558, 37.6173},    {"Novosibirsk", 55.0084, 82.9357},
        {"Kolkata", 22.5726, 88.3639},   {"Sydney", -33.8688, 151.2093},
        {"Quito", -0.2200, -78.5125},
    };
    char err[AS_MAXCH];
    double tret[10], attr[20];
    for (size_t i = 0; i < sizeof places / sizeof places[0]; ++i) {
        double geopos[3] = {places[i].longitude, places[i].latitude, 0.0};
        swe_set_topo(geopos[0], geopos[1], geopos[2]);
        for (double t = JD1950;;) {
            int kind = swe_sol_eclipse_when_loc(t, FLAGS, geopos, tret, attr, 0, err);
            if (kind < 0) {
                fprintf(stderr, "%s\n", err);
                exit(1);
            }
            if (tret[0] >= JD2051) {
                break;
            }
            const double own_delta_t = swe_deltat(tret[0]);
            swe_set_delta_t_userdef(our_delta_t(tret[0]));
            kind = swe_sol_eclipse_when_loc(t, FLAGS, geopos, tret, attr, 0, err);
            if (kind < 0) {
                fprintf(stderr, "%s\n", err);
                exit(1);
            }
            /* C1 maximum C4 (UT), magnitude, obscuration, its own Delta-T
             * (s), whether the Sun is up at C1, maximum and C4, and its own
             * instants */
            local_contact = 0;
            /* its maximum is the visible one, at sunrise or sunset when the
             * Sun is down at the least separation: hours away at most */
            const double maximum = least(local_f, tret[0], 0.1);
            local_contact = 1;
            printf("local %.4f %.4f %.8f %.8f %.8f %.5f %.5f %.3f %d %d %d %.8f %.8f %.8f  # %s\n",
                   places[i].latitude, places[i].longitude, zero(local_f, maximum, 0), maximum,
                   zero(local_f, maximum, 1), attr[0], attr[2], own_delta_t * 86400.0,
                   (kind & SE_ECL_1ST_VISIBLE) ? 1 : 0, (kind & SE_ECL_MAX_VISIBLE) ? 1 : 0,
                   (kind & SE_ECL_4TH_VISIBLE) ? 1 : 0, tret[1], tret[0], tret[4], places[i].name);
            swe_set_delta_t_userdef(SE_DELTAT_AUTOMATIC);
            t = tret[0] + 20.0;
        }
    }
}

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: eclipse_reference DELTA_T_FILE\n");
        return 2;
    }
    read_delta_t(argv[1]);
    swe_set_ephe_path(NULL);
    char version[AS_MAXCH];
    printf("# Eclipses from Swiss Ephemeris %s (Moshier), by eclipse_reference.py.\n", swe_version(version));
    lunar();
    solar();
    local();
    swe_close();
    return 0;
}
