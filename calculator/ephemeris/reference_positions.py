#!/usr/bin/env python3
"""Reference values for the ephemeris tests.

Evaluates the Moon series, the Earth's Kepler orbit and the Ascendant with
40 significant digits (mpmath), from the constants as tabulated in decimal,
so that the double-precision code can be checked far below an arc second:
a changed digit, a coefficient on the wrong argument or a dropped term moves
these values by more than the tests' tolerances. The Moon's terms are read
from moon_terms.h, the table the calculator sums. Writes
reference_positions.txt beside this file (or the file given with --output),
which moon_test, sun_test and ascendant_test read.
"""
import argparse
import os
import re

from mpmath import mp, mpf, sin, cos, atan, atan2, sqrt, exp, log, pi, nint

mp.dps = 40

HERE = os.path.dirname(os.path.abspath(__file__))


def moon_terms():
    """(M', M, F, D multiples, coefficient as written) from moon_terms.h."""
    with open(os.path.join(HERE, 'moon_terms.h'), encoding='utf-8') as header:
        text = header.read()
    terms = [(int(a), int(b), int(c), int(d), coefficient) for a, b, c, d, coefficient in
             re.findall(r'^\s*\{(-?\d+), (-?\d+), (-?\d+), (-?\d+), (-?[0-9.]+)\},$', text, re.M)]
    declared = re.search(r'std::array<MoonTerm, (\d+)>', text)
    if declared is None or len(terms) != int(declared.group(1)):
        raise SystemExit('moon_terms.h: the term lines do not match the declared count')
    return terms


def normalize(x):
    r = x - 360 * int(x / 360)
    return r + 360 if r < 0 else r


def deg_to_rad(x):
    return x * pi / 180


def moon(t, t2):
    t, t2 = mpf(t), mpf(t2)
    l = mpf('270.43416388888886') + mpf('481267.88314166665') * t + mpf('-0.0011333333333333334') * t2
    d = mpf('350.73748611111114') + mpf('445267.11421666667') * t + mpf('-0.001436111111111111') * t2
    m = mpf('358.47583333333336') + mpf('35999.04975') * t + mpf('-0.00015') * t2
    mp_ = mpf('296.1046083333333') + mpf('477198.84910833335') * t + mpf('0.009191666666666667') * t2
    f = mpf('11.25088888888889') + mpf('483202.02515') * t + mpf('-0.003211111111111111') * t2
    s = sum(mpf(c) * sin(deg_to_rad(kmp * mp_ + km * m + kf * f + kd * d))
            for kmp, km, kf, kd, c in moon_terms())
    return normalize(l + s / 3600)


def sun(t, t2):
    t, t2 = mpf(t), mpf(t2)
    m = deg_to_rad(normalize(mpf('358.4758') + mpf('35999.0498') * t + mpf('-0.0002') * t2))
    e = mpf('0.01675') + mpf('-0.00004') * t
    w = deg_to_rad(mpf('101.2208') + mpf('1.7192') * t + mpf('0.00045') * t2)
    ea = m
    for _ in range(5):
        ea = m + e * sin(ea)
    rate = mpf('0.01720209') / (1 - e * cos(ea))
    xo, yo = cos(ea) - e, sin(ea) * sqrt(1 - e * e)
    vxo, vyo = -rate * sin(ea), rate * sqrt(1 - e * e) * cos(ea)
    # node and inclination are zero: a plain rotation by the perihelion
    x = -(cos(w) * xo - sin(w) * yo)
    y = -(sin(w) * xo + cos(w) * yo)
    vx = -(cos(w) * vxo - sin(w) * vyo)
    vy = -(sin(w) * vxo + cos(w) * vyo)
    motion = (x * vy - y * vx) / (x * x + y * y) * 180 / pi
    light = sqrt(x * x + y * y) * mpf('0.0057756') * motion
    return normalize(atan2(y, x) * 180 / pi - light), motion


def ascendant(t, local_sidereal, latitude_arcsec):
    t = mpf(t)
    eps = deg_to_rad(mpf('23.452294') + mpf('-0.0130125') * t)
    ramc = local_sidereal * 2 * pi / 86400
    phi = latitude_arcsec * pi / 648000
    y = cos(ramc)
    x = -cos(eps) * (sin(ramc) + sin(phi) / cos(phi) * sin(eps) / cos(eps))
    a = atan2(y, x)
    return normalize(a * 180 / pi)


def sidereal_base(t):
    s = mpf('23925.836') + mpf('8640184.54189725') * mpf(t)
    return int(nint(s)) % 86400


def rows():
    times = [
        ('0', '0'), ('1', '1'), ('0.9621595053', '0.9257508646'),
        ('-5', '25'), ('10', '100'), ('-20', '400'),
    ]
    out = ['# Written by reference_positions.py (mpmath, 40 digits, 17 shown); do not edit.',
           '# moon t t2 longitude']
    for t, t2 in times:
        out.append(f'moon {t} {t2} {mp.nstr(moon(t, t2), 17)}')
    out.append('# sun t t2 longitude daily_motion')
    for t, t2 in times:
        lon, motion = sun(t, t2)
        out.append(f'sun {t} {t2} {mp.nstr(lon, 17)} {mp.nstr(motion, 17)}')
    # t of the chart for 1996 March 20, 09h UT (12h in zone +3), as a double
    t1996 = mpf(float.fromhex('0x1.eca02bb19876bp-1'))
    out.append('# ascendant sidereal_base local_sidereal latitude_arcsec longitude')
    for t, lst, lat in [(mpf(1), 67310, 185400), (t1996, 84190, 200700), (t1996, 79578, -122040)]:
        out.append(f'ascendant {sidereal_base(t)} {lst} {lat} {mp.nstr(ascendant(t, lst, lat), 17)}')
    return out


if __name__ == '__main__':
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--output', default=os.path.join(HERE, 'reference_positions.txt'))
    arguments = parser.parse_args()
    with open(arguments.output, 'w', encoding='ascii', newline='\n') as output:
        output.write('\n'.join(rows()) + '\n')
