#!/usr/bin/env bash
# Checks that the C++ lines changed since a base commit are formatted as .clang-format says, and
# prints the change clang-format wants when they are not (exit 1).
# Base: the first argument, else $ZANDAVO_FORMAT_BASE, else the commit named in .ci/format-base
# (from which on every change is checked), else HEAD's parent; the lines compared are those
# changed since the merge base of that commit and HEAD, so a clean clone with its history works.
# Usage: scripts/check-format.sh [BASE]
set -euo pipefail
cd "$(dirname "$0")/.."

base=${1:-${ZANDAVO_FORMAT_BASE:-}}
if [ -z "$base" ] && [ -f .ci/format-base ]; then
    base=$(tr -d '[:space:]' < .ci/format-base)
fi
if [ -z "$base" ] || ! git cat-file -e "$base^{commit}" 2>/dev/null; then
    base=HEAD~1
fi
if ! base=$(git merge-base "$base" HEAD 2>/dev/null); then
    echo "Format check: no earlier commit to compare with (shallow clone?); skipped."
    exit 0
fi

echo "Format check of the C++ lines changed since $(git log -1 --format='%h %s' "$base" | cut -c1-72)"
# --diff compares the working tree (in CI: HEAD) with the base and changes nothing.
diff=$(git clang-format --diff --extensions cpp,h,hpp,cc "$base" -- 2>&1 || true)
if grep -q '^diff --git' <<<"$diff"; then
    echo "$diff"
    echo "These lines are not formatted as .clang-format says: run 'git clang-format $base'." >&2
    exit 1
fi
echo "Format check: ok"
