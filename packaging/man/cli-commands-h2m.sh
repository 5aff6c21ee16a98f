#!/bin/sh
# Writes a help2man include section with the --help of every command of zandavo-cli, so that the
# manual page shows each command's arguments and options as the program itself describes them:
# the usage line, the description as a filled paragraph, then the options as they are laid out.
# Usage: cli-commands-h2m.sh PROGRAM > OUT.h2m
set -eu
program=$1
echo "[commands in detail]"
for command in $("$program" --help | sed -n '/^Commands:/,$ s/^  \([a-z][a-z-]*\) .*/\1/p'); do
    echo ".SS $command"
    "$program" "$command" --help |
        sed -e "s|^Usage: [^ ]*zandavo-cli|zandavo-cli|" -e 's/\\/\\e/g' -e "s/^\\([.']\\)/\\\\\\&\\1/" \
            -e '/--help-all/d' |
        awk 'NR == 1 { print ".B " $0; print ".br"; next }
             !laid && /^$/ { laid = 1; print ".PP"; print ".nf"; next }
             { print }
             END { if (laid) print ".fi" }'
done
