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
(ephem.delta_t), so that the test compares like with like. The illuminated
fraction: (1 + cos i) / 2 from ephem's geocentric places.
A second oracle, the Swiss Ephemeris in its Moshier mode (Debian's
libswe-dev, no data files; month_events_swe.c, built with gcc and run here),
gives phases in TT and the apsides: ephem's distance is that of its
light-time position, which carries the Earth's motion (some 37 km) and moves
an extreme by minutes, while the Swiss Ephemeris gives the true geometric
position (SEFLG_TRUEPOS), the convention of our apsides.
Needs: python3-ephem, libswe-dev, gcc (not installed by CI: the tests read
the file this writes).
Seeded: the same file every time.
"""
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
              '# illuminated <JD UT> <fraction of the disc, geocentric>\n' % ephem.__version__)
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
    out.flush()
    swiss_ephemeris(out)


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
