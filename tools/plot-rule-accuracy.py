#!/usr/bin/python3
"""How far each rule's lunar-day starts lie from the sky's: the built
calculator's tables against PyEphem (Debian's python3-ephem; the plot needs
python3-matplotlib). Run with Debian's own interpreter:

    /usr/bin/python3 tools/plot-rule-accuracy.py build/calculator/mirzel [docs/rule-accuracy.png]
    /usr/bin/python3 tools/plot-rule-accuracy.py --check FIXTURE_FOLDER...

For Kolkata, Moscow, St Petersburg and Arkhangelsk it runs the calculator
with both rules over 12 months from 1 January 2025 and measures every line:
lunar day 1 against the nearest true new moon (ephem.previous_new_moon /
next_new_moon), every other day against the nearest visible moonrise. The
moonrises are the almanacs' convention as the events tests use it: height 0,
pressure = 0, horizon = -0:34, the upper limb (ephem's topocentric Moon and
its radius); they are found from ephem's altitudes by a scan (ten-minute
steps, one minute near the horizon) and halving, so that rises near the
polar circle are not skipped. It prints the figures as a Markdown table and
draws the plot.

--check compares fixture tables made under the sky rule (their second
heading line ends in ", Rule = SKY") with the same oracle: every day 1
within 30 s of a true new moon, every later line within 2 s of a visible
moonrise (the table rounds to the second), 10 s beyond 60 degrees of
latitude, where the Moon can rise slowly enough for an arc second to be
seconds of time.
"""
import bisect
import math
import os
import statistics
import subprocess
import sys
import tempfile

import ephem

DUBLIN = 2415020.0
PLACES = [
    # name, latitude, longitude (degrees, east positive, whole arc minutes as
    # the parameter file gives them), zone line
    ('Kolkata', 22 + 34 / 60, 88 + 22 / 60, '5:30'),
    ('Moscow', 55 + 45 / 60, 37 + 37 / 60, '3'),
    ('St Petersburg', 59 + 56 / 60, 30 + 19 / 60, '3'),
    ('Arkhangelsk', 64 + 32 / 60, 40 + 33 / 60, '3'),
]
SIX_HOURS = 6 * 3600


def angle_line(degrees):
    sign = '-' if degrees < 0 else ''
    minutes = round(abs(degrees) * 60)
    return '%s%d %02d' % (sign, minutes // 60, minutes % 60)


def run_table(mirzel, name, lat, lon, zone_line, sky, months=12):
    with tempfile.TemporaryDirectory() as folder:
        lines = [name, '01 01 2025', '00 00', zone_line, name, angle_line(lat), angle_line(lon),
                 str(months), 'a', 'table.out'] + (['RULE=SKY'] if sky else [])
        with open(os.path.join(folder, 'params.in'), 'wb') as f:
            f.write(''.join(line + '\r\n' for line in lines).encode('cp1251'))
        subprocess.run([os.path.abspath(mirzel), 'params.in'], cwd=folder, check=True,
                       stdout=subprocess.DEVNULL)
        with open(os.path.join(folder, 'table.out'), 'rb') as f:
            return f.read().decode('cp1251')


def parse_table(text):
    """(heading lines, [(jd ut, lunar day)]) of a result file."""
    lines = text.split('\r\n')
    second = lines[1]
    zone_text = None
    if ', Time_zone = ' in second:
        zone_text = second.split(', Time_zone = ')[1].split(',')[0]
    else:
        zone_text = lines[0][lines[0].rindex('(') + 1:-1]
    sign = -1 if zone_text.startswith('-') else 1
    parts = zone_text.lstrip('-').split(':')
    zone = sign * (int(parts[0]) + (int(parts[1]) / 60 if len(parts) > 1 else 0))
    rows = []
    for line in lines[3:]:
        fields = line.split()
        if len(fields) < 4:
            continue
        day, month, year = (int(x) for x in fields[0].split('.'))
        hours, minutes, seconds = (int(x) for x in fields[2].split(':'))
        date = ephem.Date('%d/%d/%d' % (year, month, day))
        jd = float(date) + DUBLIN + (hours * 3600 + minutes * 60 + seconds) / 86400 - zone / 24
        rows.append((jd, int(fields[3])))
    return lines[:2], rows


class Sky:
    """The oracle's visible moonrises and new moons over a span of days."""

    def __init__(self, lat, lon, first, last):
        self.observer = ephem.Observer()
        self.observer.lat = str(lat)
        self.observer.lon = str(lon)
        self.observer.elevation = 0
        self.observer.pressure = 0
        self.observer.horizon = '-0:34'
        self.moon = ephem.Moon()
        self.rises = self._rises(first, last)

    def height(self, jd):
        self.observer.date = jd - DUBLIN
        self.moon.compute(self.observer)
        return self.moon.alt + self.moon.radius - self.observer.horizon

    def _rises(self, first, last):
        rises = []
        a, ga = first, self.height(first)
        while a < last:
            step = (1 if abs(ga) < 0.02 else 10) / 1440
            b = a + step
            gb = self.height(b)
            if ga < 0 <= gb:
                lo, hi = a, b
                while hi - lo > 1e-8:
                    mid = 0.5 * (lo + hi)
                    if self.height(mid) < 0:
                        lo = mid
                    else:
                        hi = mid
                rises.append(hi)
            a, ga = b, gb
        return rises

    def to_rise(self, jd):
        """Seconds from the nearest visible moonrise to jd."""
        i = bisect.bisect_left(self.rises, jd)
        near = [self.rises[k] for k in (i - 1, i) if 0 <= k < len(self.rises)]
        return min((jd - r for r in near), key=abs) * 86400

    @staticmethod
    def to_new_moon(jd):
        d = jd - DUBLIN
        near = [float(ephem.previous_new_moon(d)), float(ephem.next_new_moon(d))]
        return min((d - n for n in near), key=abs) * 86400


def distances(sky, rows):
    new_moon, rise = [], []
    for jd, lunar_day in rows:
        if lunar_day == 1:
            new_moon.append((jd, sky.to_new_moon(jd)))
        else:
            rise.append((jd, sky.to_rise(jd)))
    return new_moon, rise


def figures(values):
    a = sorted(abs(v) for v in values)
    if not a:
        return None
    p95 = a[min(len(a) - 1, math.ceil(0.95 * len(a)) - 1)]
    return statistics.median(a), p95, a[-1]


def show(seconds):
    if seconds < 60:
        return '%.1f s' % seconds
    return '%.1f min' % (seconds / 60)


def measure(mirzel, png):
    results = []
    print('| place | rule | lines | to the visible moonrise: median | 95 % | worst '
          '| > 6 h from any rise | day 1 to the true new moon: median | worst |')
    print('|---|---|---|---|---|---|---|---|---|')
    for name, lat, lon, zone_line in PLACES:
        sky = None
        for rule, is_sky in (('Ascendant', False), ('sky', True)):
            _, rows = parse_table(run_table(mirzel, name, lat, lon, zone_line, is_sky))
            if sky is None:
                sky = Sky(lat, lon, rows[0][0] - 3, rows[-1][0] + 3)
            new_moon, rise = distances(sky, rows)
            rm, r95, rw = figures([s for _, s in rise])
            nm, _, nw = figures([s for _, s in new_moon])
            far = sum(1 for _, s in rise if abs(s) > SIX_HOURS)
            print('| %s %.2f° | %s | %d | %s | %s | %s | %d | %s | %s |'
                  % (name, lat, rule, len(rows), show(rm), show(r95), show(rw), far, show(nm),
                     show(nw)))
            results.append((name, rule, new_moon, rise))
    if png:
        plot(results, png)


def plot(results, png):
    import matplotlib
    matplotlib.use('Agg')
    import matplotlib.dates as mdates
    import matplotlib.pyplot as plt

    def dates(jds):
        return [mdates.num2date(jd - 2440587.5) for jd in jds]  # matplotlib counts from 1970

    fig, axes = plt.subplots(len(PLACES), 1, figsize=(10, 11), sharex=True)
    styles = {'Ascendant': ('tab:red', 'Ascendant rule (default)'),
              'sky': ('tab:blue', 'sky rule (RULE=SKY)')}
    for ax, (name, lat, *_rest) in zip(axes, PLACES):
        for place, rule, new_moon, rise in results:
            if place != name:
                continue
            color, label = styles[rule]
            ax.scatter(dates([j for j, _ in rise]), [max(abs(s), 0.1) for _, s in rise], s=6,
                       color=color, label=label + ': days 2-30 to the moonrise')
            ax.scatter(dates([j for j, _ in new_moon]), [max(abs(s), 0.1) for _, s in new_moon],
                       s=40, marker='D', facecolors='none', edgecolors=color,
                       label=label + ': day 1 to the new moon')
        ax.set_yscale('log')
        ax.set_ylim(0.05, 5e5)
        ax.axhline(60, color='grey', lw=0.5, ls=':')
        ax.axhline(3600, color='grey', lw=0.5, ls=':')
        ax.set_title('%s, %.2f° N' % (name, lat), fontsize=10)
        ax.set_ylabel('|start − sky|, s')
        ax.grid(True, which='major', axis='y', alpha=0.3)
    axes[0].legend(fontsize=7, loc='upper right', ncol=2)
    axes[-1].xaxis.set_major_formatter(mdates.DateFormatter('%b %Y'))
    fig.suptitle('Lunar-day starts against the visible moonrise and the true new moon '
                 '(PyEphem), 12 months from 1 January 2025', fontsize=11)
    fig.tight_layout()
    fig.savefig(png, dpi=90)
    print('wrote ' + png)


def check(folders):
    failed = False
    for folder in folders:
        with open(os.path.join(folder, 'expected.out'), 'rb') as f:
            heading, rows = parse_table(f.read().decode('cp1251'))
        if not heading[1].endswith(', Rule = SKY'):
            continue
        with open(os.path.join(folder, 'params.in'), 'rb') as f:
            lines = f.read().decode('cp1251').split('\r\n')

        def degrees(text):
            numbers = [float(x) for x in text.replace('-', ' ').split()]
            value = numbers[0] + (numbers[1] / 60 if len(numbers) > 1 else 0)
            return -value if text.strip().startswith('-') else value

        latitude = degrees(lines[5])
        sky = Sky(latitude, degrees(lines[6]), rows[0][0] - 3, rows[-1][0] + 3)
        new_moon, rise = distances(sky, rows)
        nw = max(abs(s) for _, s in new_moon)
        rw = max((abs(s) for _, s in rise), default=0.0)
        bad = nw > 30 or rw > (2 if abs(latitude) <= 60 else 10)
        failed = failed or bad
        print('%s: %d lines, new moons within %.1f s, moonrises within %.2f s%s'
              % (os.path.basename(folder.rstrip('/')), len(rows), nw, rw,
                 ' - FAILED' if bad else ''))
    return 1 if failed else 0


def main():
    if len(sys.argv) > 1 and sys.argv[1] == '--check':
        return check(sys.argv[2:])
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    measure(sys.argv[1], sys.argv[2] if len(sys.argv) > 2 else None)
    return 0


if __name__ == '__main__':
    sys.exit(main())
