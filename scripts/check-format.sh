#!/usr/bin/env bash
# Checks that every tracked C++ file is formatted as .clang-format says and prints what clang-format
# would change where one is not (exit 1). Data tables laid out by hand are fenced with
# "// clang-format off" / "// clang-format on".
# Usage: scripts/check-format.sh          (run from anywhere inside the checkout)
set -euo pipefail
cd "$(dirname "$0")/.."

clang_format=${CLANG_FORMAT:-clang-format}
if ! command -v "$clang_format" >/dev/null; then
    echo "Format check: $clang_format is not installed (scripts/install-packages.sh clang-format)." >&2
    exit 1
fi

if git rev-parse --git-dir >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files -- '*.cpp' '*.h' '*.hpp' '*.cc')
else
    mapfile -t files < <(find . -path ./build\* -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
fi

echo "Format check of ${#files[@]} C++ files ($("$clang_format" --version | head -1))"
bad=()
for f in "${files[@]}"; do
    if ! "$clang_format" --dry-run -Werror "$f" >/dev/null 2>&1; then
        bad+=("$f")
    fi
done
if [ "${#bad[@]}" -ne 0 ]; then
    for f in "${bad[@]}"; do
        "$clang_format" "$f" | diff -u --label "$f" --label "$f (formatted)" "$f" - || true
    done
    echo "Not formatted as .clang-format says: ${bad[*]}" >&2
    echo "Run: clang-format -i ${bad[*]}" >&2
    exit 1
fi
echo "Format check: ok"
