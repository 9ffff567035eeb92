#!/usr/bin/python3
"""How far our Moon (moon_elp.cpp: ELP 2000-82B cut at 0.03" a term) is from
the whole ELP 2000-82B series, and both from three independent Moons, in
ecliptic longitude, over many dates.

    apt-get install -y --no-install-recommends python3-ephem libswe-dev g++
    cd /tmp/moon-theory-npm && npm install astronomy-engine   # optional
    /usr/bin/python3 calculator/sky/moon_theory_comparison.py /tmp/libnova-0.16 \\
        --astronomy-engine /tmp/moon-theory-npm/node_modules/astronomy-engine

The whole series comes from libnova's data (generate_tables.py's reader);
moon_theory_comparison.cpp, built here with g++ against our sky sources and
libswe, sums it the plain way and gives our Moon and the Moshier Moon of the
Swiss Ephemeris at the same instants (TT). python3-ephem is asked for the
same TT through its own Delta-T; astronomy-engine (npm) through node.

Longitudes are compared two ways:
 - apparent: geocentric, ecliptic and equinox of date, nutation and light
   time included (the place the phases, ingresses and eclipses use);
 - geometric: mean equinox of date, no nutation, no light time (the Moshier
   Moon under its own precession, and its place on the ecliptic of J2000
   brought to the date by our IAU 1976 precession;
   astronomy-engine's EclipticGeoMoon less its own nutation; ephem gives no
   such place).
Each difference is fitted by a + b t + c t^2 (t in Julian centuries from
J2000): the polynomial is the secular part (mean longitude, tidal
acceleration, precession), what is left the periodic part (terms).
Printed: median, 95th percentile and worst of |difference|, the fit and the
worst of what the fit leaves; then the truncation error and the price of
other thresholds.
"""
import argparse
import json
import math
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

import ephem

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import generate_tables  # noqa: E402  (the libnova reader)

CALCULATOR = os.path.dirname(HERE)
DUBLIN_EPOCH = 2415020.0
J2000 = 2451545.0
# The secular part of the updated constants (moon_theory_comparison.cpp's
# Updated) as a sum on the longitude alone: W1's t^2 from -5.8883 to
# -6.8084 - 0.03743, its rate by -0.35106, its origin by -0.07008, and the
# precession by -0.29965 a century (arc seconds, t in Julian centuries).
SECULAR_CORRECTION = (-0.07008, -0.35106 - 0.29965, -6.8084 - 0.03743 + 5.8883)
SOURCES = ['moon_elp.cpp', 'nutation.cpp', 'precession.cpp', 'coordinates.cpp']

NODE_SCRIPT = r"""
const A = require(process.argv[2]);
const lines = require('fs').readFileSync(0, 'utf8').trim().split('\n');
for (const line of lines) {
    const jd = parseFloat(line);
    const time = A.AstroTime.FromTerrestrialTime(jd - 2451545.0);
    const apparent = A.Ecliptic(A.GeoVector(A.Body.Moon, time, true)).elon;
    const ofDate = A.EclipticGeoMoon(time).lon;   // true equinox of date
    const dpsi = A.e_tilt(time).dpsi / 3600.0;     // arc seconds
    console.log(jd.toFixed(6), apparent.toFixed(10), (ofDate - dpsi).toFixed(10));
}
"""


def write_terms(libnova, path):
    main, other = generate_tables.elp_tables(libnova)
    count = 0
    with open(path, 'w') as out:
        for c, coordinate in enumerate(generate_tables.COORDINATES):
            for multiples, numbers in main[coordinate]:
                out.write(f'M {c} {" ".join(multiples)} {" ".join(numbers)}\n')
                count += 1
        for (coordinate, power), terms in sorted(other.items()):
            c = generate_tables.COORDINATES.index(coordinate)
            for amplitude, multiples, phase, _ in terms:
                out.write(f'P {c} {power} {" ".join(multiples)} {phase} {amplitude}\n')
                count += 1
    return count


def build_helper(folder, headers=None):
    """The helper, against our sky sources; with `headers`, a folder holding
    sky/generated/elp_terms.h, against that table instead of ours."""
    compiler = shutil.which('g++') or sys.exit('g++ is needed')
    program = os.path.join(folder, 'moon_theory_comparison')
    first = ['-I', headers, '-fconstexpr-ops-limit=4294967296'] if headers else []
    sources = [os.path.join(HERE, s) for s in SOURCES]
    if headers:
        sources[0] = os.path.join(headers, 'sky', SOURCES[0])
    subprocess.run([compiler, '-std=c++20', '-O2'] + first + ['-I', CALCULATOR,
                    os.path.join(HERE, 'moon_theory_comparison.cpp')] + sources +
                   ['-lswe', '-o', program], check=True)
    return program


def price(libnova, threshold, folder):
    """Microseconds an ApparentMoon takes with moon_elp.cpp's own sums on a
    table cut at `threshold` (longitude and latitude; the distance as ours)."""
    headers = os.path.join(folder, f'cut{threshold:g}')
    os.makedirs(os.path.join(headers, 'sky', 'generated'))
    keep = dict(generate_tables.ELP_KEEP)
    generate_tables.ELP_KEEP.update(longitude=threshold, latitude=threshold)
    try:
        generate_tables.write_elp(libnova, os.path.join(headers, 'sky', 'generated'))
    finally:
        generate_tables.ELP_KEEP.update(keep)
    # Smaller terms mix more arguments: a copy of moon_elp.cpp with room
    # for them (the sums themselves unchanged).
    with open(os.path.join(HERE, SOURCES[0])) as source:
        text = source.read()
    text = text.replace('MaxFactors = 5;', 'MaxFactors = 8;')
    with open(os.path.join(headers, 'sky', SOURCES[0]), 'w') as copy:
        copy.write(text)
    return build_helper(headers, headers)


def run(program, arguments, dates):
    text = ''.join(f'{jd:.6f}\n' for jd in dates)
    return subprocess.run([program] + arguments, input=text, capture_output=True, text=True,
                          check=True).stdout.splitlines()


def ephem_apparent(jd_tt, obliquity):
    """ephem's geocentric apparent longitude of date at TT jd_tt: its RA and
    Dec of date turned by the true obliquity (degrees)."""
    d = jd_tt - DUBLIN_EPOCH
    ut = d
    for _ in range(3):
        ut = d - ephem.delta_t(ut) / 86400.0
    moon = ephem.Moon(ephem.Date(ut))
    ra, dec, eps = moon.g_ra, moon.g_dec, math.radians(obliquity)
    lon = math.atan2(math.sin(ra) * math.cos(eps) + math.tan(dec) * math.sin(eps), math.cos(ra))
    return math.degrees(lon) % 360.0


def arcsec(a, b):
    """a - b, degrees in, arc seconds out, across 0/360."""
    return ((a - b + 180.0) % 360.0 - 180.0) * 3600.0


def solve3(m, v):
    m = [row[:] + [x] for row, x in zip(m, v)]
    for i in range(3):
        p = max(range(i, 3), key=lambda r: abs(m[r][i]))
        m[i], m[p] = m[p], m[i]
        for r in range(3):
            if r != i:
                f = m[r][i] / m[i][i]
                m[r] = [x - f * y for x, y in zip(m[r], m[i])]
    return [m[i][3] / m[i][i] for i in range(3)]


def quadratic_fit(ts, ds):
    basis = [[1.0, t, t * t] for t in ts]
    normal = [[sum(b[i] * b[j] for b in basis) for j in range(3)] for i in range(3)]
    right = [sum(b[i] * d for b, d in zip(basis, ds)) for i in range(3)]
    coefficients = solve3(normal, right)
    left = [d - sum(c * x for c, x in zip(coefficients, b)) for b, d in zip(basis, ds)]
    return coefficients, left


def summary(name, ts, ds):
    size = sorted(abs(d) for d in ds)
    (a, b, c), left = quadratic_fit(ts, ds)
    leftover = sorted(abs(d) for d in left)
    print(f'{name:44s} {statistics.median(size):5.2f} {size[int(0.95 * len(size))]:5.2f} '
          f'{size[-1]:5.2f} | {a:+6.2f} {b:+6.2f}t {c:+6.2f}t2 | '
          f'{statistics.median(leftover):5.2f} {leftover[-1]:5.2f}')


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('libnova', help="libnova's source folder (holding src/lunar.c)")
    parser.add_argument('--astronomy-engine', help="the npm package's folder")
    parser.add_argument('--dates', type=int, default=2000)
    parser.add_argument('--first', type=float, default=1900.0, help='first year')
    parser.add_argument('--last', type=float, default=2100.0, help='last year')
    parser.add_argument('--table', help='also write the apparent longitudes, one date a line')
    args = parser.parse_args()

    start = J2000 + (args.first - 2000.0) * 365.25
    span = (args.last - args.first) * 365.25
    # Evenly spread, the step no whole number of days or months.
    dates = [start + (i + 0.5) * span / args.dates for i in range(args.dates)]
    ts = [(jd - J2000) / 36525.0 for jd in dates]

    with tempfile.TemporaryDirectory() as folder:
        terms = os.path.join(folder, 'elp_terms.txt')
        total = write_terms(args.libnova, terms)
        program = build_helper(folder)
        rows = [[float(x) for x in line.split()] for line in run(program, [terms, 'positions'],
                                                                  dates)]
        engine = None
        if args.astronomy_engine:
            script = os.path.join(folder, 'engine.js')
            with open(script, 'w') as out:
                out.write(NODE_SCRIPT)
            text = ''.join(f'{jd:.6f}\n' for jd in dates)
            lines = subprocess.run(['node', script, os.path.abspath(args.astronomy_engine)],
                                   input=text, capture_output=True, text=True,
                                   check=True).stdout.splitlines()
            engine = [[float(x) for x in line.split()] for line in lines]

        ours_geo = [r[1] for r in rows]
        ours_app = [r[2] for r in rows]
        full_geo = [r[3] for r in rows]
        full_app = [r[4] for r in rows]
        swe_app = [r[5] for r in rows]
        swe_geo = [r[6] for r in rows]
        swe_geo_1976 = [r[7] for r in rows]
        upd_geo = [r[14] for r in rows]
        upd_app = [r[15] for r in rows]
        a, b, c = SECULAR_CORRECTION
        shift = [(a + t * (b + t * c)) / 3600.0 for t in ts]
        ours_app_corrected = [x + s for x, s in zip(ours_app, shift)]
        full_app_corrected = [x + s for x, s in zip(full_app, shift)]
        eph_app = [ephem_apparent(jd, r[9]) for jd, r in zip(dates, rows)]

        if args.table:
            with open(args.table, 'w') as out:
                out.write('# jd_tt ours whole_elp updated_constants moshier ephem'
                          f'{" astronomy_engine" if engine else ""} (degrees)\n')
                for i, jd in enumerate(dates):
                    values = [ours_app[i], full_app[i], upd_app[i], swe_app[i], eph_app[i]]
                    values += [engine[i][1]] if engine else []
                    out.write(f'{jd:.6f} ' + ' '.join(f'{v:.10f}' for v in values) + '\n')
        print(f'{args.dates} dates, {args.first:g}-{args.last:g}, TT; the whole ELP 2000-82B: '
              f'{total} terms')
        print(f'{"arc seconds, A - B":44s} {"med":>5s} {"95%":>5s} {"worst":>5s} | '
              f'{"fit a + b t + c t^2":26s} | left: med, worst')
        print('-- apparent longitude of date')
        pairs = [('ours - whole ELP', ours_app, full_app),
                 ('ours - Moshier', ours_app, swe_app),
                 ('ours - ephem', ours_app, eph_app),
                 ('whole ELP - Moshier', full_app, swe_app),
                 ('whole ELP - ephem', full_app, eph_app),
                 ('ephem - Moshier', eph_app, swe_app)]
        if engine:
            eng_app = [e[1] for e in engine]
            pairs += [('ours - astronomy-engine', ours_app, eng_app),
                      ('whole ELP - astronomy-engine', full_app, eng_app),
                      ('astronomy-engine - Moshier', eng_app, swe_app),
                      ('astronomy-engine - ephem', eng_app, eph_app)]
        pairs += [('ours + secular correction - Moshier', ours_app_corrected, swe_app),
                  ('ours + secular correction - ephem', ours_app_corrected, eph_app),
                  ('whole ELP + secular correction - Moshier', full_app_corrected, swe_app),
                  ('whole ELP + secular correction - ephem', full_app_corrected, eph_app),
                  ('whole ELP, updated constants - Moshier', upd_app, swe_app),
                  ('whole ELP, updated constants - ephem', upd_app, eph_app),
                  ('updated constants - secular correction', upd_app, full_app_corrected)]
        if engine:
            pairs += [('whole ELP, updated constants - astr.-engine', upd_app, eng_app)]
        for name, a, b in pairs:
            summary(name, ts, [arcsec(x, y) for x, y in zip(a, b)])
        print('-- geometric longitude, mean equinox of date')
        pairs = [('ours - whole ELP', ours_geo, full_geo),
                 ('whole ELP - Moshier (its precession)', full_geo, swe_geo),
                 ('whole ELP - Moshier (J2000, IAU 1976 prec.)', full_geo, swe_geo_1976),
                 ('ours - Moshier (J2000, IAU 1976 prec.)', ours_geo, swe_geo_1976),
                 ('whole ELP, updated constants - Moshier', upd_geo, swe_geo)]
        if engine:
            eng_geo = [e[2] for e in engine]
            pairs += [('whole ELP - astronomy-engine', full_geo, eng_geo),
                      ('whole ELP, updated constants - astr.-engine', upd_geo, eng_geo),
                      ('astronomy-engine - Moshier (its prec.)', eng_geo, swe_geo)]
        for name, a, b in pairs:
            summary(name, ts, [arcsec(x, y) for x, y in zip(a, b)])

        print('-- the cut series against the whole, longitude (arc seconds), and its price')
        for threshold in (0.03, 0.01, 0.003, 0.001, 0.0003):
            lines = run(program, [terms, 'truncation', str(threshold)], dates)
            counts = lines[0].split()
            cut = [float(line.split()[1]) for line in lines[1:]]
            differences = sorted(abs(d) for d in cut)
            timing = subprocess.run([program, terms, 'timing', str(threshold)], capture_output=True,
                                    text=True, check=True).stdout.split()
            print(f'|A| 2^n >= {threshold:<7g} terms {counts[1]:>5s} lon, {counts[2]:>5s} lat, '
                  f'{counts[3]:>5s} dist | median {statistics.median(differences):.3f} '
                  f'worst {differences[-1]:.3f} | plain sum {timing[7]} us a position '
                  f'(our ApparentMoon {timing[5]} us)')
            with_correction = [x + d / 3600.0 for x, d in zip(full_app_corrected, cut)]
            lines = run(program, [terms, 'truncation', str(threshold), 'updated'], dates)
            cut = [float(line.split()[1]) for line in lines[1:]]
            with_constants = [x + d / 3600.0 for x, d in zip(upd_app, cut)]
            for label, values in (('secular correction', with_correction),
                                  ('updated constants', with_constants)):
                for oracle, reference in (('ephem', eph_app), ('Moshier', swe_app)):
                    gap = sorted(abs(arcsec(x, y)) for x, y in zip(values, reference))
                    print(f'    cut there, {label} - {oracle}: median '
                          f'{statistics.median(gap):.2f} 95% {gap[int(0.95 * len(gap))]:.2f} '
                          f'worst {gap[-1]:.2f}')
        print('-- our own sums (moon_elp.cpp) on tables cut lower, microseconds an ApparentMoon')
        for threshold in (0.03, 0.01, 0.003):
            cut = price(args.libnova, threshold, folder)
            timing = subprocess.run([cut, terms, 'timing', str(threshold)], capture_output=True,
                                    text=True, check=True).stdout.split()
            print(f'|A| 2^n >= {threshold:<7g} {timing[3]:>5s} terms  {timing[5]} us')
        lines = subprocess.run([program, terms, 'timing', '0'], capture_output=True, text=True,
                               check=True).stdout.split()
        print(f'the whole series: {lines[3]} terms, plain sum {lines[7]} us a position')
    return 0


if __name__ == '__main__':
    sys.exit(main())
