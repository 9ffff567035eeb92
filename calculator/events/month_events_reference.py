#!/usr/bin/python3
"""Writes month_events_reference.txt: the Moon's phases, moonsets, the Sun's
rises, sets and civil twilight, and the Moon's perigees and apogees from
PyEphem (Debian's python3-ephem), the oracle of month_events_test.

    /usr/bin/python3 calculator/events/month_events_reference.py > calculator/events/month_events_reference.txt

Conventions, as ours: an observer at height 0, pressure = 0 (no refraction
model) and horizon = -0:34 with the upper limb (next_setting, next_rising
without use_center) for moonsets, sunrises and sunsets; horizon = -6 with
use_center for civil dawn and dusk; ephem's topocentric places. Within 60
degrees of the equator the instants are ephem's own searches; at 60 to 70
degrees they are found from ephem's heights by a scan of one-minute steps
and halving to a millisecond, since ephem's searches can skip a grazing
crossing there. Phases: ephem.next_new_moon and its kin (apparent geocentric
longitudes of date), written in UT and in TT through ephem's own Delta-T
(ephem.delta_t), so that the test compares like with like. Those searches
turn ephem's places to the ecliptic by the mean obliquity (which tilts the
Moon's longitude by up to 0.8" with the nutation in obliquity) and its Sun
carries an aberration without the 1/R (a yearly wave of 0.35"): 2 s of a
phase at worst. So the phases are found a second time, in TT by this
script's own search, from ephem's places of the Moon and the Sun turned to
the ecliptic of date by the true obliquity of libswe (through ctypes, as
sign_events_reference.py does), the Sun's aberration taken at 20.4955"/R
(the Sun's distance R in au) in place of ephem's: these phase_tt rows, many
more of them, hold the test's second. The illuminated
fraction: (1 + cos i) / 2 from ephem's geocentric places. Perigee and
apogee: the extremes of ephem's geocentric distance (earth_distance), each
the vertex of a quartic fitted by least squares to 101 distances over half
a day around it, since ephem writes its distance in single precision (23 m
steps, which a difference quotient near a flat extreme cannot rise above).
A second oracle, the Swiss Ephemeris in its Moshier mode (Debian's
libswe-dev, no data files; month_events_swe.c, built with gcc and run here),
gives phases in TT and the apsides of its true geometric position
(SEFLG_TRUEPOS), the convention of our apsides.
Needs: python3-ephem, libswe-dev (its library, and gcc for the C side) (not installed by CI: the tests read
the file this writes).
Seeded: the same file every time.
"""
import ctypes
import ctypes.util
import math
import os
import random
import subprocess
import sys
import tempfile

import ephem

DUBLIN = 2415020.0  # ephem's dates are Julian days less this
KM_PER_AU = 149597870.7

PLACES = [
    ('Quito', -0.2200, -78.5125),
    ('Kolkata', 22.5726, 88.3639),
    ('Sydney', -33.8688, 151.2093),
    ('NewYork', 40.7128, -74.0060),
    ('Moscow', 55.7558, 37.6173),
    ('StPetersburg', 59.9386, 30.3141),
    ('Ushuaia', -54.8019, -68.3030),
    ('Arkhangelsk', 64.5401, 40.5433),
    ('Reykjavik', 64.1466, -21.9426),
    ('Murmansk', 68.9667, 33.0833),
]

FIRST, LAST = 1900, 2100
CROSSINGS = 10  # per place and kind
PHASES = 240
ILLUMINATED = 40
APSIDES = 200
# The phases of the true-obliquity search, drawn from a sequence of their own
# so that the rows above stay as they were.
TRUE_PHASES = 3000
TRUE_PHASES_SEED = 2029
SEFLG_MOSEPH = 4
SE_ECL_NUT = -1
ABERRATION = 20.49552 / 3600.0  # degrees, the constant of aberration

PHASE_SEARCHES = [ephem.next_new_moon, ephem.next_first_quarter_moon,
                  ephem.next_full_moon, ephem.next_last_quarter_moon]


def julian_day(date):
    return float(date) + DUBLIN


def observer(lat, lon, horizon):
    o = ephem.Observer()
    o.lat = str(lat)
    o.lon = str(lon)
    o.elevation = 0
    o.pressure = 0
    o.horizon = horizon
    return o


# kind: (body, horizon, use_center, rising)
KINDS = {
    'moonset': (ephem.Moon, '-0:34', False, False),
    'sunrise': (ephem.Sun, '-0:34', False, True),
    'sunset': (ephem.Sun, '-0:34', False, False),
    'dawn': (ephem.Sun, '-6', True, True),
    'dusk': (ephem.Sun, '-6', True, False),
}


def height(o, body, use_center, jd):
    o.date = jd - DUBLIN
    body.compute(o)
    return body.alt + (0 if use_center else body.radius) - o.horizon


def scanned(o, body, use_center, rising, jd, days=3.0):
    """The first crossing after jd, one-minute steps, then halving."""
    sign = 1 if rising else -1
    step = 1.0 / 1440.0
    a, ga = jd, sign * height(o, body, use_center, jd)
    while a < jd + days:
        b = a + step
        gb = sign * height(o, body, use_center, b)
        if ga < 0 <= gb:
            while b - a > 1e-8:
                c = 0.5 * (a + b)
                if sign * height(o, body, use_center, c) < 0:
                    a = c
                else:
                    b = c
            return b
        a, ga = b, gb
    return None


def searched(o, body, use_center, rising, jd):
    o.date = jd - DUBLIN
    try:
        if rising:
            return julian_day(o.next_rising(body, use_center=use_center))
        return julian_day(o.next_setting(body, use_center=use_center))
    except (ephem.AlwaysUpError, ephem.NeverUpError):
        return None


def year_start(year):
    return julian_day(ephem.Date('%d/1/1' % year))


def illuminated(moon, sun):
    """(1 + cos i) / 2 of the phase angle i from ephem's geocentric places
    (Meeus 48.2-48.3). Not ephem's moon_phase, which differs from that by up
    to 0.0015: it is not the geocentric phase angle's."""
    psi = float(ephem.separation(moon, sun))
    r, delta = sun.earth_distance, moon.earth_distance
    i = math.atan2(r * math.sin(psi), delta - r * math.cos(psi))
    return (1 + math.cos(i)) / 2


def main():
    rng = random.Random(29)
    out = sys.stdout
    out.write('# The Moon\'s month from PyEphem %s, by month_events_reference.py\n'
              '# (read it for the conventions).\n'
              '# phase <0 new, 1 first quarter, 2 full, 3 last quarter> <JD UT> <JD TT>\n'
              '# <kind> <latitude deg> <longitude deg east> <search start JD UT> <JD UT>\n'
              '# swe_phase <0..3> <JD TT>, swe_perigee|swe_apogee <JD TT> <km>: the Swiss\n'
              '# Ephemeris, Moshier mode (month_events_swe.c)\n'
              '# illuminated <JD UT> <fraction of the disc, geocentric>\n'
              '# perigee|apogee <JD UT> <JD TT> <km>: extremes of ephem\'s distance\n'
              '# phase_tt <0..3> <JD TT>: ephem\'s places on the true ecliptic, the\n'
              '# Sun\'s aberration over R (this script\'s search)\n'
              % ephem.__version__)
    start, end = year_start(FIRST), year_start(LAST + 1)
    for _ in range(PHASES):
        jd = rng.uniform(start, end)
        k = rng.randrange(4)
        ut = PHASE_SEARCHES[k](jd - DUBLIN)
        out.write('phase %d %.8f %.8f\n'
                  % (k, julian_day(ut), julian_day(ut) + ephem.delta_t(ut) / 86400.0))
    for kind, (body_class, horizon, use_center, rising) in KINDS.items():
        body = body_class()
        for name, lat, lon in PLACES:
            o = observer(lat, lon, horizon)
            written = 0
            while written < CROSSINGS:
                jd = rng.uniform(start, end)
                if abs(lat) <= 60:
                    t = searched(o, body, use_center, rising, jd)
                else:
                    t = scanned(o, body, use_center, rising, jd)
                if t is None or t - jd > 3.0:
                    continue  # polar day or night: none within three days
                out.write('%s %.4f %.4f %.8f %.8f  # %s\n' % (kind, lat, lon, jd, t, name))
                written += 1
    moon, sun = ephem.Moon(), ephem.Sun()
    for _ in range(ILLUMINATED):
        jd = rng.uniform(start, end)
        moon.compute(jd - DUBLIN)
        sun.compute(jd - DUBLIN)
        out.write('illuminated %.8f %.6f\n' % (jd, illuminated(moon, sun)))
    for _ in range(APSIDES):
        kind, ut, km = apsis(moon, rng.uniform(start, end))
        out.write('%s %.8f %.8f %.3f\n'
                  % (kind, ut, ut + ephem.delta_t(ut - DUBLIN) / 86400.0, km))
    out.flush()
    swiss_ephemeris(out)
    true_phases(out)


class TrueEcliptic:
    """ephem's apparent Moon and Sun on the true ecliptic and equinox of date
    at a TT, the Sun's aberration taken over R."""

    def __init__(self):
        swe = ctypes.CDLL(ctypes.util.find_library('swe') or 'libswe.so')
        swe.swe_calc.argtypes = [ctypes.c_double, ctypes.c_int, ctypes.c_int,
                                 ctypes.POINTER(ctypes.c_double), ctypes.c_char_p]
        self.swe = swe
        self.values = (ctypes.c_double * 6)()
        self.error = ctypes.create_string_buffer(256)
        self.moon, self.sun = ephem.Moon(), ephem.Sun()

    def obliquity(self, tt):
        if self.swe.swe_calc(tt, SE_ECL_NUT, SEFLG_MOSEPH, self.values, self.error) < 0:
            raise SystemExit('swe_calc: ' + self.error.value.decode())
        return math.radians(self.values[0])

    @staticmethod
    def longitude(body, obliquity):
        ra, dec = float(body.g_ra), float(body.g_dec)
        y = math.sin(ra) * math.cos(dec) * math.cos(obliquity) + \
            math.sin(dec) * math.sin(obliquity)
        return math.degrees(math.atan2(y, math.cos(ra) * math.cos(dec)))

    def elongation(self, tt, target):
        """Moon less Sun less target, degrees in [-180, 180)."""
        ut = tt
        for _ in range(2):
            ut = tt - ephem.delta_t(ut - DUBLIN) / 86400.0
        self.moon.compute(ut - DUBLIN)
        self.sun.compute(ut - DUBLIN)
        e = self.obliquity(tt)
        # ephem's Sun holds -20.4955" of aberration; the Sun's own is that over R.
        sun = (self.longitude(self.sun, e)
               - ABERRATION * (1.0 / self.sun.earth_distance - 1.0))
        return (self.longitude(self.moon, e) - sun - target + 180.0) % 360.0 - 180.0


def true_phases(out):
    """phase_tt rows: the first phase of a kind after a random moment, found
    from ephem's own instant by the secant in TT to 1e-9 day."""
    rng = random.Random(TRUE_PHASES_SEED)
    sky = TrueEcliptic()
    start, end = year_start(FIRST), year_start(LAST + 1)
    for _ in range(TRUE_PHASES):
        jd = rng.uniform(start, end)
        k = rng.randrange(4)
        ut = PHASE_SEARCHES[k](jd - DUBLIN)
        a = julian_day(ut) + ephem.delta_t(ut) / 86400.0
        b = a + 1.0 / 86400.0
        fa, fb = sky.elongation(a, 90.0 * k), sky.elongation(b, 90.0 * k)
        for _ in range(20):
            if abs(b - a) < 1e-9 or fb == fa:
                break
            a, b, fa = b, b - fb * (b - a) / (fb - fa), fb
            fb = sky.elongation(b, 90.0 * k)
        if abs(fb) > 1e-6:
            raise SystemExit('phase_tt: no root near JD %.6f' % a)
        out.write('phase_tt %d %.8f\n' % (k, b))


def distance_km(moon, jd):
    moon.compute(jd - DUBLIN)
    return moon.earth_distance * KM_PER_AU


def solve(a, b):
    """a x = b by Gaussian elimination with partial pivoting."""
    n = len(b)
    for i in range(n):
        p = max(range(i, n), key=lambda r: abs(a[r][i]))
        a[i], a[p], b[i], b[p] = a[p], a[i], b[p], b[i]
        for r in range(i + 1, n):
            f = a[r][i] / a[i][i]
            for c in range(i, n):
                a[r][c] -= f * a[i][c]
            b[r] -= f * b[i]
    x = [0.0] * n
    for i in reversed(range(n)):
        x[i] = (b[i] - sum(a[i][c] * x[c] for c in range(i + 1, n))) / a[i][i]
    return x


def vertex(moon, centre, half=0.25, samples=101, degree=4):
    """The extreme of the distance near centre and the distance there."""
    us = [half * (2.0 * k / (samples - 1) - 1.0) for k in range(samples)]
    ys = [distance_km(moon, centre + u) for u in us]
    n = degree + 1
    c = solve([[sum(u ** (i + j) for u in us) for j in range(n)] for i in range(n)],
              [sum(y * u ** i for u, y in zip(us, ys)) for i in range(n)])
    u = 0.0
    for _ in range(20):  # Newton on the quartic's derivative
        u -= (sum(i * c[i] * u ** (i - 1) for i in range(1, n))
              / sum(i * (i - 1) * c[i] * u ** (i - 2) for i in range(2, n)))
    return centre + u, sum(c[i] * u ** i for i in range(n))


def apsis(moon, jd):
    """The first extreme of the distance after jd: hourly steps on a
    difference over 0.1 day, then the fitted vertex, twice."""
    def rate(t):
        return distance_km(moon, t + 0.05) - distance_km(moon, t - 0.05)
    t, r0 = jd, rate(jd)
    while (rate(t + 1 / 24) < 0) == (r0 < 0):
        t += 1 / 24
    t, km = vertex(moon, t)
    t, km = vertex(moon, t)
    return ('perigee' if r0 < 0 else 'apogee'), t, km


def swiss_ephemeris(out):
    """Builds and runs month_events_swe.c (libswe-dev) for its lines."""
    here = os.path.dirname(os.path.abspath(__file__))
    with tempfile.TemporaryDirectory() as folder:
        program = os.path.join(folder, 'month_events_swe')
        subprocess.run(['gcc', '-O2', '-o', program, os.path.join(here, 'month_events_swe.c'),
                        '-lswe', '-lm'], check=True)
        out.write(subprocess.run([program], check=True, capture_output=True,
                                 text=True).stdout)


if __name__ == '__main__':
    main()
