#!/usr/bin/python3
"""Writes sky_events_reference.txt: true new moons and visible moonrises from
PyEphem (Debian's python3-ephem), the independent oracle of the events tests.

    /usr/bin/python3 calculator/events/sky_events_reference.py > calculator/events/sky_events_reference.txt

The convention is the almanacs': an observer at height 0 with pressure = 0
(no refraction model) and horizon = -0:34 (the refraction at the horizon),
the Moon's upper limb (next_rising without use_center), ephem's topocentric
place. New moons: ephem.next_new_moon (apparent longitudes of date).
Within 60 degrees of the equator the rise is ephem's own next_rising. Beyond
60 degrees next_rising can fail or skip a grazing rise, so there the rise is
found from ephem's altitudes by a scan of one-minute steps and halving to a
millisecond; both give the same instant within 0.5 s where both work
(next_rising stops within a tenth of a second; checked below).
Seeded: the same file every time.
"""
import math
import random
import sys

import ephem

HORIZON = '-0:34'
DUBLIN = 2415020.0  # ephem's dates are Julian days less this

PLACES = [
    ('Quito', -0.2200, -78.5125),
    ('Kolkata', 22.5726, 88.3639),
    ('Sydney', -33.8688, 151.2093),
    ('CapeTown', -33.9249, 18.4241),
    ('NewYork', 40.7128, -74.0060),
    ('Tokyo', 35.6762, 139.6503),
    ('Moscow', 55.7558, 37.6173),
    ('StPetersburg', 59.9386, 30.3141),
    ('Ushuaia', -54.8019, -68.3030),
    ('Arkhangelsk', 64.5401, 40.5433),
    ('Reykjavik', 64.1466, -21.9426),
    ('Murmansk', 68.9667, 33.0833),
    ('Longyearbyen', 78.2232, 15.6267),
]

# (first year, last year, rises per place, new moons)
ERAS = [(1900, 2025, 24, 120), (2026, 2150, 6, 24), (-600, 1600, 4, 16)]


def julian_day(date):
    return float(date) + DUBLIN


def observer(lat, lon):
    o = ephem.Observer()
    o.lat = str(lat)
    o.lon = str(lon)
    o.elevation = 0
    o.pressure = 0
    o.horizon = HORIZON
    return o


def limb_height(o, moon, jd):
    o.date = jd - DUBLIN
    moon.compute(o)
    return moon.alt + moon.radius - o.horizon


def scanned_rise(o, moon, jd, days=40.0):
    """The first upward crossing after jd, one-minute steps, then halving."""
    step = 1.0 / 1440.0
    a, ga = jd, limb_height(o, moon, jd)
    while a < jd + days:
        b = a + step
        gb = limb_height(o, moon, b)
        if ga < 0 <= gb:
            while b - a > 1e-8:
                c = 0.5 * (a + b)
                if limb_height(o, moon, c) < 0:
                    a = c
                else:
                    b = c
            return b
        a, ga = b, gb
    return None


def ephem_rise(o, moon, jd):
    o.date = jd - DUBLIN
    return julian_day(o.next_rising(moon))


def year_start(year):
    # ephem takes astronomical years for dates: year 0 is 1 BC.
    return julian_day(ephem.Date('%d/1/1' % year))


def main():
    rng = random.Random(23)
    out = sys.stdout
    out.write('# Visible moonrises and true new moons from PyEphem %s, by\n'
              '# sky_events_reference.py (read it for the convention).\n'
              '# rise <latitude deg> <longitude deg east> <search start JD UT> <rise JD UT>\n'
              '# newmoon <JD UT>\n' % ephem.__version__)
    moon = ephem.Moon()
    for first, last, rises, new_moons in ERAS:
        start, end = year_start(first), year_start(last + 1)
        for name, lat, lon in PLACES:
            o = observer(lat, lon)
            for _ in range(rises):
                jd = rng.uniform(start, end)
                if abs(lat) <= 60:
                    rise = ephem_rise(o, moon, jd)
                    check = scanned_rise(o, moon, jd, days=2.0)
                    if check is None or abs(check - rise) * 86400 > 0.5:
                        raise SystemExit('scan and next_rising differ at %s %.5f' % (name, jd))
                else:
                    rise = scanned_rise(o, moon, jd)
                    if rise is None:
                        continue
                out.write('rise %.4f %.4f %.8f %.8f  # %s\n' % (lat, lon, jd, rise, name))
        for _ in range(new_moons):
            jd = rng.uniform(start, end)
            out.write('newmoon %.8f\n' % julian_day(ephem.next_new_moon(jd - DUBLIN)))


if __name__ == '__main__':
    main()
