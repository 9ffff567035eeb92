#!/usr/bin/python3
"""Reference instants for the Moon's sign ingresses, its aspects and its
periods without course (calculator/events/void_of_course.h) from
independent programs.

The places: the Moon, the Sun and Jupiter to Neptune from Debian's
python3-ephem (body.g_ra, body.g_dec: geocentric apparent, true equator and
equinox of date), turned to the ecliptic of date by the true obliquity of
Debian's libswe-dev (the Swiss Ephemeris, through ctypes); Mercury, Venus,
Mars and Pluto from libswe in its Moshier mode (apparent geocentric ecliptic
longitude of date): calculator/sky/reference_planets.py says why each
planet comes from the program it does.

    apt-get install -y --no-install-recommends python3-ephem libswe-dev
    /usr/bin/python3 calculator/events/sign_events_reference.py

The search is this script's own: every body's longitude is taken every
0.1 day (the Moon moves 1.5 degrees at most against any of them, so no
crossing is missed), and each crossing of a sign's cusp or of an aspect's
angle is refined by the secant and bisection to 1e-6 day. Instants are
written in TT (ephem's: UT + ephem.delta_t), so that the test compares
them apart from Delta-T. Writes sign_events_reference.txt beside this file:

    ingress TT SIGN                      0 Aries .. 11 Pisces
    void RULE START_TT END_TT DEGREES BODY
        RULE 0 traditional, 1 modern; DEGREES the Moon less the body, -1
        and BODY -1 for a sign without aspect; BODY 1 Sun .. 9 Pluto (the
        order of events/longitude_track.h)

Ingresses: ten years 2020-2029 and one month every second year 1900-2100
(where the Moons part most, far from 2000);
the periods without course: 2020-2029 under each rule.
"""
import argparse
import ctypes
import ctypes.util
import math
import os

import ephem

HERE = os.path.dirname(os.path.abspath(__file__))
DUBLIN_EPOCH = 2415020.0
SEFLG_MOSEPH = 4
SE_ECL_NUT = -1
TWO_PI = 2.0 * math.pi
STEP = 0.1
TOLERANCE = 1e-6
ASPECTS = (0, 60, 90, 120, 180, 240, 270, 300)
# Body numbers as in longitude_track.h: (ephem class or None, swe number).
BODIES = {1: (ephem.Sun, None), 2: (None, 2), 3: (None, 3), 4: (None, 4),
          5: (ephem.Jupiter, None), 6: (ephem.Saturn, None), 7: (ephem.Uranus, None),
          8: (ephem.Neptune, None), 9: (None, 9)}
RULES = {0: (1, 2, 3, 4, 5, 6), 1: (1, 2, 3, 4, 5, 6, 7, 8, 9)}


class Sky:
    def __init__(self):
        name = ctypes.util.find_library('swe') or 'libswe.so'
        self.swe = ctypes.CDLL(name)
        self.swe.swe_calc.argtypes = [ctypes.c_double, ctypes.c_int, ctypes.c_int,
                                      ctypes.POINTER(ctypes.c_double), ctypes.c_char_p]
        self.values = (ctypes.c_double * 6)()
        self.error = ctypes.create_string_buffer(256)
        self.cache = {}

    def swe_calc(self, tt, body):
        if self.swe.swe_calc(tt, body, SEFLG_MOSEPH, self.values, self.error) < 0:
            raise SystemExit('swe_calc: ' + self.error.value.decode())
        return self.values[0]

    def date(self, tt):
        ut = tt
        for _ in range(2):
            ut = tt - ephem.delta_t(ephem.Date(ut - DUBLIN_EPOCH)) / 86400.0
        return ephem.Date(ut - DUBLIN_EPOCH)

    def longitudes(self, tt):
        """Radians: [Moon, Sun, Mercury, ..., Pluto] at a TT."""
        if tt in self.cache:
            return self.cache[tt]
        date = self.date(tt)
        obliquity = math.radians(self.swe_calc(tt, SE_ECL_NUT))

        def from_ephem(body):
            place = body(date)
            ra, dec = float(place.g_ra), float(place.g_dec)
            y = math.sin(ra) * math.cos(dec) * math.cos(obliquity) + \
                math.sin(dec) * math.sin(obliquity)
            return math.atan2(y, math.cos(ra) * math.cos(dec)) % TWO_PI

        values = [from_ephem(ephem.Moon)]
        for number in range(1, 10):
            body, swe_number = BODIES[number]
            values.append(from_ephem(body) if body is not None
                          else math.radians(self.swe_calc(tt, swe_number)) % TWO_PI)
        if len(self.cache) > 100000:
            self.cache.clear()
        self.cache[tt] = values
        return values


def signed(x):
    return (x + math.pi) % TWO_PI - math.pi


def refine(f, a, b):
    """The root of f, increasing through 0 in (a, b]."""
    fa, fb = f(a), f(b)
    for _ in range(100):
        if b - a < TOLERANCE:
            break
        c = b - fb * (b - a) / (fb - fa)
        if not a < c < b:
            c = 0.5 * (a + b)
        # A bisection now and then keeps the secant from creeping.
        m = 0.5 * (a + b)
        fc = f(c)
        if fc < 0:
            a, fa = c, fc
        else:
            b, fb = c, fc
        fm = f(m)
        if a < m < b:
            if fm < 0:
                a, fa = m, fm
            else:
                b, fb = m, fm
    return 0.5 * (a + b)


def events(sky, start, end):
    """Ingresses [(tt, sign)] and aspects [(tt, body, degrees)] over [start, end)."""
    ingresses, aspects = [], []
    t = start
    before = sky.longitudes(t)
    while t < end:
        u = t + STEP
        after = sky.longitudes(u)
        # The cusp ahead of the Moon at t, crossed when the Moon has moved past it.
        cusp = (math.floor(before[0] / (TWO_PI / 12)) + 1) % 12
        target = cusp * TWO_PI / 12
        if signed(after[0] - target) >= 0 > signed(before[0] - target):
            tt = refine(lambda x: signed(sky.longitudes(x)[0] - target), t, u)
            ingresses.append((tt, cusp))
        for number in range(1, 10):
            e0 = (before[0] - before[number]) % TWO_PI
            gain = (after[0] - after[number] - e0) % TWO_PI
            for degrees in ASPECTS:
                a = math.radians(degrees)
                ahead = (a - e0) % TWO_PI
                if 0 < ahead <= gain:
                    tt = refine(lambda x, n=number, a=a: signed(
                        sky.longitudes(x)[0] - sky.longitudes(x)[n] - a), t, u)
                    aspects.append((tt, number, degrees))
        t, before = u, after
    return ingresses, aspects


def tt_of_year(year):
    return 2451545.0 + (year - 2000) * 365.25


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    parser.add_argument('--output', default=os.path.join(HERE, 'sign_events_reference.txt'))
    args = parser.parse_args()
    sky = Sky()
    lines = ['# Written by sign_events_reference.py from python3-ephem %s and libswe; do not '
             'edit.' % ephem.__version__,
             '# ingress TT SIGN; void RULE START_TT END_TT DEGREES BODY']
    for year in range(1900, 2101, 2):
        if 2020 <= year < 2030:
            continue  # inside the ten years below
        start = tt_of_year(year + 0.5)
        for tt, sign in events(sky, start, start + 30.0)[0]:
            lines.append('ingress %.7f %d' % (tt, sign))
    start, end = tt_of_year(2020), tt_of_year(2030)
    # A sign's passage before and after, for the periods at the ends.
    ingresses, aspects = events(sky, start - 3.0, end + 3.0)
    for tt, sign in ingresses:
        if start <= tt < end:
            lines.append('ingress %.7f %d' % (tt, sign))
    for rule, bodies in RULES.items():
        for (entry, _), (exit_, _) in zip(ingresses, ingresses[1:]):
            if not (start <= entry and exit_ < end):
                continue
            inside = [a for a in aspects if entry < a[0] <= exit_ and a[1] in bodies]
            if inside:
                tt, body, degrees = max(inside)
                lines.append('void %d %.7f %.7f %d %d' % (rule, tt, exit_, degrees, body))
            else:
                lines.append('void %d %.7f %.7f -1 -1' % (rule, entry, exit_))
    with open(args.output, 'w', encoding='ascii', newline='\n') as out:
        out.write('\n'.join(lines) + '\n')


if __name__ == '__main__':
    main()
