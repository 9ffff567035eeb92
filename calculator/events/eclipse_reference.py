#!/usr/bin/python3
"""Writes eclipse_reference.txt: lunar and solar eclipses from Swiss
Ephemeris (Debian's libswe-dev, Moshier mode, no data files), the oracle of
the eclipse tests.

    apt-get install libswe-dev gcc
    /usr/bin/python3 calculator/events/eclipse_reference.py > calculator/events/eclipse_reference.txt

The library is C: eclipse_reference.c is built here, in a scratch folder,
and run; the project's build never links it.

Its eclipse searches stop a few seconds from their instants: each line
carries them, and beside them the instants refined on the library's own
Moon and Sun by our definitions (eclipse_reference.c says how).

Its conventions, against ours (lunar_eclipse.h, solar_eclipse.h):
- Earth's shadow: the library enlarges it as Danjon did (the Earth's radius
  by 1/85), as we do: its own contacts lie 1.9 s (median) from ours, where
  Chauvenet's rule would move them by 20 to 90 s. Its magnitudes are not
  quite the plain formula's (up to 0.00075 from Danjon's radii on its own
  positions), so the lines carry those too;
- radii: Moon 1738.15 km (diameter 3476.3), Sun 696000 km, Earth
  6378.14 km; we take the Moon at 1738.09 km, k = 0.2725076 of the
  Earth's radius as the Five Millennium Canon does: 0.03" apart, and the
  refined instants take ours;
- Delta-T: its own (Stephenson, Morrison and Hohenkerk 2016 and the
  observed values, then its extrapolation). Lunar and global solar instants
  are written in TT, UT + its Delta-T, so the models do not enter; for the
  local circumstances, in UT, it is given ours (swe_set_delta_t_userdef,
  our value on the eclipse's day, from calculator/sky/delta_t.cpp built
  here), and each line carries the library's own beside it.
"""
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SKY = os.path.join(HERE, '..', 'sky')

# Our Delta-T every day of 1950-2050, for the oracle's local circumstances:
# the convention the comparison shares, not a part of what it checks.
DELTA_T_GRID = r"""
#include <cstdio>
#include "sky/delta_t.h"
int main() {
    for (double jd = 2433282.5; jd <= 2469808.5; jd += 1.0) {
        std::printf("%.1f %.6f\n", jd, mirzel::sky::DeltaTSeconds(jd));
    }
}
"""


def main():
    with tempfile.TemporaryDirectory() as scratch:
        program = os.path.join(scratch, 'eclipse_reference')
        subprocess.run(['gcc', '-O2', '-o', program, os.path.join(HERE, 'eclipse_reference.c'),
                        '-lswe', '-lm'], check=True)
        grid_source = os.path.join(scratch, 'delta_t_grid.cpp')
        with open(grid_source, 'w') as f:
            f.write(DELTA_T_GRID)
        grid = os.path.join(scratch, 'delta_t_grid')
        subprocess.run(['g++', '-std=c++20', '-O2', '-I', os.path.join(HERE, '..'), '-o', grid,
                        grid_source, os.path.join(SKY, 'delta_t.cpp'),
                        os.path.join(SKY, 'coordinates.cpp')], check=True)
        grid_file = os.path.join(scratch, 'delta_t.txt')
        with open(grid_file, 'w') as f:
            subprocess.run([grid], check=True, stdout=f)
        text = subprocess.run([program, grid_file], check=True, capture_output=True,
                              text=True).stdout
    sys.stdout.write(text.splitlines()[0] + '\n')
    sys.stdout.write(
        '# Instants refined on the library\'s positions, then its own (eclipse_reference.c).\n'
        '# lunar <type 1 penumbral 2 partial 3 total> <greatest JD TT> <P1> <U1> <U2> <U3> <U4> <P4>'
        ' (0: none) <its umbral magnitude> <its penumbral magnitude> <its greatest> <its P1 .. P4>'
        ' <umbral and penumbral magnitudes by Danjon on its positions>\n'
        '# solar <type 1 partial 2 annular 3 total 4 hybrid> <greatest JD TT> <magnitude>'
        ' <magnitude, ratio of diameters for central ones> <central 1|0> <its greatest>\n'
        '# local <latitude> <longitude east> <C1 JD UT> <maximum JD UT> <C4 JD UT> <magnitude>'
        ' <obscuration> <its own Delta-T s> <Sun up at C1> <at maximum> <at C4> <its C1> <maximum> <C4>\n')
    sys.stdout.write(''.join(line + '\n' for line in text.splitlines()[1:]))


if __name__ == '__main__':
    main()
