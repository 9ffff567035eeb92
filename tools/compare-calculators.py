#!/usr/bin/python3
"""Two builds of the calculator on the same births, table by table: the
check that a change meant to keep every byte keeps them, beside the
whole-range runs (tools/compare-range-tables.sh) and the staged search's
comparison (staged_search_test).

    tools/compare-calculators.py [-n COUNT] [--seed N] [--events] BEFORE AFTER

COUNT births (400 unless told; the same ones for the same seed), half under
each rule: the default rule over its whole window of dates (7300 BC to
3990), the sky rule over 600 BC to 2150; latitudes mostly within 60 degrees,
a third up to 80 (and to the poles under the default rule); every zone;
1 to 40 months; progressions on for half. Each build runs in a folder of its
own; the result files, the console bytes and the exit statuses must be the
same. With --events each run writes the events file too (lines 12 and 13,
the rule of the Moon without course alternating), which must be the same
bytes as well. Prints, per rule, the runs, their lines and how many differ,
with the parameter file of each differing run; the status is 1 when any
differs.
"""
import argparse
import concurrent.futures
import os
import random
import subprocess
import sys
import tempfile


def angle(minutes):
    sign = '-' if minutes < 0 else ''
    minutes = abs(minutes)
    return f'{sign}{minutes // 60} {minutes % 60}'


def birth(r, sky, events):
    if sky:
        year = r.choice([r.randint(-600, 1600), r.randint(1600, 2150), r.randint(1900, 2030)])
        widest = 80
    else:
        year = r.choice([r.randint(-7300, 3990), r.randint(1800, 2100)])
        widest = 90
    year = year or 1
    latitude = r.choice([r.randint(-3600, 3600), r.randint(-3600, 3600),
                         r.randint(-widest * 60, widest * 60)])
    lines = ['Compare', f'{r.randint(1, 28)} {r.randint(1, 12)} {year}',
             f'{r.randint(0, 23)} {r.randint(0, 59)} {r.randint(0, 59)}', str(r.randint(-12, 12)),
             'Anywhere', angle(latitude), angle(r.randint(-10799, 10799)),
             str(r.choice([1, 3, 12, r.randint(1, 40)])),
             'p' if r.random() < 0.5 and year < 3850 else 'a', 'compare.out']
    if sky or events:
        lines.append('RULE=SKY' if sky else 'RULE=ASCENDANT')
    if events:
        lines += ['EVENTS=compare.ev', r.choice(['VOID=TRADITIONAL', 'VOID=MODERN'])]
    return '\r\n'.join(lines) + '\r\n'


def run(build, text, folder):
    with open(os.path.join(folder, 'compare.in'), 'w', newline='', encoding='cp1251') as f:
        f.write(text)
    done = subprocess.run([build, 'compare.in'], cwd=folder, capture_output=True, timeout=600)
    written = []
    for name in ('compare.out', 'compare.ev'):
        path = os.path.join(folder, name)
        written.append(open(path, 'rb').read() if os.path.exists(path) else b'')
    return done.returncode, done.stdout, done.stderr, written[0], written[1]


def compare(builds, text):
    with tempfile.TemporaryDirectory() as a, tempfile.TemporaryDirectory() as b:
        before = run(builds[0], text, a)
        after = run(builds[1], text, b)
    differing = 0
    count = 0
    for kept in (3, 4):  # the table's lines and the events file's
        lines = before[kept].splitlines()
        other = after[kept].splitlines()
        count += len(lines)
        differing += sum(x != y for x, y in zip(lines, other)) + abs(len(lines) - len(other))
    return before == after, count, differing


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    parser.add_argument('-n', '--count', type=int, default=400)
    parser.add_argument('--seed', type=int, default=1)
    parser.add_argument('--events', action='store_true', help='write and compare events files')
    parser.add_argument('before')
    parser.add_argument('after')
    args = parser.parse_args()
    builds = [os.path.abspath(args.before), os.path.abspath(args.after)]
    r = random.Random(args.seed)
    texts = [birth(r, i % 2 == 1, args.events) for i in range(args.count)]
    totals = {False: [0, 0, 0, 0], True: [0, 0, 0, 0]}  # runs, lines, runs differing, lines
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count() // 2 or 1) as pool:
        for text, (same, lines, differing) in zip(texts, pool.map(lambda t: compare(builds, t),
                                                                  texts)):
            total = totals['RULE=SKY' in text]
            total[0] += 1
            total[1] += lines
            if not same:
                total[2] += 1
                total[3] += differing
                print('differs:', repr(text))
    for sky, (runs, lines, runs_differing, lines_differing) in totals.items():
        print(f'{"sky" if sky else "default"} rule: {runs} runs, {lines} lines; '
              f'{runs_differing} runs and {lines_differing} lines differ')
    return 1 if totals[False][2] or totals[True][2] else 0


if __name__ == '__main__':
    sys.exit(main())
