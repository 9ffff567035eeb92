#!/usr/bin/python3
"""Reference positions for calculator/sky/ from an independent program.

The oracle is Debian's python3-ephem (run it with /usr/bin/python3: a
python3 earlier on PATH may lack Debian's modules). Writes reference_sky.txt
beside this file (or the file given with --output), which sky_positions_test
reads: one moment a line,

    sky JD_UT DELTA_T MOON_RA MOON_DEC MOON_KM SUN_RA SUN_DEC SUN_AU GAST

 - JD_UT: the moment, a Julian day in UT (ephem's dates are UT, as Dublin
   Julian days: JD - 2415020).
 - DELTA_T: ephem.delta_t(date), seconds. ephem evaluates its bodies at
   TT = UT + DELTA_T, so the test gives the calculator's bodies the same TT,
   JD_UT + DELTA_T / 86400, and compares the positions apart from Delta-T;
   Delta-T itself is compared on its own.
 - MOON_RA, MOON_DEC, SUN_RA, SUN_DEC: body.g_ra, body.g_dec, radians: the
   geocentric apparent place on the true equator and equinox of date.
   ephem.Ecliptic(...) is not used for the ecliptic place: it turns these by
   the mean obliquity, which tilts the result by the nutation in obliquity
   (up to 9" in latitude); the test turns its own ecliptic places to the true
   equator instead.
 - MOON_KM: Moon.earth_distance in km (au * 149597870.7); SUN_AU:
   Sun.earth_distance in au.
 - GAST: the apparent sidereal time at Greenwich, Observer(lon 0)
   .sidereal_time(), radians.

The moments: 400 drawn at random (a fixed seed) over 1800-2100, and a few in
antiquity and the far future.
"""
import argparse
import os
import random

import ephem

HERE = os.path.dirname(os.path.abspath(__file__))
KM_PER_AU = 149597870.7
DUBLIN_EPOCH = 2415020.0


def moments():
    rng = random.Random(20261225)
    start, end = 2378496.5, 2488069.5  # 1800-01-01 .. 2100-01-01
    days = [round(rng.uniform(start, end), 5) for _ in range(400)]
    # -1000, -500, 0, 500, 1000, 1500 and 2500, 3000 (Julian day numbers).
    far = [1355807.5, 1538432.5, 1721057.5, 1903682.5, 2086307.5, 2268923.5, 2634166.5,
           2816787.5]
    return sorted(days + [day + 0.3 for day in far])


def row(jd):
    date = ephem.Date(jd - DUBLIN_EPOCH)
    moon = ephem.Moon(date)
    sun = ephem.Sun(date)
    greenwich = ephem.Observer()
    greenwich.lon = '0'
    greenwich.lat = '0'
    greenwich.elevation = 0
    greenwich.date = date
    values = [ephem.delta_t(date), moon.g_ra, moon.g_dec, moon.earth_distance * KM_PER_AU,
              sun.g_ra, sun.g_dec, sun.earth_distance, greenwich.sidereal_time()]
    return 'sky %.5f ' % jd + ' '.join('%.12g' % float(v) for v in values)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    parser.add_argument('--output', default=os.path.join(HERE, 'reference_sky.txt'))
    args = parser.parse_args()
    lines = ['# Written by reference_sky.py from python3-ephem %s; do not edit.' % ephem.__version__,
             '# sky JD_UT DELTA_T MOON_RA MOON_DEC MOON_KM SUN_RA SUN_DEC SUN_AU GAST']
    lines += [row(jd) for jd in moments()]
    with open(args.output, 'w', encoding='ascii', newline='\n') as out:
        out.write('\n'.join(lines) + '\n')


if __name__ == '__main__':
    main()
