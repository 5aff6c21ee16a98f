#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer, UndefinedBehaviorSanitizer) and runs one
# of them for a number of seconds, starting from the seeds made of the test fixtures.
#
#   fuzz/run.sh TARGET [SECONDS]     TARGET: dossier, survey, points, theo, dossierform, version,
#                                    officials, format, or all (one after another)
#
# The working corpus stays in build-fuzz/corpus/TARGET between runs; an input that crashes, hangs
# (over 10 s) or breaks a checked property is written to build-fuzz/findings/TARGET/ and the script
# exits with 1. Copy a finding into tests/fixtures/fuzz/TARGET/ once it is fixed: the test suite
# replays that folder.
#
#   fuzz/run.sh --from-seeds TARGET [SECONDS]
#                                    CI's smoke run: starts from the committed seeds alone, in an
#                                    emptied build-fuzz/smoke-corpus/TARGET, so that what it finds
#                                    does not depend on earlier runs on the machine.
set -euo pipefail
corpora=corpus
if [ "${1:-}" = --from-seeds ]; then
    corpora=smoke-corpus
    shift
fi
cd "$(dirname "$0")/.."

usage() { echo "usage: fuzz/run.sh dossier|survey|points|theo|dossierform|version|officials|format|readings|all [SECONDS]" >&2; exit 2; }
[ $# -ge 1 ] && [ $# -le 2 ] || usage
target=$1
seconds=${2:-60}
[[ $seconds =~ ^[0-9]+$ ]] || usage
case $target in
    dossier|survey|points|theo|dossierform|version|officials|format|readings) targets=("$target") ;;
    all) targets=(dossier survey points theo dossierform version officials format readings) ;;
    *) usage ;;
esac

packages=(clang libclang-rt-dev cmake ninja-build)
scripts/install-packages.sh "${packages[@]}"

build=build-fuzz
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_COMPILER=clang++ -DZANDAVO_FUZZ=ON >/dev/null
cmake --build "$build" --parallel "$(nproc)" \
      --target fuzz_dossier fuzz_survey fuzz_points fuzz_theo fuzz_dossierform fuzz_version \
      fuzz_officials fuzz_format fuzz_readings \
      fuzz_seeds
rm -rf "$build/seeds"
"$build/fuzz/fuzz_seeds" "$build/seeds" tests/fixtures >/dev/null

status=0
for t in "${targets[@]}"; do
    seeds=$build/seeds/$t
    corpus=$build/$corpora/$t
    [ "$corpora" = corpus ] || rm -rf "$corpus"
    findings=$build/findings/$t
    mkdir -p "$seeds" "$corpus" "$findings"
    case $t in
        dossier)
            find tests/fixtures -name '*.hom' -size -64k -exec cp {} "$seeds"/ \;
            cp tests/fixtures/damaged/* "$seeds"/
            max_len=16384 ;;
        survey) max_len=8192 ;;
        points) max_len=8192 ;;
        theo)
            # Each shipped profile, a NUL, and its sample stream.
            for profile in data/Theodolites/*.theo; do
                name=$(basename "$profile" .theo)
                { cat "$profile"; printf '\0'; cat "tests/fixtures/theo/$name.stream"; } \
                    >"$seeds/${name// /-}"
            done
            max_len=8192 ;;
        dossierform)
            # Selector byte, then a stored dossier, a template or a site code list.
            for k in 0 1; do
                { printf "\\$(printf %o $k)"; cat data/Classic/Homo2026.txt data/Classic/Notice.txt; } >"$seeds/stored-$k"
                { printf "\\$(printf %o $((k + 2)))"; cat data/Disabled/Dis2026.txt; } >"$seeds/template-$k"
            done
            { printf '\004'; cat data/Classic/SiteCodes.txt; } >"$seeds/sitecodes"
            max_len=16384 ;;
        version)
            cp tests/fixtures/version/* "$seeds"/
            max_len=4096 ;;
        officials)
            # Selector byte: even, an officials file; odd, stored rows of a variant.
            for f in data/Classic/Officials.txt data/Cableski/CableskiOfficials.txt \
                     data/Barefoot/BarefootOfficials.txt; do
                { printf '\000'; cat "$f"; } >"$seeds/$(basename "$f" .txt)"
            done
            for k in 1 3 5; do
                printf "\\$(printf %o $k)CJ=SMITH;Anna;GBR;JN;E;Yes;No;;1;\r\nJudge1=a;b\r\n" >"$seeds/stored-$k"
            done
            max_len=8192 ;;
        readings) max_len=8192 ;; # seeds: tests/fixtures/fuzz/readings
        format)
            # Width byte, then a format file.
            { printf '\010'; cat "data/Homo2003 fmt.txt"; } >"$seeds/shipped"
            max_len=8192 ;;
    esac
    cp tests/fixtures/fuzz/"$t"/* "$seeds"/ 2>/dev/null || true
    dict=()
    [ -f "fuzz/$t.dict" ] && dict+=("-dict=fuzz/$t.dict")
    [ -f "$seeds.dict" ] && dict+=("-dict=$seeds.dict")

    log=$build/fuzz-$t.log
    echo "== fuzz_$t for $seconds s (log: $log)"
    set +e
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
        "$build/fuzz/fuzz_$t" "$corpus" "$seeds" "${dict[@]}" \
        -max_total_time="$seconds" -max_len="$max_len" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$findings/" >"$log" 2>&1
    rc=$?
    set -e
    last=$(grep -aE '^#[0-9]+' "$log" | tail -1 || true)
    execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
    cov=$(sed -n 's/.* cov: \([0-9]*\) .*/\1/p' <<<"$last")
    ft=$(sed -n 's/.* ft: \([0-9]*\) .*/\1/p' <<<"$last")
    corp=$(sed -n 's/.* corp: \([0-9]*\/[0-9]*[a-zA-Z]*\) .*/\1/p' <<<"$last")
    if [ $rc -eq 0 ]; then
        echo "fuzz_$t: no finding in $seconds s; ${execs:-?} executions (${speed:-?}/s)," \
             "coverage ${cov:-?} edges, ${ft:-?} features, corpus ${corp:-?}"
    else
        echo "fuzz_$t: FINDING after ${execs:-?} executions; see $log and $findings/"
        grep -aE 'PROPERTY BROKEN|ERROR: |runtime error|SUMMARY' "$log" | head -5 || true
        status=1
    fi
done
exit $status
