#!/usr/bin/env bash
# Builds Release and runs every speed measure of the program, then writes a summary (measure,
# target, result, ratio, pass) as build/bench-results/summary.json and summary.md.
# Usage: bench/run-all.sh [--keep-benchmarks]   (the option reuses the Google Benchmark results of
#        the previous run and measures only the processes and instruction counts again)
set -euo pipefail
keep=${1:-}
cd "$(dirname "$0")/.."
scripts/setup.sh build Release
scripts/install-packages.sh xvfb valgrind || echo "xvfb/valgrind missing: offscreen start-up, no instruction counts"

out=build/bench-results
if [ "$keep" != --keep-benchmarks ]; then rm -rf "$out"; fi
mkdir -p "$out"
work=$(mktemp -d)
xvfb_pid=
cleanup() { [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
timer=build/bench/drivers/zandavo_process_timer

# Google Benchmark measures, five repetitions each (medians in the summary).
for b in build/bench/bench_*; do
    [ "$keep" != --keep-benchmarks ] || break
    [ -f "$b" ] && [ -x "$b" ] || continue
    name=$(basename "$b")
    echo "== $name"
    QT_QPA_PLATFORM=offscreen "$b" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
        --benchmark_out="$out/gbench-$name.json" --benchmark_out_format=json >/dev/null
done

# Start-up, from launch to the end of the first paint, on a real X server where there is one.
if command -v Xvfb >/dev/null; then
    for d in $(seq 90 120); do [ -e "/tmp/.X$d-lock" ] || break; done
    Xvfb ":$d" -screen 0 1366x768x24 >/dev/null 2>&1 & xvfb_pid=$!
    sleep 1
    export DISPLAY=":$d"; unset QT_QPA_PLATFORM
    echo "platform: Xvfb" >"$out/platform.txt"
else
    export QT_QPA_PLATFORM=offscreen
    echo "platform: offscreen" >"$out/platform.txt"
fi
# A fresh user: no recent files, no stored window places.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
mkdir -p "$HOME"
export XDG_RUNTIME_DIR="$work/runtime"; mkdir -m 700 -p "$XDG_RUNTIME_DIR"
export ZANDAVO_EXIT_AFTER_FIRST_PAINT=1
fixture=tests/fixtures/print/courses.hom
[ -f bench/fixtures/ten-elements.hom ] && fixture=bench/fixtures/ten-elements.hom
echo "== start-up"
# Each group goes round its programs in turn (zandavo_process_timer with "--"), so that a slow
# spell of the machine weighs on the yardstick and the program alike.
split() { # FILE... : one file per program of the timer's report, in order
    python3 -c 'import json, sys
for obj, name in zip(json.load(sys.stdin), sys.argv[1:]):
    open(name, "w").write(json.dumps(obj) + "\n")' "$@"
}
"$timer" 30 build/bench/drivers/zandavo_bare_window -- build/app/zandavo -- build/app/zandavo "$fixture" |
    split "$out/proc-startup-bare.json" "$out/proc-startup-assistant.json" "$out/proc-startup-file.json"
# For the record: until what the window puts off past its first paint is done too (the file's
# first element shown); the bare window has nothing to put off and ends at its first paint.
ZANDAVO_EXIT_AFTER_FIRST_PAINT= ZANDAVO_EXIT_AFTER_START=1 \
    "$timer" 30 build/bench/drivers/zandavo_bare_window -- build/app/zandavo -- build/app/zandavo "$fixture" |
    split "$out/proc-ready-bare.json" "$out/proc-ready-assistant.json" "$out/proc-ready-file.json"

echo "== whole file to PDF"
"$timer" 5 build/cli/zandavo-cli pdf "$fixture" -o "$work/out.pdf" >"$out/proc-pdf.json"

echo "== idle window with a large clipboard"
build/bench/drivers/zandavo_idle_clipboard 10 20 >"$out/idle-clipboard.json" ||
    echo "FAIL: the idle window costs more with a large clipboard: $(cat "$out/idle-clipboard.json")"

echo "== large files"
build/bench/drivers/zandavo_workload --write-large "$work"
for f in one-16MiB-line 100000-elements; do
    "$timer" 3 build/cli/zandavo-cli list "$work/$f.hom" >"$out/proc-list-$f.json" || true
    "$timer" 3 build/app/zandavo "$work/$f.hom" >"$out/proc-window-$f.json" || true
    stat -c %s "$work/$f.hom" >"$out/size-$f.txt"
done
"$timer" 3 build/cli/zandavo-cli --help >"$out/proc-list-idle.json"

echo "== instruction counts"
if command -v valgrind >/dev/null; then
    bench/check-instructions.sh build/bench/drivers/zandavo_workload >"$out/instructions.txt" 2>&1 || true
fi

python3 bench/summarize.py "$out"
cat "$out/summary.md"
