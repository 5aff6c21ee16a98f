#!/usr/bin/env bash
# Checks that the C++ lines a branch changes are formatted as .clang-format says, and prints the
# change clang-format wants when they are not (exit 1).
# The lines compared are those of the working tree that differ from the merge base of HEAD and the
# base: the first argument, else $ZANDAVO_FORMAT_BASE, else the main branch (local `main`, else
# `origin/main`). On main itself only uncommitted changes are compared, so lines that have already
# landed never fail a later run; a branch is checked for what it adds before it lands.
# Usage: scripts/check-format.sh [BASE]
set -euo pipefail
cd "$(dirname "$0")/.."

if ! git rev-parse --git-dir >/dev/null 2>&1; then
    echo "Format check: not a git checkout; skipped."
    exit 0
fi
base=${1:-${ZANDAVO_FORMAT_BASE:-}}
if [ -z "$base" ]; then
    base=HEAD
    for ref in main origin/main; do
        if git rev-parse -q --verify "$ref^{commit}" >/dev/null; then
            base=$ref
            break
        fi
    done
fi
if ! base=$(git merge-base "$base" HEAD 2>/dev/null); then
    echo "Format check: no common commit with $base (shallow clone?); skipped."
    exit 0
fi

echo "Format check of the C++ lines changed since $(git log -1 --format='%h %s' "$base" | cut -c1-72)"
# --diff compares the working tree with the base and changes nothing.
status=0
diff=$(git clang-format --diff --extensions cpp,h,hpp,cc "$base" -- 2>&1) || status=$?
if grep -q '^diff --git' <<<"$diff"; then
    echo "$diff"
    echo "These lines are not formatted as .clang-format says: run 'git clang-format $base'." >&2
    exit 1
fi
if [ "$status" -ne 0 ]; then
    echo "$diff" >&2
    echo "Format check: git clang-format failed." >&2
    exit 1
fi
echo "Format check: ok"
