#!/usr/bin/python3
"""The whole program's time under each rule: the calculator run as a process
on the sample birth over 120 months (examples/sample.in with line 8 set to
120), its console to /dev/null and its table to a file, as the front end runs
it apart from the pipe.

    tools/time-rules.py [-n RUNS] MIRZEL [MIRZEL...]

With several builds (before and after a change) the runs go round them in
turn, so that the load of a shared machine falls on all alike. Prints, per
build and rule, the fastest and the median run and the spread of the runs
(slowest over fastest), the noise of the machine meanwhile; and whether the
builds' tables are the same bytes.
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
RULES = {'default': None, 'sky': 'RULE=SKY'}


def parameter_file(rule_line):
    with open(os.path.join(HERE, '..', 'examples', 'sample.in'), 'rb') as f:
        lines = f.read().split(b'\r\n')[:10]
    lines[7] = b'120'
    lines[9] = b'rules.out'
    if rule_line:
        lines.append(rule_line.encode())
    return b'\r\n'.join(lines) + b'\r\n'


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    parser.add_argument('-n', '--runs', type=int, default=15)
    parser.add_argument('builds', nargs='+')
    args = parser.parse_args()
    times = {(b, r): [] for b in args.builds for r in RULES}
    tables = {}
    with tempfile.TemporaryDirectory() as folder:
        for rule, line in RULES.items():
            with open(os.path.join(folder, rule + '.in'), 'wb') as f:
                f.write(parameter_file(line))
        for _ in range(args.runs):
            for rule in RULES:
                for build in args.builds:
                    start = time.perf_counter()
                    subprocess.run([os.path.abspath(build), rule + '.in'], cwd=folder,
                                   stdout=subprocess.DEVNULL, check=True)
                    times[(build, rule)].append(time.perf_counter() - start)
                    with open(os.path.join(folder, 'rules.out'), 'rb') as f:
                        tables[(build, rule)] = f.read()
    for (build, rule), runs in times.items():
        print(f'{build}  {rule:7}  fastest {min(runs) * 1000:6.1f} ms  '
              f'median {statistics.median(runs) * 1000:6.1f} ms  '
              f'spread {max(runs) / min(runs):4.2f}  ({len(runs)} runs)')
    for rule in RULES:
        same = len({tables[(b, rule)] for b in args.builds}) == 1
        print(f'{rule} tables: {"the same bytes" if same else "DIFFER"}')
    return 0


if __name__ == '__main__':
    sys.exit(main())
