#!/usr/bin/python3
"""Reference places of the planets for calculator/sky/planets.h from two
independent programs.

 - Debian's python3-ephem (run with /usr/bin/python3): body.g_ra, body.g_dec,
   the geocentric apparent place on the true equator and equinox of date.
 - Debian's libswe-dev, the Swiss Ephemeris in its Moshier mode (no data
   files), called through ctypes: swe_calc(TT, body, SEFLG_MOSEPH), the
   apparent geocentric ecliptic longitude of true date.

    apt-get install -y --no-install-recommends python3-ephem libswe-dev nodejs npm
    (mkdir -p /tmp/oracles && cd /tmp/oracles && npm install astronomy-engine)
    /usr/bin/python3 calculator/sky/reference_planets.py \
        --astronomy-engine /tmp/oracles/node_modules/astronomy-engine

Writes planets_reference.txt beside this file (or --output), one moment a
line:

    planets JD_UT DELTA_T then for Mercury .. Pluto: RA DEC SWE_LON,
        then PLUTO_SWE_J2000 PLUTO_ENGINE

DELTA_T is ephem.delta_t(date); both programs are given TT = JD_UT +
DELTA_T / 86400, and so is the calculator in PlanetsTest, so that Delta-T
stays out of the comparison. The moments: 400 drawn at random (a fixed seed)
over 1900-2100.

PLUTO_SWE_J2000 is the Moshier Pluto's apparent longitude on the mean
ecliptic and equinox of J2000 (SEFLG_J2000 | SEFLG_NONUT): light time and
aberration as of date, but no precession, so that the two precession models
(IAU 1976 here, Vondrak 2011 there: 0.3" a century apart) stay out of the
comparison of the theories. PLUTO_ENGINE is npm's astronomy-engine's Pluto
(GeoVector with aberration, then Ecliptic: the apparent longitude of true
date), a third opinion on Pluto only.

The programs do not agree with each other everywhere, which is why all are
kept: ephem's Pluto is some 20" from both Meeus's series and the Moshier
Pluto, and its Mars 1.4" from the Moshier Mars; the Moshier Jupiter to
Neptune are 1-5" from ephem's (Chapront's 1995 theory); astronomy-engine's
Pluto leaves both fits by up to 10" outside 1930-2030. The test checks each
planet against the program that is the better one for it.
"""
import argparse
import ctypes
import ctypes.util
import os
import random
import subprocess

import ephem

HERE = os.path.dirname(os.path.abspath(__file__))
DUBLIN_EPOCH = 2415020.0
SEFLG_MOSEPH = 4
SEFLG_J2000 = 32
SEFLG_NONUT = 64
SWE_PLUTO = 9
# Mercury .. Pluto as ephem and the Swiss Ephemeris number them.
BODIES = [(ephem.Mercury, 2), (ephem.Venus, 3), (ephem.Mars, 4), (ephem.Jupiter, 5),
          (ephem.Saturn, 6), (ephem.Uranus, 7), (ephem.Neptune, 8), (ephem.Pluto, 9)]


def swe_library():
    name = ctypes.util.find_library('swe') or 'libswe.so'
    library = ctypes.CDLL(name)
    library.swe_calc.argtypes = [ctypes.c_double, ctypes.c_int, ctypes.c_int,
                                 ctypes.POINTER(ctypes.c_double), ctypes.c_char_p]
    library.swe_calc.restype = ctypes.c_int
    return library


def swe_longitude(library, tt, body, flags=0):
    values = (ctypes.c_double * 6)()
    error = ctypes.create_string_buffer(256)
    if library.swe_calc(tt, body, SEFLG_MOSEPH | flags, values, error) < 0:
        raise SystemExit('swe_calc: ' + error.value.decode())
    return values[0] * 3.14159265358979323846 / 180.0


# Reads TT Julian days a line, writes astronomy-engine's apparent ecliptic
# longitude of date of Pluto (degrees) a line.
ENGINE_SCRIPT = r"""
const A = require(process.argv[1]);
const days = require('fs').readFileSync(0, 'utf8').trim().split('\n');
for (const day of days) {
    const time = A.AstroTime.FromTerrestrialTime(parseFloat(day) - 2451545.0);
    console.log(A.Ecliptic(A.GeoVector(A.Body.Pluto, time, true)).elon.toFixed(10));
}
"""


def engine_pluto(engine, tts):
    out = subprocess.run(['node', '-e', ENGINE_SCRIPT, os.path.abspath(engine)],
                         input='\n'.join('%.9f' % tt for tt in tts), capture_output=True,
                         text=True, check=True).stdout.split()
    if len(out) != len(tts):
        raise SystemExit('astronomy-engine gave %d places for %d moments' % (len(out), len(tts)))
    return [float(v) * 3.14159265358979323846 / 180.0 for v in out]


def moments():
    rng = random.Random(20270103)
    start, end = 2415020.5, 2488069.5  # 1900-01-01 .. 2100-01-01
    return sorted(round(rng.uniform(start, end), 5) for _ in range(400))


def terrestrial(jd):
    return jd + ephem.delta_t(ephem.Date(jd - DUBLIN_EPOCH)) / 86400.0


def row(library, jd, engine_longitude):
    date = ephem.Date(jd - DUBLIN_EPOCH)
    delta_t = ephem.delta_t(date)
    tt = jd + delta_t / 86400.0
    values = [delta_t]
    for body, number in BODIES:
        place = body(date)
        values += [place.g_ra, place.g_dec, swe_longitude(library, tt, number)]
    values += [swe_longitude(library, tt, SWE_PLUTO, SEFLG_J2000 | SEFLG_NONUT), engine_longitude]
    return 'planets %.5f ' % jd + ' '.join('%.12g' % float(v) for v in values)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    parser.add_argument('--output', default=os.path.join(HERE, 'planets_reference.txt'))
    parser.add_argument('--astronomy-engine', required=True, help="the npm package's folder")
    args = parser.parse_args()
    library = swe_library()
    days = moments()
    engine = engine_pluto(args.astronomy_engine, [terrestrial(jd) for jd in days])
    lines = ['# Written by reference_planets.py from python3-ephem %s, libswe (Moshier '
             'mode) and astronomy-engine; do not edit.' % ephem.__version__,
             '# planets JD_UT DELTA_T then for Mercury .. Pluto: RA DEC SWE_LON, '
             'then PLUTO_SWE_J2000 PLUTO_ENGINE']
    lines += [row(library, jd, lon) for jd, lon in zip(days, engine)]
    with open(args.output, 'w', encoding='ascii', newline='\n') as out:
        out.write('\n'.join(lines) + '\n')


if __name__ == '__main__':
    main()
