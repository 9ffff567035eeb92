#!/bin/sh
# What the city index costs the user, on the same X server (Xvfb), runs
# interleaved: the first key into "Город" with the index read ahead after the
# first paint (as the program does) and without (read at the key), each with
# the resident memory it adds to the window's; minima and medians.
#
#   tools/city-index-costs.sh [ROUNDS] [VESTREL...]
# VESTREL: whole programs (an older build's copy, say) whose resident memory
# is read after the window is shown and after a letter typed into "Город"
# (xdotool), for a comparison with builds without the benchmark.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
rounds=${1:-10}
[ $# -gt 0 ] && shift
benchmark="$here/build/frontend/windows/window_start_benchmark"
command -v xvfb-run >/dev/null || { echo "needs xvfb-run (xvfb)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/rounds.sh" <<'INNER'
#!/bin/sh
set -eu
rounds=$1; work=$2; benchmark=$3; shift 3
export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" LANG=C.UTF-8
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
rss() { awk '/^VmRSS/ {print $2}' "/proc/$1/status"; }
i=0
while [ "$i" -lt "$rounds" ]; do
    "$benchmark" first-key >>"$work/ahead" 2>/dev/null
    "$benchmark" first-key cold >>"$work/cold" 2>/dev/null
    n=0
    for program in "$@"; do
        n=$((n + 1))
        "$program" >/dev/null 2>&1 & pid=$!
        xdotool search --sync --pid "$pid" --name Vestrel >/dev/null
        sleep 1.5
        shown=$(rss "$pid")
        # The city field: without a window manager the main window stands
        # where it places itself, (239, 142).
        xdotool mousemove 371 324 click 1
        xdotool type --delay 100 "Mos"
        sleep 1.5
        echo "$shown $(rss "$pid")" >>"$work/program$n"
        kill "$pid"; wait "$pid" 2>/dev/null || true
    done
    i=$((i + 1))
done
INNER
xvfb-run -a -s "-screen 0 1280x1024x24" sh "$work/rounds.sh" "$rounds" "$work" "$benchmark" "$@"
stats() {  # column expression, file -> "min median"
    awk "{print $1}" "$2" | sort -n | awk '{v[NR]=$1} END {printf "%.1f %.1f", v[1], v[int((NR+1)/2)]}'
}
for mode in ahead cold; do
    key=$(stats '$4' "$work/$mode")
    if [ "$mode" = ahead ]; then memory=$(stats '($2 - $1) / 1024' "$work/$mode"); else memory=$(stats '($3 - $1) / 1024' "$work/$mode"); fi
    echo "index $mode: first key min ${key% *} ms median ${key#* } ms; index memory over the window's min ${memory% *} MiB median ${memory#* } MiB"
done
n=0
for program in "$@"; do
    n=$((n + 1))
    shown=$(stats '$1 / 1024' "$work/program$n"); added=$(stats '($2 - $1) / 1024' "$work/program$n")
    echo "$program: window ${shown#* } MiB (median), a letter typed adds min ${added% *} MiB median ${added#* } MiB"
done
