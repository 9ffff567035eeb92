#!/usr/bin/env python3
"""Writes the coefficient headers of calculator/sky/generated/ from the
tables of a published source.

The full tables of the lunar theory ELP 2000-82B, of the planetary theory
VSOP87 (the Earth and the planets Mercury to Neptune), of Meeus's series for
Pluto, of the IAU 1980 nutation and of the observed Delta-T are taken from
Debian's source package of libnova (data only; none of its code is used):

    echo 'deb-src http://deb.debian.org/debian bookworm main' \\
        > /etc/apt/sources.list.d/debian-src.list && apt-get update
    cd /tmp && apt-get source libnova
    /usr/bin/python3 calculator/sky/generate_tables.py /tmp/libnova-0.16

The measured Delta-T since 1972 (delta_t_measured.h) comes from the IERS's
EOP C04 file that Debian's python3-astropy ships and tzdata's leap-second
list; the generator needs nothing beyond Python's standard library:

    apt-get install -y --no-install-recommends python3-astropy
    /usr/bin/python3 calculator/sky/generate_tables.py \\
        --eop /usr/lib/python3/dist-packages/astropy/utils/iers/data/eopc04_IAU2000.62-now

The terms are kept by amplitude (the thresholds below, with what they leave
out written into each header), sorted largest first so that a cheap sum can
stop after a prefix. The numbers are written as the source writes them, with
trailing zeros taken off. Given the same source folder the script writes the
same bytes; sky_tables_test runs it again when the sources are there.
"""
import argparse
import math
import os
import re
import sys
import textwrap

HERE = os.path.dirname(os.path.abspath(__file__))

# ELP 2000-82B: arc seconds for longitude and latitude, km for distance.
# A term is kept when amplitude * (2 centuries)^n reaches the threshold, n
# the power of t it is multiplied by (the years 1800-2200 around J2000).
ELP_KEEP = {'longitude': 0.03, 'latitude': 0.03, 'distance': 0.3}
# The prefix a cheap sum stops after: terms of at least these amplitudes.
ELP_CHEAP = {'longitude': 0.3, 'latitude': 0.3, 'distance': 3.0}
ELP_CENTURIES = 2.0
# The apsides' distance: the terms of the distance series that ELP_KEEP
# leaves out, down to this many km (elp_distance_fine_terms.h). Only the
# apsides sum them: the rest of the calculator keeps the coarser Moon.
ELP_DISTANCE_FINE = 0.01
# The events' Moon (moon_elp_de405.cpp): the same series cut lower, where
# the Moon's longitude must hold to a fraction of an arc second (0.5" is a
# second of a phase or an ingress); the distance ten times as before. 0.01"
# keeps the phases within 0.83 s of the oracle, 0.003" (1,627 terms) within
# 0.65 s for 1.7 times the time a position.
ELP_DE405_KEEP = {'longitude': 0.01, 'latitude': 0.01, 'distance': 0.1}
# VSOP87 (radians, au): amplitude * (0.3 millennia)^n against the threshold.
VSOP_KEEP = {'L': 1e-7, 'B': 1e-7, 'R': 1e-7}
VSOP_MILLENNIA = 0.3
# The planets: a term moves the geocentric direction by at most its
# amplitude times the leverage below, r / Delta for L and B, 1 / Delta for R
# (au, at the planet's least distance from the Earth); it is kept when that,
# times (0.3 millennia)^n, reaches PLANET_KEEP radians (0.02"). The terms left
# out then add up to 0.15-0.3" in root sum square per planet.
PLANET_KEEP = 1e-7
PLANET_LEVERAGE = {  # planet: (r / Delta_min, 1 / Delta_min)
    'mercury': (0.47 / 0.55, 1 / 0.55),
    'venus': (0.72 / 0.26, 1 / 0.26),
    'mars': (1.38 / 0.37, 1 / 0.37),
    'jupiter': (5.0 / 3.9, 1 / 3.9),
    'saturn': (9.0 / 8.0, 1 / 8.0),
    'uranus': (18.3 / 17.3, 1 / 17.3),
    'neptune': (30.0 / 29.0, 1 / 29.0),
}
# IAU 1980 nutation, units of 0.0001": the terms of at least 0.001" in dpsi
# or deps; the 28 left out add up to 0.014" at most.
NUTATION_KEEP = 10.0

NUMBER = re.compile(r'[-+]?(?:\d+\.\d*|\.\d+|\d+)(?:[eE][-+]?\d+)?')


def fail(message):
    sys.exit('generate_tables.py: ' + message)


def read(path):
    try:
        with open(path, encoding='latin-1') as source:
            return source.read()
    except OSError as error:
        fail(f'cannot read {path}: {error.strerror}')


def array_rows(text, name, width, path):
    """The rows of the C array `name`, each a list of `width` number texts."""
    match = re.search(re.escape(name) + r'\s*\[[^\]]*\]\s*=\s*\{(.*?)\}\s*;', text, re.S)
    if match is None:
        fail(f'{path}: no array {name}')
    rows = []
    for line in match.group(1).splitlines():
        line = line.split('/*')[0].strip()
        if not line.startswith('{'):
            continue
        numbers = NUMBER.findall(line)
        if len(numbers) != width:
            fail(f'{path}: {name}: a row of {len(numbers)} numbers, not {width}: {line}')
        rows.append(numbers)
    if not rows:
        fail(f'{path}: {name} is empty')
    return rows


def flat_numbers(text, name, path):
    match = re.search(re.escape(name) + r'\s*\[[^\]]*\]\s*=\s*\{(.*?)\}\s*;', text, re.S)
    if match is None:
        fail(f'{path}: no array {name}')
    return NUMBER.findall(re.sub(r'/\*.*?\*/', '', match.group(1), flags=re.S))


def number(text):
    """A number as the source writes it, trailing zeros of a fraction off."""
    if 'e' in text.lower():
        return text
    if '.' in text:
        text = text.rstrip('0')
        if text.endswith('.'):
            text += '0'
    else:
        text += '.0'
    if text.startswith('+'):
        text = text[1:]
    if text in ('-0.0',):
        text = '0.0'
    return text


def integer(text):
    value = float(text)
    if value != int(value):
        fail(f'a multiplier that is not whole: {text}')
    return str(int(value))


HEADER_TOP = """// Generated by calculator/sky/generate_tables.py from {source}
// (Debian's source package of libnova, data only); do not edit, run the
// script again. Laid out by the script, so clang-format leaves it alone.
// clang-format off
"""

# --- ELP 2000-82B ---------------------------------------------------------

COORDINATES = ('longitude', 'latitude', 'distance')
# File number (ELPn) -> what it holds: coordinate, power of t, kind.
ELP_FILES = {}
for n, coordinate in zip((1, 2, 3), COORDINATES):
    ELP_FILES[n] = (coordinate, 0, 'main')
for first, power in ((4, 0), (7, 1), (22, 0), (25, 1), (28, 0), (31, 0), (34, 2)):
    for k, coordinate in enumerate(COORDINATES):
        ELP_FILES[first + k] = (coordinate, power, 'perturbation')
for first, power, table in ((10, 0, 1), (13, 1, 1), (16, 0, 2), (19, 1, 2)):
    for k, coordinate in enumerate(COORDINATES):
        ELP_FILES[first + k] = (coordinate, power, f'planetary{table}')

ELP_ARRAYS = {1: 'main_elp1', 2: 'main_elp2', 3: 'main_elp3'}
for n in range(4, 10):
    ELP_ARRAYS[n] = f'earth_pert_elp{n}'
for n in range(10, 22):
    ELP_ARRAYS[n] = f'plan_pert_elp{n}'
for n in range(22, 28):
    ELP_ARRAYS[n] = f'tidal_effects_elp{n}'
for n in range(28, 31):
    ELP_ARRAYS[n] = f'moon_pert_elp{n}'
for n in range(31, 34):
    ELP_ARRAYS[n] = f'rel_pert_elp{n}'
for n in range(34, 37):
    ELP_ARRAYS[n] = f'plan_sol_pert_elp{n}'


def elp_tables(folder):
    path = os.path.join(folder, 'src', 'lunar.c')
    text = read(path)
    main = {c: [] for c in COORDINATES}
    other = {}  # (coordinate, power) -> [(amplitude, multipliers[13], phase)]
    for n in range(1, 37):
        coordinate, power, kind = ELP_FILES[n]
        if kind == 'main':
            # ilu (D, l', l, F), A, B1..B5
            for row in array_rows(text, ELP_ARRAYS[n], 10, path):
                main[coordinate].append(([integer(x) for x in row[:4]], row[4:10]))
            continue
        terms = other.setdefault((coordinate, power), [])
        if kind == 'perturbation':
            # iz (zeta), ilu (D, l', l, F), phase (degrees), amplitude, period
            for row in array_rows(text, ELP_ARRAYS[n], 8, path):
                mult = ['0'] * 13
                mult[0:4] = [integer(x) for x in row[1:5]]
                mult[4] = integer(row[0])
                terms.append((row[6], mult, row[5], n))
        else:
            # planetary table 1: Me V T Ma J S U N, D l F; table 2:
            # Me V T Ma J S U, D l' l F; then phase (degrees), amplitude, period
            for row in array_rows(text, ELP_ARRAYS[n], 14, path):
                ipla = [integer(x) for x in row[:11]]
                mult = ['0'] * 13
                if kind == 'planetary1':
                    mult[5:13] = ipla[0:8]
                    mult[0], mult[2], mult[3] = ipla[8], ipla[9], ipla[10]
                else:
                    mult[5:12] = ipla[0:7]
                    mult[0:4] = ipla[7:11]
                terms.append((row[12], mult, row[11], n))
    return main, other


def kept(amplitude, power, threshold, span):
    return abs(float(amplitude)) * span ** power >= threshold


def main_array(name, terms):
    """A C++ array of main-problem terms."""
    lines = [f'inline constexpr std::array<MainTerm, {len(terms)}> {name}{{{{\n']
    for ilu, coefficients in terms:
        values = ', '.join(number(x) for x in coefficients[1:])
        lines.append(f'    {{{", ".join(ilu)}, {number(coefficients[0])}, {{{values}}}}},\n')
    lines.append('}};\n\n')
    return lines


def perturbation_array(name, terms):
    """A C++ array of perturbation terms, an empty one written as such."""
    if not terms:
        return [f'inline constexpr std::array<PerturbationTerm, 0> {name}{{}};\n\n']
    lines = [f'inline constexpr std::array<PerturbationTerm, {len(terms)}> {name}{{{{\n']
    for amplitude, mult, phase, _ in terms:
        lines.append(f'    {{{{{", ".join(mult)}}}, {number(phase)}, {number(amplitude)}}},\n')
    lines.append('}};\n\n')
    return lines


def elp_series_arrays(main, other, keep_at, cheap_at):
    """The kept terms of every coordinate's series as C++ arrays, each after
    a comment saying what was kept and what the rest adds up to."""
    lines = []
    for coordinate in COORDINATES:
        terms = [t for t in main[coordinate] if kept(t[1][0], 0, keep_at[coordinate], 1.0)]
        dropped = [abs(float(t[1][0])) for t in main[coordinate]
                   if not kept(t[1][0], 0, keep_at[coordinate], 1.0)]
        terms.sort(key=lambda t: -abs(float(t[1][0])))
        cheap = sum(1 for t in terms if abs(float(t[1][0])) >= cheap_at[coordinate])
        name = 'Main' + coordinate.capitalize()
        lines.append(comment(f'ELP{COORDINATES.index(coordinate) + 1}: {len(terms)} of '
                             f'{len(main[coordinate])} terms, |A| >= {keep_at[coordinate]}; the '
                             f'{len(dropped)} left out add up to {sum(dropped):.4f} at most.'))
        lines.append(f'inline constexpr std::size_t {name}Cheap = {cheap};  '
                     f'// |A| >= {cheap_at[coordinate]}\n')
        lines += main_array(name, terms)
    for coordinate in COORDINATES:
        for power in (0, 1, 2):
            terms = other[(coordinate, power)]
            span = ELP_CENTURIES
            keep = [t for t in terms if kept(t[0], power, keep_at[coordinate], span)]
            dropped = sum(abs(float(t[0])) * span ** power for t in terms
                          if not kept(t[0], power, keep_at[coordinate], span))
            keep.sort(key=lambda t: (-abs(float(t[0])), t[3]))
            cheap = sum(1 for t in keep
                        if abs(float(t[0])) * span ** power >= cheap_at[coordinate])
            files = sorted({t[3] for t in terms})
            name = 'Perturbation' + coordinate.capitalize() + ('', 'T', 'T2')[power]
            lines.append(comment(f'ELP{", ".join(str(f) for f in files)} (times t^{power}): '
                                 f'{len(keep)} of {len(terms)} terms, |amplitude| * '
                                 f'{span:g}^{power} >= {keep_at[coordinate]}; the left out '
                                 f'add up to {dropped:.4f} at most.'))
            lines.append(f'inline constexpr std::size_t {name}Cheap = {cheap};\n')
            lines += perturbation_array(name, keep)
    return lines


def write_elp(folder, output):
    main, other = elp_tables(folder)
    lines = [HEADER_TOP.format(source='src/lunar.c'), """\
// ELP 2000-82B (M. Chapront-Touze, J. Chapront, 1983, 1988), the lunar
// theory with the constants fitted to DE200/LE200: the main problem
// (ELP1-3) and the perturbations (ELP4-36: the Earth's figure, the planets,
// tides, the Moon's figure, relativity, the solar eccentricity), kept by
// amplitude and sorted largest first. Longitude and latitude in arc seconds,
// distance in km; phases in degrees.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace mirzel::sky::elp {

// Main problem: A and its derivatives B1..B5 with respect to the fitted
// constants, on the multiples of D, l', l, F (sine; cosine for distance).
struct MainTerm {
    std::int8_t d, lp, l, f;
    double a;
    double b[5];
};

// Perturbations: amplitude * sin(phase + sum of multiples of the arguments
// D, l', l, F, zeta, Me, V, T, Ma, J, S, U, N), times t^power.
struct PerturbationTerm {
    std::int8_t multiple[13];
    double phase;
    double amplitude;
};
"""]
    lines += elp_series_arrays(main, other, ELP_KEEP, ELP_CHEAP)
    lines.append('}  // namespace mirzel::sky::elp\n')
    write(output, 'elp_terms.h', ''.join(lines))
    write_elp_distance_fine(main, other, output)
    write_elp_de405(main, other, output)


def write_elp_de405(main, other, output):
    lines = [HEADER_TOP.format(source='src/lunar.c'), """\
// ELP 2000-82B's series, as elp_terms.h holds them but cut lower, for the
// Moon under the constants fitted to DE405 (moon_elp_de405.cpp): the same
// terms, whose main-problem derivatives B1..B5 take the fit's corrections
// as there. Longitude and latitude in arc seconds, distance in km; phases in
// degrees; sorted largest first.
#pragma once

#include <array>
#include <cstddef>

#include "sky/generated/elp_terms.h"

namespace mirzel::sky::elp_de405 {

using elp::MainTerm;
using elp::PerturbationTerm;

"""]
    lines += elp_series_arrays(main, other, ELP_DE405_KEEP, ELP_CHEAP)
    lines.append('}  // namespace mirzel::sky::elp_de405\n')
    write(output, 'elp_de405_terms.h', ''.join(lines))


def write_elp_distance_fine(main, other, output):
    coarse, fine = ELP_KEEP['distance'], ELP_DISTANCE_FINE

    def between(amplitude, power, span):
        return (kept(amplitude, power, fine, span)
                and not kept(amplitude, power, coarse, span))

    lines = [HEADER_TOP.format(source='src/lunar.c'), f"""\
// ELP 2000-82B's distance, the terms elp_terms.h leaves out (below
// {coarse:g} km) down to {fine:g} km: added to that series they give the
// distance that the apsides' search follows. Sorted largest first, in km.
#pragma once

#include <array>

#include "sky/generated/elp_terms.h"

namespace mirzel::sky::elp {{

"""]
    terms = [t for t in main['distance'] if between(t[1][0], 0, 1.0)]
    dropped = sum(abs(float(t[1][0])) for t in main['distance'] if not kept(t[1][0], 0, fine, 1.0))
    terms.sort(key=lambda t: -abs(float(t[1][0])))
    lines.append(comment(f'ELP3: {len(terms)} terms, {fine:g} <= |A| < {coarse:g}; the '
                         f'smaller add up to {dropped:.4f} at most.'))
    lines += main_array('MainDistanceFine', terms)
    span = ELP_CENTURIES
    for power in (0, 1, 2):
        terms = other[('distance', power)]
        keep = [t for t in terms if between(t[0], power, span)]
        dropped = sum(abs(float(t[0])) * span ** power for t in terms
                      if not kept(t[0], power, fine, span))
        keep.sort(key=lambda t: (-abs(float(t[0])), t[3]))
        name = 'PerturbationDistance' + ('', 'T', 'T2')[power] + 'Fine'
        lines.append(comment(f'Times t^{power}: {len(keep)} terms, {fine:g} <= |amplitude| * '
                             f'{span:g}^{power} < {coarse:g}; the smaller add up to '
                             f'{dropped:.4f} at most.'))
        lines += perturbation_array(name, keep)
    lines.append('}  // namespace mirzel::sky::elp\n')
    write(output, 'elp_distance_fine_terms.h', ''.join(lines))


# --- VSOP87 Earth -------------------------------------------------------------


def write_vsop(folder, output):
    path = os.path.join(folder, 'src', 'earth.c')
    text = read(path)
    names = {'L': 'earth_longitude_l', 'B': 'earth_latitude_b', 'R': 'earth_radius_r'}
    lines = [HEADER_TOP.format(source='src/earth.c'), """\
// VSOP87 (P. Bretagnon, G. Francou, 1988), version B: the Earth's
// heliocentric ecliptic longitude L, latitude B (radians) and distance R
// (au), mean ecliptic and equinox J2000, as sums over powers n of tau
// (Julian millennia since J2000) of A cos(B + C tau). Kept by amplitude and
// sorted largest first.
#pragma once

#include <array>

namespace mirzel::sky::vsop {

struct Term {
    double a;
    double b;
    double c;
};
"""]
    for coordinate in 'LBR':
        for power in range(6):
            rows = array_rows(text, f'{names[coordinate]}{power}', 3, path)
            keep = [r for r in rows if kept(r[0], power, VSOP_KEEP[coordinate], VSOP_MILLENNIA)]
            dropped = sum(abs(float(r[0])) * VSOP_MILLENNIA ** power for r in rows
                          if not kept(r[0], power, VSOP_KEEP[coordinate], VSOP_MILLENNIA))
            keep.sort(key=lambda r: -abs(float(r[0])))
            lines.append('\n' + comment(f'{coordinate}{power}: {len(keep)} of {len(rows)} terms, '
                                        f'|A| * {VSOP_MILLENNIA:g}^{power} >= '
                                        f'{VSOP_KEEP[coordinate]:g}; the left out add up to '
                                        f'{dropped:.3g} at most.'))
            if not keep:
                lines.append(f'inline constexpr std::array<Term, 0> {coordinate}{power}{{}};\n')
                continue
            lines.append(f'inline constexpr std::array<Term, {len(keep)}> '
                         f'{coordinate}{power}{{{{\n')
            for a, b, c in keep:
                lines.append(f'    {{{number(a)}, {number(b)}, {number(c)}}},\n')
            lines.append('}};\n')
    lines.append('\n}  // namespace mirzel::sky::vsop\n')
    write(output, 'vsop_earth_terms.h', ''.join(lines))


# --- VSOP87 planets -------------------------------------------------------------


def write_vsop_planets(folder, output):
    lines = [HEADER_TOP.format(source='src/mercury.c ... src/neptune.c'), """\
// VSOP87 (P. Bretagnon, G. Francou, 1988), version B: the heliocentric
// ecliptic longitude L, latitude B (radians) and distance R (au) of Mercury
// to Neptune, mean ecliptic and equinox J2000, as sums over powers n of tau
// (Julian millennia since J2000) of A cos(B + C tau). A term is kept when its
// amplitude times its largest effect on the geocentric direction (r / Delta
// for L and B, 1 / Delta for R, at the least distance Delta) times 0.3^n
// reaches 1e-07 radians; sorted largest first.
#pragma once

#include <array>
#include <span>

#include "sky/generated/vsop_earth_terms.h"

namespace mirzel::sky::vsop {

// One coordinate: its series for tau^0 to tau^5.
using PowerSeries = std::array<std::span<const Term>, 6>;

struct PlanetSeries {
    PowerSeries l;
    PowerSeries b;
    PowerSeries r;
};
"""]
    names = {'L': 'longitude_l', 'B': 'latitude_b', 'R': 'radius_r'}
    for planet, (angular, radial) in PLANET_LEVERAGE.items():
        path = os.path.join(folder, 'src', planet + '.c')
        text = read(path)
        title = planet.capitalize()
        lines.append(f'\n// --- {title} ---\n')
        for coordinate in 'LBR':
            leverage = radial if coordinate == 'R' else angular
            for power in range(6):
                name = f'{planet}_{names[coordinate]}{power}'
                if re.search(re.escape(name) + r'\s*\[', text) is None:
                    rows = []
                else:
                    rows = array_rows(text, name, 3, path)
                threshold = PLANET_KEEP / leverage
                keep = [r for r in rows if kept(r[0], power, threshold, VSOP_MILLENNIA)]
                dropped = sum(abs(float(r[0])) * VSOP_MILLENNIA ** power for r in rows
                              if not kept(r[0], power, threshold, VSOP_MILLENNIA))
                keep.sort(key=lambda r: -abs(float(r[0])))
                array = f'{title}{coordinate}{power}'
                lines.append(comment(f'{coordinate}{power}: {len(keep)} of {len(rows)} terms, '
                                     f'|A| * {VSOP_MILLENNIA:g}^{power} >= {threshold:.3g}; '
                                     f'the left out add up to {dropped:.3g} at most.'))
                if not keep:
                    lines.append(f'inline constexpr std::array<Term, 0> {array}{{}};\n')
                    continue
                lines.append(f'inline constexpr std::array<Term, {len(keep)}> {array}{{{{\n')
                for a, b, c in keep:
                    lines.append(f'    {{{number(a)}, {number(b)}, {number(c)}}},\n')
                lines.append('}};\n')
        series = ', '.join('{' + ', '.join(f'{title}{c}{n}' for n in range(6)) + '}'
                           for c in 'LBR')
        lines.append(f'inline constexpr PlanetSeries {title}{{{series}}};\n')
    lines.append('\n}  // namespace mirzel::sky::vsop\n')
    write(output, 'vsop_planet_terms.h', ''.join(lines))


# --- Pluto ----------------------------------------------------------------------


def write_pluto(folder, output):
    path = os.path.join(folder, 'src', 'pluto.c')
    text = read(path)
    arguments = array_rows(text, 'argument', 3, path)
    tables = [array_rows(text, name, 2, path) for name in ('longitude', 'latitude', 'radius')]
    if any(len(t) != len(arguments) for t in tables):
        fail(f'{path}: the tables of Pluto differ in length')
    lines = [HEADER_TOP.format(source='src/pluto.c'), f"""\
// Pluto's heliocentric position, mean ecliptic and equinox J2000, from the
// {len(arguments)} periodic terms of Meeus (Astronomical Algorithms, 2nd ed., table 37.A,
// after Chapront and Francou's fit to DE200), valid 1885-2099: multiples of
// the mean longitudes of Jupiter, Saturn and Pluto, then A sin + B cos of
// their sum, in units of 1e-6 degree (longitude, latitude) and 1e-7 au
// (distance).
#pragma once

#include <array>
#include <cstdint>

namespace mirzel::sky::pluto {{

struct Term {{
    std::int8_t j, s, p;
    double lonA, lonB, latA, latB, radA, radB;
}};

inline constexpr std::array<Term, {len(arguments)}> Terms{{{{
"""]
    for argument, lon, lat, rad in zip(arguments, *tables):
        values = ', '.join(number(x) for x in lon + lat + rad)
        lines.append(f'    {{{", ".join(integer(x) for x in argument)}, {values}}},\n')
    lines.append('}};\n\n}  // namespace mirzel::sky::pluto\n')
    write(output, 'pluto_terms.h', ''.join(lines))


# --- IAU 1980 nutation ---------------------------------------------------------


def write_nutation(folder, output):
    path = os.path.join(folder, 'src', 'nutation.c')
    text = read(path)
    arguments = array_rows(text, 'arguments', 5, path)
    coefficients = array_rows(text, 'coefficients', 4, path)
    if len(arguments) != len(coefficients):
        fail(f'{path}: {len(arguments)} argument rows, {len(coefficients)} coefficient rows')
    rows = [(a, c) for a, c in zip(arguments, coefficients)
            if max(abs(float(c[0])), abs(float(c[2]))) >= NUTATION_KEEP]
    left = [c for a, c in zip(arguments, coefficients)
            if max(abs(float(c[0])), abs(float(c[2]))) < NUTATION_KEEP]
    dpsi = sum(abs(float(c[0])) for c in left) * 1e-4
    deps = sum(abs(float(c[2])) for c in left) * 1e-4
    lines = [HEADER_TOP.format(source='src/nutation.c'), f"""\
// The IAU 1980 theory of nutation (Seidelmann 1982) as tabulated to 0.0003"
// in {len(arguments)} terms (Meeus, Astronomical Algorithms, 22.A), the {len(rows)} of
// at least {NUTATION_KEEP * 1e-4:g}" kept (the {len(left)} left out add up to {dpsi:.4f}" in dpsi,
// {deps:.4f}" in deps): multiples of D, M, M', F, Omega, then
// dpsi = (s + s' T) sin(argument) and deps = (c + c' T) cos(argument), in
// units of 0.0001".
#pragma once

#include <array>
#include <cstdint>

namespace mirzel::sky::nutation {{

struct Term {{
    std::int8_t d, m, mp, f, omega;
    double s, sT, c, cT;
}};

inline constexpr std::array<Term, {len(rows)}> Terms{{{{
"""]
    for a, c in rows:
        lines.append(f'    {{{", ".join(integer(x) for x in a)}, '
                     f'{", ".join(number(x) for x in c)}}},\n')
    lines.append('}};\n\n}  // namespace mirzel::sky::nutation\n')
    write(output, 'nutation_terms.h', ''.join(lines))


# --- Delta-T ----------------------------------------------------------------------

# Meeus's table serves up to the year the measured series takes over.
MEASURED_FROM = 1972


def write_delta_t(folder, output):
    path = os.path.join(folder, 'src', 'dynamical_time.c')
    text = read(path)
    values = flat_numbers(text, 'delta_t', path)
    # The table starts at 1620; its values before 1700 are an older analysis
    # (124 s at 1620 where the later series have 95-98 s), so those are left
    # to the polynomials, which meet the table at 1700 within 0.01 s. From
    # 1972 on the measured series (delta_t_measured.h) takes over.
    first, step, used = 1620, 2, 1700
    values = values[(used - first) // step:(MEASURED_FROM - first) // step + 1]
    lines = [HEADER_TOP.format(source='src/dynamical_time.c'), f"""\
// Delta-T = TT - UT in seconds from observations, every second year from
// {used} to {used + step * (len(values) - 1)} (Meeus, Astronomical Algorithms, 1st ed., table 9.A,
// compiled from the Astronomical Almanac and the historical series of
// Stephenson & Morrison); the source's earlier years, of an older analysis,
// are left out, and its later ones give way to delta_t_measured.h.
#pragma once

#include <array>

namespace mirzel::sky::delta_t {{

inline constexpr int FirstYear = {used};
inline constexpr int YearStep = {step};
inline constexpr std::array<double, {len(values)}> Observed{{{{
"""]
    for i in range(0, len(values), 10):
        lines.append('    ' + ', '.join(number(v) for v in values[i:i + 10]) + ',\n')
    lines.append('}};\n\n}  // namespace mirzel::sky::delta_t\n')
    write(output, 'delta_t_table.h', ''.join(lines))


# --- Delta-T measured -----------------------------------------------------------

# The files as Debian installs them (python3-astropy, tzdata).
EOP_FILE = '/usr/lib/python3/dist-packages/astropy/utils/iers/data/eopc04_IAU2000.62-now'
LEAP_SECONDS_FILE = '/usr/share/zoneinfo/leap-seconds.list'
MJD_NTP_EPOCH = 15020  # 1900-01-01, where the leap-second list counts from
MJD_J2000 = 51544.5
ROWS_PER_YEAR = 12
# Linear interpolation between the rows must stay this close to the days.
MAX_INTERPOLATION_ERROR = 0.05
# Years over which the held value gives way to the polynomial.
BLEND_YEARS = 10


def civil(mjd):
    """The Gregorian date of a Modified Julian Day, as text."""
    z = int(mjd) + 2400001
    a = z + 32044
    b = (4 * a + 3) // 146097
    c = a - 146097 * b // 4
    d = (4 * c + 3) // 1461
    e = c - 1461 * d // 4
    m = (5 * e + 2) // 153
    day = e - (153 * m + 2) // 5 + 1
    month = m + 3 - 12 * (m // 10)
    year = 100 * b + d - 4800 + m // 10
    return f'{year:04d}-{month:02d}-{day:02d}'


def leap_seconds(path):
    """[(first MJD, TAI - UTC)], the MJD of the last update, of expiry."""
    steps, updated, expires = [], None, None
    for line in read(path).splitlines():
        fields = line.split()
        if line.startswith('#$') and len(fields) > 1:
            updated = int(fields[1]) // 86400 + MJD_NTP_EPOCH
        elif line.startswith('#@') and len(fields) > 1:
            expires = int(fields[1]) // 86400 + MJD_NTP_EPOCH
        elif fields and not line.startswith('#'):
            steps.append((int(fields[0]) // 86400 + MJD_NTP_EPOCH, int(fields[1])))
    if not steps or updated is None or expires is None:
        fail(f'{path}: no leap seconds, or no update or expiry line')
    return steps, updated, expires


def eop_days(path, steps):
    """[(MJD, Delta-T)] for each day of the EOP file from the first leap-second step on."""
    days = []
    for line in read(path).splitlines():
        fields = line.split()
        if len(fields) < 7 or not fields[0].isdigit():
            continue
        mjd = int(fields[3])
        if mjd < steps[0][0]:
            continue
        tai_utc = [offset for start, offset in steps if start <= mjd][-1]
        days.append((mjd, 32.184 + tai_utc - float(fields[6])))
    if len(days) < 365:
        fail(f'{path}: {len(days)} days after {civil(steps[0][0])}, not a year')
    for (a, _), (b, _) in zip(days, days[1:]):
        if b != a + 1:
            fail(f'{path}: a gap between MJD {a} and {b}')
    return days


def at(days, mjd):
    """Delta-T between the days, linearly."""
    i = min(int(mjd) - days[0][0], len(days) - 2)
    (m0, v0), (_, v1) = days[i], days[i + 1]
    return v0 + (v1 - v0) * (mjd - m0)


def write_delta_t_measured(eop, leap, output):
    steps, updated, expires = leap_seconds(leap)
    days = eop_days(eop, steps)
    first_mjd, last_mjd = days[0][0], days[-1][0]
    # The rows sit where the calculator's year, 2000 + (JD - J2000) / 365.25,
    # is a whole month; the first is the first whole month of the days.
    start = math.ceil(((first_mjd - MJD_J2000) / 365.25 + 2000) * ROWS_PER_YEAR)
    rows = []
    while True:
        mjd = MJD_J2000 + ((start + len(rows)) / ROWS_PER_YEAR - 2000) * 365.25
        if mjd > last_mjd:
            break
        rows.append(at(days, mjd))
    first_year = start / ROWS_PER_YEAR
    last_year = first_year + (len(rows) - 1) / ROWS_PER_YEAR
    step = 365.25 / ROWS_PER_YEAR
    worst = 0.0
    for mjd, value in days:
        x = (mjd - MJD_J2000) / step + 2000 * ROWS_PER_YEAR - start
        i = min(max(int(math.floor(x)), 0), len(rows) - 2)
        if 0 <= x <= len(rows) - 1:
            worst = max(worst, abs(rows[i] + (rows[i + 1] - rows[i]) * (x - i) - value))
    if worst >= MAX_INTERPOLATION_ERROR:
        fail(f'monthly rows interpolate to {worst:.3f} s of the days')
    held_until = (expires - MJD_J2000) / 365.25 + 2000
    if held_until <= last_year:
        fail(f'{leap}: expires {civil(expires)}, before the EOP days end')
    # The first two lines name the sources' versions: sky_tables_test
    # compares the rest only where the machine holds the same ones.
    header = (f'// Generated by calculator/sky/generate_tables.py from {os.path.basename(eop)}\n'
              f'// ({civil(first_mjd)} to {civil(last_mjd)}) and {os.path.basename(leap)} (updated '
              f'{civil(updated)}, expires {civil(expires)})\n')
    lines = [header, f"""\
// from Debian's python3-astropy and tzdata (data only); do not edit, run the
// script again. Laid out by the script, so clang-format leaves it alone.
// clang-format off
// Delta-T = TT - UT = 32.184 s + (TAI - UTC) - (UT1 - UTC), measured: UT1 -
// UTC from the IERS EOP C04 series (the IERS's final daily values of the
// Earth's rotation from VLBI and the other techniques combined; astropy
// ships it as its IERS-B table), TAI - UTC from the leap seconds the IERS
// announced (tzdata's copy of its list). These are the observations
// themselves, every day, where the other tables on the machine are older
// compilations, a spline fit that smooths over years (skyfield's S15 table,
// to 2019) or the rapid series with a year of prediction at its end
// (skyfield's iers.npz). C04 starts in 1962, but TAI - UTC before 1972 (the
// era of UTC's varying second) is not in the leap-second list, so the rows
// start in {first_year:g}; Meeus's table serves before.
//
// A row every 1/{ROWS_PER_YEAR} of the calculator's year (2000 + (JD - J2000) / 365.25),
// {first_year:g} to {last_year:.4f}, the days interpolated linearly at each; between the
// rows linear interpolation stays within {worst:.3f} s of the days. After the last
// row the leap-second list says no leap second comes before it expires
// ({civil(expires)}), so |UT1 - UTC| < 0.9 s until then while TAI - UTC stays: the
// last value is held to that day (within 0.9 s by that rule), and then
// gives way to the polynomial over BlendYears.
#pragma once

#include <array>

namespace mirzel::sky::delta_t {{

inline constexpr double MeasuredFirstYear = {first_year:.1f};
inline constexpr double MeasuredRowsPerYear = {ROWS_PER_YEAR}.0;
inline constexpr double HeldUntilYear = {held_until:.4f};
inline constexpr double BlendYears = {BLEND_YEARS}.0;
inline constexpr std::array<double, {len(rows)}> Measured{{{{
"""]
    for i in range(0, len(rows), 8):
        lines.append('    ' + ', '.join(f'{v:.4f}' for v in rows[i:i + 8]) + ',\n')
    lines.append('}};\n\n}  // namespace mirzel::sky::delta_t\n')
    write(output, 'delta_t_measured.h', ''.join(lines))


def comment(text):
    """A comment line wrapped to the house's 100 columns."""
    return '\n'.join(textwrap.wrap(text, 97, initial_indent='// ', subsequent_indent='// ',
                                    break_on_hyphens=False)) + '\n'


def write(folder, name, text):
    text = text.replace('\n}  // namespace', '\n// clang-format on\n}  // namespace')
    with open(os.path.join(folder, name), 'w', encoding='utf-8', newline='\n') as header:
        header.write(text)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    parser.add_argument('source', nargs='?',
                        help="libnova's source folder (holding src/lunar.c)")
    parser.add_argument('--eop', help=f'the IERS EOP C04 file (Debian: {EOP_FILE})')
    parser.add_argument('--leap-seconds', default=LEAP_SECONDS_FILE,
                        help='the IERS leap-second list (default: %(default)s)')
    parser.add_argument('--output', default=os.path.join(HERE, 'generated'),
                        help='folder to write the headers into (default: %(default)s)')
    args = parser.parse_args()
    if args.source is None and args.eop is None:
        parser.error('give libnova\'s source folder, --eop, or both')
    if args.source is not None:
        write_elp(args.source, args.output)
        write_vsop(args.source, args.output)
        write_vsop_planets(args.source, args.output)
        write_pluto(args.source, args.output)
        write_nutation(args.source, args.output)
        write_delta_t(args.source, args.output)
    if args.eop is not None:
        write_delta_t_measured(args.eop, args.leap_seconds, args.output)


if __name__ == '__main__':
    main()
