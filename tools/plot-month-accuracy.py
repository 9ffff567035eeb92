#!/usr/bin/python3
"""How far the Moon's month (phases, moonsets, the Sun's rises, sets and
civil twilight, perigee and apogee) lies from the oracles: runs the built
month_events_test, which compares every row of
calculator/events/month_events_reference.txt (PyEphem and the Swiss
Ephemeris, written by month_events_reference.py), collects each error and
draws them (python3-matplotlib). Run with Debian's own interpreter:

    /usr/bin/python3 tools/plot-month-accuracy.py build/calculator/events/month_events_test [docs/month-accuracy.png]

It prints the figures as a Markdown table (count, median, worst of the
absolute errors) and draws one strip of points per comparison, on a
logarithmic scale of seconds (km for the apsides' distance).
"""
import collections
import os
import statistics
import subprocess
import sys
import tempfile


def errors_of(test):
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, 'errors.tsv')
        env = dict(os.environ, MONTH_EVENTS_ERRORS=path)
        subprocess.run([test, '--gtest_filter=*MeetThe*:*MeetsThe*'], env=env, check=True,
                       stdout=subprocess.DEVNULL)
        rows = collections.OrderedDict()
        with open(path) as f:
            for line in f:
                what, value = line.rstrip('\n').split('\t')
                rows.setdefault(what, []).append(abs(float(value)))
    return rows


def table(rows):
    print('| comparison | count | median | worst |')
    print('|---|---|---|---|')
    for what, values in rows.items():
        unit = '' if 'fraction' in what else (' km' if 'distance' in what else ' s')
        digits = 6 if 'fraction' in what else 2
        print('| %s | %d | %.*f%s | %.*f%s |' % (what, len(values), digits,
                                                 statistics.median(values), unit, digits,
                                                 max(values), unit))


def plot(rows, png):
    import matplotlib
    matplotlib.use('Agg')
    import matplotlib.pyplot as plt

    shown = [(w, v) for w, v in rows.items() if 'fraction' not in w]
    fig, ax = plt.subplots(figsize=(9, 0.42 * len(shown) + 1.2))
    for i, (what, values) in enumerate(shown):
        y = [len(shown) - 1 - i + 0.25 * ((k * 0.618) % 1 - 0.5) for k in range(len(values))]
        ax.scatter([max(v, 1e-3) for v in values], y, s=6, alpha=0.6)
        ax.plot([statistics.median(values)] * 2, [len(shown) - 1 - i - 0.3,
                                                   len(shown) - 1 - i + 0.3], color='black')
    ax.set_yticks(range(len(shown)))
    ax.set_yticklabels([w for w, _ in reversed(shown)], fontsize=8)
    ax.set_xscale('log')
    ax.set_xlabel('|error| against the oracle: seconds (km for the distance); bar: median')
    ax.grid(axis='x', alpha=0.3)
    fig.tight_layout()
    fig.savefig(png, dpi=90)


def main():
    if len(sys.argv) < 2:
        raise SystemExit(__doc__)
    rows = errors_of(sys.argv[1])
    table(rows)
    plot(rows, sys.argv[2] if len(sys.argv) > 2 else 'docs/month-accuracy.png')


if __name__ == '__main__':
    main()
