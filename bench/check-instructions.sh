#!/usr/bin/env bash
# Counts the instructions of each fixed workload under callgrind and compares them with the
# baseline in bench/instructions-baseline.txt: a count more than 5 % above its baseline fails,
# naming the workload. Framing must be linear: twice the bytes may cost at most 2.2 times the
# instructions, in either chunking.
# Usage: check-instructions.sh WORKLOAD_PROGRAM [--write-baseline]   (exit 77 = skipped)
set -euo pipefail
workload=$1
baseline="$(dirname "$0")/instructions-baseline.txt"
command -v valgrind >/dev/null || { echo "SKIP: valgrind is not installed"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

count() { # NAME [SCALE] -> instructions of the counted part
    local out="$work/callgrind.$1.${2:-1}"
    valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$out" \
        "$workload" "$1" "${2:-1}" >/dev/null 2>"$work/valgrind.log" ||
        { cat "$work/valgrind.log" >&2; echo "FAIL: workload $1 did not run" >&2; exit 1; }
    awk '/^totals:/ { total = $2 } END { print total }' "$out"
}

declare -A measured
for name in $("$workload" --list); do
    measured[$name]=$(count "$name")
    printf '%-24s %14s instructions\n' "$name" "${measured[$name]}"
done

status=0
for name in frame-records-1B frame-records-4KiB frame-garbage-1B frame-garbage-4KiB; do
    double=$(count "$name" 2)
    ratio=$(awk -v a="$double" -v b="${measured[$name]}" 'BEGIN { printf "%.3f", a / b }')
    echo "$name: twice the bytes cost $ratio times the instructions"
    awk -v r="$ratio" 'BEGIN { exit !(r > 2.2) }' && { echo "FAIL: $name is not linear ($ratio > 2.2)"; status=1; }
done

if [ "${2:-}" = "--write-baseline" ]; then
    { echo "# Instructions of each workload of zandavo_workload, counted by callgrind on a Release"
      echo "# build (bench/check-instructions.sh). Change only in a commit that says why."
      for name in $(printf '%s\n' "${!measured[@]}" | sort); do echo "$name ${measured[$name]}"; done
    } >"$baseline"
    echo "baseline written: $baseline"
    exit $status
fi

while read -r name expected; do
    case "$name" in ''|'#'*) continue ;; esac
    got=${measured[$name]:-}
    [ -n "$got" ] || { echo "FAIL: workload $name of the baseline no longer exists"; status=1; continue; }
    pct=$(awk -v g="$got" -v e="$expected" 'BEGIN { printf "%+.2f", (g - e) * 100 / e }')
    if awk -v g="$got" -v e="$expected" 'BEGIN { exit !(g > e * 1.05) }'; then
        echo "FAIL: $name takes $got instructions, $pct % against its baseline $expected"
        echo "      (an intended change: rerun with --write-baseline and say why in the commit)"
        status=1
    else
        echo "ok: $name $pct % against its baseline"
    fi
done <"$baseline"
exit $status
