#!/usr/bin/python3
"""Our Pluto (pluto.h, planets.h: Meeus's series, light time, aberration,
precession, nutation) against three independent Plutos, over 1885-2099
every 73 days, in ecliptic longitude; the figures of the README's "The Moon
in the signs" and of planets.h.

    apt-get install -y --no-install-recommends python3-ephem libswe-dev g++ nodejs npm
    (mkdir -p /tmp/oracles && cd /tmp/oracles && npm install astronomy-engine)  # optional
    /usr/bin/python3 calculator/sky/pluto_comparison.py \\
        --astronomy-engine /tmp/oracles/node_modules/astronomy-engine

A helper, built here with g++ against our sky sources, gives at each TT our
apparent longitude of date, the same with the nutation and our IAU 1976
precession undone (the apparent place on the ecliptic of J2000) and the
series' own heliocentric longitude. Beside them:
 - the Moshier Pluto of the Swiss Ephemeris (libswe, through ctypes): of
   date; on the ecliptic of J2000 (SEFLG_J2000 | SEFLG_NONUT, its own
   precession out); heliocentric, geometric (SEFLG_HELCTR | SEFLG_TRUEPOS);
 - python3-ephem's Pluto (g_ra, g_dec turned by the Moshier's true
   obliquity), asked for the same TT through its own Delta-T;
 - astronomy-engine's (npm; GeoVector with aberration, then Ecliptic), as
   shipped and, with --engine-finer N, with its Pluto's integration step N
   times finer (a patched copy in a scratch folder), which shows how much of
   its difference is its step.
Printed: median and worst of |difference| over 1885-1899, 1900-1999,
2000-2099 and 1900-2099; for ours less the Moshier on the ecliptic of J2000,
what the series' heliocentric difference leaves (the chain: the Earth,
light time, aberration), fitted by a + b t + an annual term.
"""
import argparse
import ctypes
import ctypes.util
import math
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

import ephem

HERE = os.path.dirname(os.path.abspath(__file__))
CALCULATOR = os.path.dirname(HERE)
SOURCES = ['coordinates.cpp', 'nutation.cpp', 'planets.cpp', 'planets_vsop.cpp', 'pluto.cpp',
           'precession.cpp']
DUBLIN_EPOCH = 2415020.0
SEFLG_MOSEPH, SEFLG_HELCTR, SEFLG_TRUEPOS, SEFLG_J2000, SEFLG_NONUT = 4, 8, 16, 32, 64
SEFLG_NOGDEFL, SEFLG_NOABERR = 512, 1024
SE_PLUTO, SE_ECL_NUT = 9, -1

HELPER = r"""
#include <cmath>
#include <cstdio>
#include "sky/planets.h"
#include "sky/pluto.h"
#include "sky/precession.h"
using namespace mirzel::sky;
// PrecessFromJ2000 undone by fixed-point steps, as planets_test does.
EclipticDirection PrecessToJ2000(const EclipticDirection& ofDate, double t) {
    EclipticDirection j2000 = ofDate;
    for (int step = 0; step < 6; ++step) {
        const EclipticDirection back = PrecessFromJ2000(j2000, t);
        j2000.longitude += std::remainder(ofDate.longitude - back.longitude, TwoPi);
        j2000.latitude += ofDate.latitude - back.latitude;
    }
    return j2000;
}
int main() {
    double tt;
    while (std::scanf("%lf", &tt) == 1) {
        const Nutation nutation = NutationAt(tt);
        const EclipticPosition apparent = ApparentPlanetWithNutation(Planet::Pluto, tt, nutation);
        const EclipticDirection mean = PrecessToJ2000(
            {apparent.longitude - nutation.longitude, apparent.latitude},
            JulianCenturiesSinceJ2000(tt));
        const Vector3 p = PlutoState(tt).position;
        std::printf("%.6f %.12f %.12f %.12f\n", tt, apparent.longitude, mean.longitude,
                    std::atan2(p.y, p.x));
    }
}
"""

ENGINE = r"""
const A = require(process.argv[1]);
const days = require('fs').readFileSync(0, 'utf8').trim().split('\n');
for (const day of days) {
    const time = A.AstroTime.FromTerrestrialTime(parseFloat(day) - 2451545.0);
    console.log((A.Ecliptic(A.GeoVector(A.Body.Pluto, time, true)).elon * Math.PI / 180).toFixed(12));
}
"""


def ours(tts, folder):
    compiler = shutil.which('g++') or sys.exit('g++ is needed')
    source = os.path.join(folder, 'pluto_helper.cpp')
    with open(source, 'w', encoding='ascii') as f:
        f.write(HELPER)
    program = os.path.join(folder, 'pluto_helper')
    subprocess.run([compiler, '-std=c++20', '-O2', '-I', CALCULATOR, source] +
                   [os.path.join(HERE, s) for s in SOURCES] + ['-o', program], check=True)
    text = subprocess.run([program], input=''.join('%.6f\n' % tt for tt in tts),
                          capture_output=True, text=True, check=True).stdout
    return [tuple(float(v) for v in line.split()[1:]) for line in text.splitlines()]


def swe(tts):
    library = ctypes.CDLL(ctypes.util.find_library('swe') or 'libswe.so')
    library.swe_calc.argtypes = [ctypes.c_double, ctypes.c_int, ctypes.c_int,
                                 ctypes.POINTER(ctypes.c_double), ctypes.c_char_p]

    def calc(tt, body, flags):
        values = (ctypes.c_double * 6)()
        error = ctypes.create_string_buffer(256)
        if library.swe_calc(tt, body, SEFLG_MOSEPH | flags, values, error) < 0:
            sys.exit('swe_calc: ' + error.value.decode())
        return values

    rows = []
    for tt in tts:
        of_date = math.radians(calc(tt, SE_PLUTO, 0)[0])
        j2000 = math.radians(calc(tt, SE_PLUTO, SEFLG_J2000 | SEFLG_NONUT)[0])
        helio = math.radians(calc(tt, SE_PLUTO, SEFLG_HELCTR | SEFLG_TRUEPOS | SEFLG_J2000 |
                                  SEFLG_NONUT | SEFLG_NOGDEFL | SEFLG_NOABERR)[0])
        obliquity = math.radians(calc(tt, SE_ECL_NUT, 0)[0])
        rows.append((of_date, j2000, helio, obliquity))
    return rows


def ephem_pluto(tt, obliquity):
    ut = tt
    for _ in range(3):
        ut = tt - ephem.delta_t(ephem.Date(ut - DUBLIN_EPOCH)) / 86400.0
    place = ephem.Pluto(ephem.Date(ut - DUBLIN_EPOCH))
    ra, dec = float(place.g_ra), float(place.g_dec)
    y = math.sin(ra) * math.cos(dec) * math.cos(obliquity) + math.sin(dec) * math.sin(obliquity)
    return math.atan2(y, math.cos(ra) * math.cos(dec))


def engine(package, tts, folder, finer=1):
    if finer != 1:
        with open(os.path.join(package, 'astronomy.js'), encoding='utf8') as f:
            text = f.read()
        for name, value in (('PLUTO_DT', 146), ('PLUTO_NSTEPS', 201)):
            old = 'const %s = %d;' % (name, value)
            if old not in text:
                sys.exit('astronomy-engine: no "%s" to patch' % old)
            new = value / finer if name == 'PLUTO_DT' else (value - 1) * finer + 1
            text = text.replace(old, 'const %s = %s;' % (name, new))
        package = os.path.join(folder, 'engine_finer.js')
        with open(package, 'w', encoding='utf8') as f:
            f.write(text)
    out = subprocess.run(['node', '-e', ENGINE, os.path.abspath(package)],
                         input='\n'.join('%.6f' % tt for tt in tts), capture_output=True,
                         text=True, check=True).stdout.split()
    return [float(v) for v in out]


def arcsec(a, b):
    return math.remainder(a - b, 2.0 * math.pi) * 206264.80624709636


def spread(years, values, low, high):
    chosen = [abs(v) for y, v in zip(years, values) if low <= y < high]
    return '%.2f" / %.2f"' % (statistics.median(chosen), max(chosen))


def fit_chain(tts, values):
    """a + b t + c sin + d cos (annual): the coefficients and the worst left."""
    basis = []
    for tt in tts:
        t = (tt - 2451545.0) / 36525.0
        w = 2.0 * math.pi * (tt - 2451545.0) / 365.2422
        basis.append([1.0, t, math.sin(w), math.cos(w)])
    m = 4
    a = [[sum(b[p] * b[q] for b in basis) for q in range(m)] for p in range(m)]
    v = [sum(b[p] * y for b, y in zip(basis, values)) for p in range(m)]
    for p in range(m):
        for q in range(p + 1, m):
            f = a[q][p] / a[p][p]
            for r in range(p, m):
                a[q][r] -= f * a[p][r]
            v[q] -= f * v[p]
    x = [0.0] * m
    for p in reversed(range(m)):
        x[p] = (v[p] - sum(a[p][q] * x[q] for q in range(p + 1, m))) / a[p][p]
    left = max(abs(y - sum(c * e for c, e in zip(x, b))) for b, y in zip(basis, values))
    return x, left


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    parser.add_argument('--astronomy-engine', help="the npm package's folder")
    parser.add_argument('--engine-finer', type=int, default=4,
                        help="how many times finer the engine's second run steps (0: none)")
    args = parser.parse_args()
    tts = []
    tt = 2409543.5  # 1885-01-01
    while tt < 2488069.5:  # 2100-01-01
        tts.append(tt)
        tt += 73.0
    years = [2000.0 + (tt - 2451545.0) / 365.25 for tt in tts]
    with tempfile.TemporaryDirectory() as folder:
        mine = ours(tts, folder)
        theirs = swe(tts)
        columns = {
            'ours - Moshier, of date': [arcsec(o[0], s[0]) for o, s in zip(mine, theirs)],
            'ours - Moshier, J2000 ecliptic': [arcsec(o[1], s[1]) for o, s in zip(mine, theirs)],
            'ours - Moshier, heliocentric series': [arcsec(o[2], s[2])
                                                    for o, s in zip(mine, theirs)],
            'ours - ephem, of date': [arcsec(o[0], ephem_pluto(tt, s[3]))
                                      for tt, o, s in zip(tts, mine, theirs)],
        }
        if args.astronomy_engine:
            shipped = engine(args.astronomy_engine, tts, folder)
            columns['ours - astronomy-engine, of date'] = [arcsec(o[0], e)
                                                           for o, e in zip(mine, shipped)]
            columns['Moshier - astronomy-engine, of date'] = [arcsec(s[0], e)
                                                              for s, e in zip(theirs, shipped)]
            if args.engine_finer:
                finer = engine(args.astronomy_engine, tts, folder, args.engine_finer)
                twice = engine(args.astronomy_engine, tts, folder, 2 * args.engine_finer)
                columns['astronomy-engine: shipped - %dx finer step' % args.engine_finer] = [
                    arcsec(e, f) for e, f in zip(shipped, finer)]
                columns['astronomy-engine: %dx - %dx finer step' % (
                    args.engine_finer, 2 * args.engine_finer)] = [
                    arcsec(f, g) for f, g in zip(finer, twice)]
                columns['ours - astronomy-engine %dx finer' % args.engine_finer] = [
                    arcsec(o[0], f) for o, f in zip(mine, finer)]
                columns['Moshier - astronomy-engine %dx finer' % args.engine_finer] = [
                    arcsec(s[0], f) for s, f in zip(theirs, finer)]
    print('| median / worst | 1885-1899 | 1900-1999 | 2000-2099 | 1900-2099 | 1930-2029 |')
    print('|---|---|---|---|---|---|')
    for name, values in columns.items():
        print('| %s | %s |' % (name, ' | '.join(spread(years, values, low, high) for low, high in
                                                  ((1885, 1900), (1900, 2000), (2000, 2100),
                                                   (1900, 2100), (1930, 2030)))))
    chain = [j - h for j, h in zip(columns['ours - Moshier, J2000 ecliptic'],
                                   columns['ours - Moshier, heliocentric series'])]
    (a, b, s, c), left = fit_chain(tts, chain)
    print('\nthe chain (J2000 less heliocentric): %.4f" + %.4f" t, annual %.4f", '
          'the worst left %.3f"' % (a, b, math.hypot(s, c), left))


if __name__ == '__main__':
    main()
