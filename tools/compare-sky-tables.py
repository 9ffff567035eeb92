#!/usr/bin/python3
"""Sky-rule tables of two builds of the calculator, compared byte for byte:
the result file, the console and the exit status of every run.

    tools/compare-sky-tables.py [-n TABLES] [-j JOBS] [--months M] OLD NEW

OLD and NEW are mirzel programs (a build of main and one of a branch). The
births are drawn from a fixed seed: years 1600 to 2400, every month and
hour, latitudes from 66 S to 66 N (a tenth of them above 55 degrees), every
longitude with its zone, with and without progressions; beside them one
table in twenty inside the polar circles (67 to 85 degrees, both
hemispheres), and one in ten with the events file (EVENTS=), compared too.
Prints how many tables and lines were compared and every run that differs;
exits 1 if any does.
"""
import argparse
import concurrent.futures
import os
import random
import subprocess
import sys
import tempfile


def angle(value):
    """Degrees as the parameter file writes them: '-33 52'."""
    sign = '-' if value < 0 else ''
    minutes = round(abs(value) * 60)
    return f'{sign}{minutes // 60} {minutes % 60:02d}'


def births(count, seed):
    rng = random.Random(seed)
    for k in range(count):
        polar = k % 20 == 19
        if polar:
            latitude = rng.uniform(67.0, 85.0)
        elif k % 10 == 3:
            latitude = rng.uniform(55.0, 66.0)
        else:
            latitude = rng.uniform(0.0, 66.0)
        latitude *= rng.choice((-1, 1))
        longitude = rng.uniform(-180.0, 180.0)
        zone = max(-12, min(12, round(longitude / 15.0)))
        year = rng.randint(1600, 2400)
        lines = [
            f'Table {k}',
            f'{rng.randint(1, 28):02d} {rng.randint(1, 12):02d} {year}',
            f'{rng.randint(0, 23):02d} {rng.randint(0, 59):02d}',
            str(zone),
            f'Place {k}',
            angle(latitude),
            angle(longitude),
            None,  # the month count
            rng.choice(('p', 'a')),
            'table.out',
            'RULE=SKY',
        ]
        if k % 10 == 7:
            lines.append('EVENTS=events.txt')
        yield k, lines


def run(program, lines, months, folder):
    os.makedirs(folder, exist_ok=True)
    text = [str(months) if line is None else line for line in lines]
    with open(os.path.join(folder, 'params.in'), 'wb') as f:
        f.write(('\r\n'.join(text) + '\r\n').encode())
    done = subprocess.run([program, 'params.in'], cwd=folder, capture_output=True, timeout=120)
    files = {}
    for name in ('table.out', 'events.txt'):
        path = os.path.join(folder, name)
        if os.path.exists(path):
            with open(path, 'rb') as f:
                files[name] = f.read()
    return done.returncode, done.stdout, done.stderr, files


def compare(job):
    old, new, months, root, (k, lines) = job
    before = run(old, lines, months, os.path.join(root, f'{k}-old'))
    after = run(new, lines, months, os.path.join(root, f'{k}-new'))
    table = before[3].get('table.out', b'')
    # A run that stops says why on its console's last line.
    why = before[1].rstrip(b'\r\n').split(b'\r\n')[-1].decode('cp866', 'replace') if before[0] else ''
    return k, lines, before == after, table.count(b'\r\n'), before[0], why


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    parser.add_argument('-n', '--tables', type=int, default=1000)
    parser.add_argument('-j', '--jobs', type=int, default=4)
    parser.add_argument('--months', type=int, default=120)
    parser.add_argument('--seed', type=int, default=31)
    parser.add_argument('old')
    parser.add_argument('new')
    args = parser.parse_args()
    old, new = os.path.abspath(args.old), os.path.abspath(args.new)
    differ = []
    tables = lines_total = polar = with_events = 0
    statuses = {}
    with tempfile.TemporaryDirectory() as root:
        jobs = [(old, new, args.months, root, b) for b in births(args.tables, args.seed)]
        with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
            for k, lines, same, count, status, why in pool.map(compare, jobs):
                tables += 1
                lines_total += count
                key = f'{status} {why.split(" near ")[0]}'.strip()
                statuses[key] = statuses.get(key, 0) + 1
                polar += k % 20 == 19
                with_events += len(lines) > 11
                if not same:
                    differ.append(k)
                    print(f'table {k} differs: {" | ".join(str(x) for x in lines)}')
    print(f'{tables} sky tables of {args.months} months ({polar} inside the polar circles, '
          f'{with_events} with the events file), {lines_total} table lines; {len(differ)} differ')
    for key, count in sorted(statuses.items()):
        print(f'  exit status {key}: {count}')
    return 1 if differ else 0


if __name__ == '__main__':
    sys.exit(main())
