#!/usr/bin/python3
"""How far the calculator's eclipses lie from the oracles': the built
eclipses_test run against the same eclipses on python3-ephem's Moon and Sun
by our definitions (calculator/events/eclipse_ephem_reference.txt; see
eclipse_ephem_reference.py) and against Swiss Ephemeris's
(eclipse_reference.txt; see eclipse_reference.py), every difference it
measures written out and drawn (python3-matplotlib). Run with Debian's own
interpreter:

    /usr/bin/python3 tools/plot-eclipse-accuracy.py build/calculator/events/eclipses_test [docs/eclipse-accuracy.png]

It prints the figures as a Markdown table (median and worst of each) and
draws the greatest eclipses, the contacts and the local circumstances
against the year.
"""
import os
import statistics
import subprocess
import sys
import tempfile

FIGURES = [
    # key, what, unit, scale
    ('lunar_greatest_ephem', 'ephem: lunar, greatest eclipse (459)', 's', 1),
    ('lunar_contact_ephem', 'ephem: lunar, contacts (limb meets the circle at >= 0.1"/s)', 's', 1),
    ('lunar_contact_grazing_ephem', 'ephem: lunar, grazing contacts', 's', 1),
    ('lunar_contact_arc_ephem', 'ephem: lunar, contacts as arc of the gap', '"', 1),
    ('lunar_umbral_magnitude_ephem', 'ephem: lunar, umbral magnitude', '', 1),
    ('lunar_penumbral_magnitude_ephem', 'ephem: lunar, penumbral magnitude', '', 1),
    ('solar_greatest_ephem', 'ephem: solar, greatest eclipse (454)', 's', 1),
    ('solar_magnitude_ephem', 'ephem: solar, magnitude at greatest', '', 1),
    ('local_contact_ephem', 'ephem: local, C1 and C4 (gap closing at >= 0.1"/s)', 's', 1),
    ('local_contact_grazing_ephem', 'ephem: local, grazing contacts', 's', 1),
    ('local_contact_arc_ephem', 'ephem: local, contacts as arc of the gap', '"', 1),
    ('local_maximum_ephem', 'ephem: local, maximum', 's', 1),
    ('local_magnitude_ephem', 'ephem: local, magnitude', '', 1),
    ('local_obscuration_ephem', 'ephem: local, obscuration', '', 1),
    ('lunar_greatest', 'lunar, greatest eclipse (459)', 's', 1),
    ('lunar_contact', 'lunar, contacts (limb meets the circle at >= 0.1"/s)', 's', 1),
    ('lunar_contact_grazing', 'lunar, grazing contacts', 's', 1),
    ('lunar_contact_arc', 'lunar, contacts as arc of the gap', '"', 1),
    ('lunar_umbral_magnitude', 'lunar, umbral magnitude', '', 1),
    ('lunar_penumbral_magnitude', 'lunar, penumbral magnitude', '', 1),
    ('solar_greatest', 'solar, greatest eclipse (454)', 's', 1),
    ('solar_magnitude', 'solar, magnitude at greatest', '', 1),
    ('local_contact', 'local, C1 and C4 (gap closing at >= 0.1"/s)', 's', 1),
    ('local_contact_grazing', 'local, grazing contacts', 's', 1),
    ('local_maximum', 'local, maximum', 's', 1),
    ('local_magnitude', 'local, magnitude', '', 1),
    ('local_obscuration', 'local, obscuration', '', 1),
    ('lunar_greatest_its_search', "lunar, greatest: the oracle's own search", 's', 1),
    ('lunar_contact_its_search', "lunar, contacts: the oracle's own search", 's', 1),
]


def year(julian_day):
    return 2000.0 + (julian_day - 2451545.0) / 365.25


def measure(test_binary):
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, 'differences.txt')
        env = dict(os.environ, ECLIPSE_DIFFERENCES=path)
        subprocess.run([test_binary, '--gtest_filter=*EclipseTest.*'], check=True, env=env,
                       stdout=subprocess.DEVNULL)
        data = {}
        with open(path) as f:
            for line in f:
                key, at, difference = line.split()
                data.setdefault(key, []).append((year(float(at)), float(difference)))
    return data


def table(data):
    print('| figure | cases | median | worst |')
    print('|---|---|---|---|')
    for key, what, unit, _ in FIGURES:
        values = [abs(d) for _, d in data.get(key, [])]
        if not values:
            continue
        form = '%.4f' if unit == '' else '%.1f %s'
        cells = [form % (v,) if unit == '' else form % (v, unit)
                 for v in (statistics.median(values), max(values))]
        print('| %s | %d | %s | %s |' % (what, len(values), cells[0], cells[1]))


def plot(data, image):
    import matplotlib
    matplotlib.use('Agg')
    import matplotlib.pyplot as plt
    fig, axes = plt.subplots(3, 1, figsize=(9, 9.5), sharex=False)
    panels = [
        (axes[0], 'Greatest eclipse, ours less the oracle (TT)', 's',
         [('lunar_greatest', 'lunar, Swiss', 'lightsteelblue'),
          ('solar_greatest', 'solar, Swiss', 'navajowhite'),
          ('lunar_greatest_ephem', 'lunar, ephem', 'tab:blue'),
          ('solar_greatest_ephem', 'solar, ephem', 'tab:orange')]),
        (axes[1], 'Lunar contacts (limb meets the circle at >= 0.1"/s), ours less the oracle (TT)',
         's',
         [('lunar_contact', 'Swiss', 'lightsteelblue'),
          ('lunar_contact_ephem', 'ephem', 'tab:blue')]),
        (axes[2], 'Local C1 and C4 (>= 0.1"/s) at five places, ours less the oracle '
                  '(UT, our Delta-T)', 's',
         [('local_contact', 'Swiss', 'palegreen'),
          ('local_contact_ephem', 'ephem', 'tab:green')]),
    ]
    for axis, title, unit, series in panels:
        for key, label, colour in series:
            points = data.get(key, [])
            axis.scatter([p[0] for p in points], [p[1] for p in points], s=5, color=colour,
                         label=label)
        axis.axhline(0, color='grey', linewidth=0.5)
        axis.set_title(title, fontsize=10)
        axis.set_ylabel(unit)
        axis.legend(fontsize=8, loc='upper left')
        axis.grid(alpha=0.3)
    axes[2].set_xlabel('year')
    fig.suptitle("Eclipses against python3-ephem's Moon and Sun (our geometry) and Swiss "
                 'Ephemeris 2.10 (Moshier, refined on its positions)', fontsize=10)
    fig.tight_layout()
    fig.savefig(image, dpi=90)


def main():
    if len(sys.argv) not in (2, 3):
        raise SystemExit(__doc__)
    data = measure(sys.argv[1])
    table(data)
    plot(data, sys.argv[2] if len(sys.argv) == 3 else 'docs/eclipse-accuracy.png')


if __name__ == '__main__':
    main()
