#!/usr/bin/env bash
# Checks that docs/architecture.md names what exists: every source path it mentions is a file or
# folder of the tree, and every class of its glossary is declared in the file its row names. Notes
# that a class is still "being added" are stale once it is there. Prints each finding and exits
# with 1 when there is one.
# Usage: scripts/check-architecture-notes.sh [ROOT]
set -euo pipefail
root=${1:-$(dirname "$0")/..}
cd "$root"
notes=docs/architecture.md
status=0

# Paths in backticks: `app/TFormH.cpp`, `core/FastTrig.h`, `scripts/direction-table.py`.
while IFS= read -r path; do
    if [ ! -e "$path" ]; then
        echo "$notes: no such file: $path"
        status=1
    fi
done < <(grep -oE '`[a-z]+/[A-Za-z0-9_./-]+\.(h|cpp|py|sh)`' "$notes" | tr -d '`' | sort -u)

# Glossary rows: | `TName`, `TOther` | what it is | `dir/File.h`, `dir/Other.h` |
while IFS= read -r row; do
    classes=$(cut -d'|' -f2 <<<"$row" | grep -oE '`[A-Za-z_][A-Za-z0-9_]*`' | tr -d '`')
    files=$(cut -d'|' -f4 <<<"$row" | grep -oE '`[^`]+`' | tr -d '`')
    for class in $classes; do
        found=0
        for file in $files; do
            [ -f "$file" ] || continue
            if grep -qE "^(class|struct|enum( class)?) $class\b|^using $class =|^(inline )?(constexpr|const|extern const)[^=(]* $class\b|^[A-Za-z].*\b$class\(" "$file"; then
                found=1
            fi
        done
        if [ $found = 0 ]; then
            echo "$notes: $class is not declared in $files"
            status=1
        fi
    done
done < <(sed -n '/^## Glossary/,$p' "$notes" | grep -E '^\| `')

if grep -n 'being added' "$notes"; then
    echo "$notes: a class said to be \"being added\" exists: say what it is"
    status=1
fi
exit $status
