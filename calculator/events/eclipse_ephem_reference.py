#!/usr/bin/python3
"""Writes eclipse_ephem_reference.txt: the eclipses that Swiss Ephemeris
lists in eclipse_reference.txt, worked out again on Debian's python3-ephem
Moon and Sun by our definitions, the second oracle of the eclipse tests.

    apt-get install python3-ephem g++
    /usr/bin/python3 calculator/events/eclipse_ephem_reference.py \
        > calculator/events/eclipse_ephem_reference.txt

(g++ builds our Delta-T for the local circumstances, as eclipse_reference.py
does.)

ephem's Moon lies within 0.05" (median) and 0.41" (worst) over 1900-2100
of ELP 2000-82B under the constants fitted to DE405 (Chapront & Francou
2003; README, "Accuracy and limits"), where the Moshier Moon scatters by
0.7" rms about it: it is the closer of the two to the modern ephemerides.
ephem has no eclipses of its own, so its positions (body.g_ra, g_dec,
earth_distance: geocentric apparent, true equator of date) go through the
same geometry as ours (lunar_eclipse.h, solar_eclipse.h):
- lunar: Danjon's shadow (Rp = 1.01 pi_M + pi_S + s_S, Ru = 1.01 pi_M +
  pi_S - s_S), the Moon's radius k = 0.2725076 of a = 6378.14 km, the Sun's
  696000 km; greatest eclipse the least distance m of the Moon's centre
  from the axis (the apparent Sun's opposite), the magnitudes there, the
  contacts where m meets Rp + s_M, Ru + s_M, Ru - s_M;
- solar: greatest eclipse the least distance of the Earth's centre from the
  line from the Sun through the Moon; its magnitude as solar_eclipse.h
  says (the ratio of diameters where the axis meets the ellipsoid, else the
  share of the Sun's diameter covered from the limb's point nearest the
  axis, the Earth stretched to a sphere along its axis to find it);
- local: the observer on the ellipsoid at height 0 (a = 6378.14 km, b/a =
  0.99664719) turned by ephem's apparent sidereal time, the topocentric
  Moon and Sun as the geocentric ones less the observer, the maximum the
  least separation d of the centres, C1 and C4 where d = s_M + s_S, the
  magnitude (s_S + s_M - d) / (2 s_S) and the share of the Sun's disc
  covered, at the maximum.
Each eclipse of the Swiss listing gets one line, in its order, so that
"every eclipse, none besides" stays the Swiss Ephemeris's to say.

Lunar and global solar instants in TT: ephem works in UT and adds its own
Delta-T, so each TT is turned into ephem's UT by its own ephem.delta_t. The
local ones are in UT with our Delta-T, as the Swiss listing's (our value
on the eclipse's day from calculator/sky/delta_t.cpp, built here as
eclipse_reference.py builds it): the positions at UT + ours, the sidereal
time at UT. Each instant closed to a
twentieth of a second (greatest: Newton's steps on central differences,
see least(); contacts: halving to a millisecond). Lines:

    lunar <greatest JD TT> <P1> <U1> <U2> <U3> <U4> <P4> (0: none) <umbral> <penumbral>
    solar <greatest JD TT> <magnitude> <central 1|0>
    local <latitude> <longitude east> <C1 JD UT> <maximum> <C4> <magnitude> <obscuration>
"""
import math
import os
import subprocess
import sys
import tempfile

import ephem

HERE = os.path.dirname(os.path.abspath(__file__))
DUBLIN_EPOCH = 2415020.0
KM_PER_AU = 149597870.7
EARTH_KM = 6378.14
AXIS_RATIO = 0.99664719
MOON_KM = 0.2725076 * EARTH_KM
SUN_KM = 696000.0
DANJON = 1.01
MS = 0.001 / 86400.0


def vector(body):
    r = body.earth_distance * KM_PER_AU
    ra, dec = float(body.g_ra), float(body.g_dec)
    return (r * math.cos(dec) * math.cos(ra), r * math.cos(dec) * math.sin(ra), r * math.sin(dec))


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def norm(a):
    return math.sqrt(dot(a, a))


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def scaled(k, a):
    return (k * a[0], k * a[1], k * a[2])


def angle(a, b):
    c = (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])
    return math.atan2(norm(c), dot(a, b))


def sky(tt):
    """ephem's Moon and Sun (km, true equator of date) at a JD TT."""
    ut = tt - ephem.delta_t(ephem.Date(tt - DUBLIN_EPOCH)) / 86400.0
    for _ in range(2):
        ut = tt - ephem.delta_t(ephem.Date(ut - DUBLIN_EPOCH)) / 86400.0
    date = ephem.Date(ut - DUBLIN_EPOCH)
    return vector(ephem.Moon(date)), vector(ephem.Sun(date))


def shadow(tt):
    moon, sun = sky(tt)
    rm, rs = norm(moon), norm(sun)
    m = angle(moon, scaled(-1.0, sun))
    pm, ps, ss = math.asin(EARTH_KM / rm), math.asin(EARTH_KM / rs), math.asin(SUN_KM / rs)
    sm = math.asin(MOON_KM / rm)
    return m, sm, DANJON * pm + ps - ss, DANJON * pm + ps + ss


def least(f, t, h=0.002):
    """The least value of a nearly quadratic f near t: Newton's steps on
    differences h days wide (3 minutes; the local separation, which turns
    with the Earth, takes 43 s: 3 minutes would put its vertex up to 0.6 s
    off). ephem keeps a body's distance in single
    precision (35 m steps for the Moon's), which makes narrow differences
    jump; these move the vertex of the geocentric distances by 0.06 s at
    most (the path's curvature over the step), and the jumps keep the last
    steps swinging by some 0.015 s, so the search stops at 0.05 s."""
    for _ in range(20):
        before, at, after = f(t - h), f(t), f(t + h)
        move = -(after - before) / (2.0 * h) / ((after - 2.0 * at + before) / (h * h))
        move = max(-0.5, min(0.5, move))
        t += move
        if abs(move) < 50.0 * MS:
            return t
    raise SystemExit('no minimum near JD %.5f' % t)


def zero(f, inside, outside):
    """Where f crosses 0 between inside (f < 0) and outside (f > 0)."""
    if not (f(inside) < 0.0 < f(outside)):
        raise SystemExit('no crossing between JD %.5f and %.5f' % (inside, outside))
    while abs(outside - inside) > MS:
        middle = 0.5 * (inside + outside)
        if f(middle) < 0.0:
            inside = middle
        else:
            outside = middle
    return 0.5 * (inside + outside)


def lunar(guess):
    greatest = least(lambda t: shadow(t)[0] ** 2, guess)
    m, sm, umbra, penumbra = shadow(greatest)
    circles = [penumbra + sm, umbra + sm, umbra - sm, umbra - sm, umbra + sm, penumbra + sm]
    contacts = []
    for i, circle in enumerate(circles):
        if m >= circle:
            contacts.append(0.0)
            continue
        index = [0, 1, 2, 2, 1, 0][i]

        def beyond(t):
            m, sm, umbra, penumbra = shadow(t)
            return m - [penumbra + sm, umbra + sm, umbra - sm][index]

        contacts.append(zero(beyond, greatest, greatest + (0.3 if i >= 3 else -0.3)))
    return [greatest] + contacts + [(umbra + sm - m) / (2.0 * sm), (penumbra + sm - m) / (2.0 * sm)]


def stretched(v):
    return (v[0], v[1], v[2] / AXIS_RATIO)


def unstretched(v):
    return (v[0], v[1], v[2] * AXIS_RATIO)


def axis(moon, sun):
    """The unit vector along the axis, the Moon to the fundamental plane
    (km), the foot of the Earth's centre on the axis."""
    u = sub(moon, sun)
    u = scaled(1.0 / norm(u), u)
    s = -dot(moon, u)
    return u, s, (moon[0] + s * u[0], moon[1] + s * u[1], moon[2] + s * u[2])


def discs(moon, sun, place):
    """Separation, the Moon's and the Sun's semidiameters seen from place."""
    m, s = sub(moon, place), sub(sun, place)
    return angle(m, s), math.asin(MOON_KM / norm(m)), math.asin(SUN_KM / norm(s))


def solar(guess):
    greatest = least(lambda t: norm(axis(*sky(t))[2]) ** 2, guess)
    moon, sun = sky(greatest)
    u, _, foot = axis(stretched(moon), stretched(sun))
    delta = norm(foot)
    to_foot = scaled(1.0 / delta, foot)
    if delta < EARTH_KM:
        depth = math.sqrt(EARTH_KM ** 2 - delta ** 2)
        point = unstretched(sub(scaled(delta, to_foot), scaled(depth, u)))
        _, sm, ss = discs(moon, sun, point)
        return [greatest, sm / ss, 1]
    d, sm, ss = discs(moon, sun, unstretched(scaled(EARTH_KM, to_foot)))
    if d < abs(sm - ss):
        return [greatest, sm / ss, 0]
    return [greatest, (ss + sm - d) / (2.0 * ss), 0]


def our_delta_t():
    """Our Delta-T (s) at 0h UT of each day of 1950-2050, keyed by the JD,
    from calculator/sky/delta_t.cpp."""
    sys.path.insert(0, HERE)
    sys.dont_write_bytecode = True  # no __pycache__ beside the sources
    import eclipse_reference  # its grid's program
    sky_folder = os.path.join(HERE, '..', 'sky')
    with tempfile.TemporaryDirectory() as scratch:
        source = os.path.join(scratch, 'delta_t_grid.cpp')
        with open(source, 'w', encoding='ascii') as f:
            f.write(eclipse_reference.DELTA_T_GRID)
        grid = os.path.join(scratch, 'delta_t_grid')
        subprocess.run(['g++', '-std=c++20', '-O2', '-I', os.path.join(HERE, '..'), '-o', grid,
                        source, os.path.join(sky_folder, 'delta_t.cpp'),
                        os.path.join(sky_folder, 'coordinates.cpp')], check=True)
        text = subprocess.run([grid], check=True, capture_output=True, text=True).stdout
    return {float(day): float(seconds) for day, seconds in
            (line.split() for line in text.splitlines())}


def covered_share(r1, r2, d):
    """The share of the disc of radius r1 that a disc of radius r2 at d covers."""
    if d >= r1 + r2:
        return 0.0
    if d <= abs(r1 - r2):
        return 1.0 if r2 >= r1 else r2 * r2 / (r1 * r1)
    a1 = math.acos((d * d + r1 * r1 - r2 * r2) / (2.0 * d * r1))
    a2 = math.acos((d * d + r2 * r2 - r1 * r1) / (2.0 * d * r2))
    lens = r1 * r1 * (a1 - 0.5 * math.sin(2.0 * a1)) + r2 * r2 * (a2 - 0.5 * math.sin(2.0 * a2))
    return lens / (math.pi * r1 * r1)


def local(latitude, longitude, guess, delta_t):
    phi = math.radians(latitude)
    u = math.atan2(AXIS_RATIO * math.sin(phi), math.cos(phi))
    axis_km, equator_km = EARTH_KM * math.cos(u), EARTH_KM * AXIS_RATIO * math.sin(u)
    seconds = delta_t[math.floor(guess - 0.5) + 0.5]
    greenwich = ephem.Observer()
    greenwich.lon, greenwich.lat, greenwich.elevation = '0', '0', 0

    def seen(ut):
        greenwich.date = ephem.Date(ut - DUBLIN_EPOCH)
        turn = float(greenwich.sidereal_time()) + math.radians(longitude)
        place = (axis_km * math.cos(turn), axis_km * math.sin(turn), equator_km)
        moon, sun = sky(ut + seconds / 86400.0)
        return discs(moon, sun, place)

    maximum = least(lambda t: seen(t)[0] ** 2, guess, 0.0005)
    d, sm, ss = seen(maximum)

    def apart(t):
        d, sm, ss = seen(t)
        return d - sm - ss

    first = zero(apart, maximum, maximum - 0.3)
    last = zero(apart, maximum, maximum + 0.3)
    return [latitude, longitude, first, maximum, last, (ss + sm - d) / (2.0 * ss),
            covered_share(ss, sm, d)]


def main():
    out = sys.stdout
    out.write('# Eclipses of eclipse_reference.txt on python3-ephem %s\'s Moon and Sun, by '
              'eclipse_ephem_reference.py.\n' % ephem.__version__)
    out.write('# lunar <greatest JD TT> <P1> <U1> <U2> <U3> <U4> <P4> (0: none) <umbral> '
              '<penumbral>\n# solar <greatest JD TT> <magnitude> <central 1|0>\n'
              '# local <latitude> <longitude east> <C1 JD UT> <maximum> <C4> <magnitude> '
              '<obscuration>\n')
    delta_t = our_delta_t()
    with open(os.path.join(HERE, 'eclipse_reference.txt'), encoding='ascii') as listing:
        for line in listing:
            words = line.split()
            if not words or words[0] not in ('lunar', 'solar', 'local'):
                continue
            if words[0] == 'local':
                values = local(float(words[1]), float(words[2]), float(words[4]), delta_t)
                out.write('local %.4f %.4f %.8f %.8f %.8f %.6f %.6f\n' % tuple(values))
                continue
            guess = float(words[2])
            values = lunar(guess) if words[0] == 'lunar' else solar(guess)
            instants = 7 if words[0] == 'lunar' else 1
            out.write(words[0] + ' ' + ' '.join(('%.8f' if i < instants else '%.6f') % v
                                                for i, v in enumerate(values)) + '\n')


if __name__ == '__main__':
    main()
