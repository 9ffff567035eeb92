#!/bin/sh
# Rises, sets, twilight and apsides of two builds over the same varied
# spans (month-events-dump.cpp): how many differ in kind or number, and the
# largest difference of an instant, per kind.
# Usage: tools/compare-month-events.sh OLD_SOURCE_ROOT OLD_BUILD NEW_SOURCE_ROOT NEW_BUILD [SPANS [syzygies]]
# (syzygies: the phases and the eclipses instead; see month-events-dump.cpp).
# (a build is a configured tree whose calculator libraries are built).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
spans=${5:-300}
which=${6:-rises}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dump() {  # source root, build, output
    lib="$2/calculator"
    c++ -std=c++20 -O2 -I"$1/calculator" "$here/month-events-dump.cpp" \
        "$lib/libmirzel_events.a" "$lib/libmirzel_sky.a" "$lib/libmirzel_base.a" \
        "$lib/platform/libmirzel_platform.a" -o "$work/dump"
    "$work/dump" "$spans" "$which" > "$3"
}
dump "$1" "$2" "$work/old.txt"
dump "$3" "$4" "$work/new.txt"
/usr/bin/python3 - "$work/old.txt" "$work/new.txt" <<'PY'
import sys
def spans(path):
    out, cur = [], None
    for line in open(path):
        a, b = line.split()[:2]
        if a == "span":
            cur = []
            out.append((line.split()[2], cur))
        else:
            cur.append((int(a), float(b)))
    return out
old, new = spans(sys.argv[1]), spans(sys.argv[2])
assert len(old) == len(new)
worst, mismatched, events = {}, 0, 0
for i, ((c0, e0), (c1, e1)) in enumerate(zip(old, new)):
    if c0 != c1 or [k for k, _ in e0] != [k for k, _ in e1]:
        mismatched += 1
        print(f"span {i}: converged {c0}/{c1}, {len(e0)}/{len(e1)} events, kinds differ")
        continue
    for (k, t0), (_, t1) in zip(e0, e1):
        events += 1
        d = abs(t1 - t0) * 86400.0
        if d > worst.get(k, (0.0, 0))[0]:
            worst[k] = (d, i)
print(f"{len(old)} spans, {events} events compared, {mismatched} spans differing in kinds")
for k in sorted(worst):
    print(f"kind {k}: largest difference {worst[k][0]:.4f} s (span {worst[k][1]})")
PY
