#!/bin/sh
# Usage: cost.sh PROGRAM
# The program must start in fewer instructions than `head -n 2` on the same
# file, and a 200 MB file must cost it exactly what a small one does.
set -eu
program=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

instructions() {
    (cd "$dir" && valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null) |
        sed -n 's/.*Collected : //p'
}

printf 'Alfa;Beta;2;17.5\nGama;Delta;1;20\n' >"$dir/in.csv"
small=$(instructions "$program")
head=$(instructions head -n 2 in.csv)
truncate -s 200M "$dir/in.csv" # sparse, so it takes no disk
large=$(instructions "$program")

echo "instructions: vysledky $small, head -n 2 $head, vysledky on 200 MB $large"
[ -n "$small" ] && [ "$small" -lt "$head" ] && [ "$large" -eq "$small" ]
