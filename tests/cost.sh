#!/bin/sh
# Usage: cost.sh PROGRAM GNU-TIME
# The program must start in fewer instructions than `head -n 2` on the same
# file, and a 200 MB file must cost it exactly what a small one does. A 200 MB
# file whose first record has lost its ";"s must cost about what the same
# record costs in a small file, take no more memory than a small file, and
# still be rejected.
set -eu
program=$1
time=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

instructions() {
    (cd "$dir" && valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null) |
        sed -n 's/.*Collected : //p'
}

# Peak resident memory in KiB; the program's own status does not matter here.
peak() {
    (cd "$dir" && "$time" -f %M -o "$dir/peak" "$program" >/dev/null 2>&1) || true
    tail -n 1 "$dir/peak"
}

fail() {
    echo "$*" >&2
    exit 1
}

printf 'Alfa;Beta;2;17.5\nGama;Delta;1;20\n' >"$dir/in.csv"
small=$(instructions "$program")
small_peak=$(peak)
head=$(instructions head -n 2 in.csv)
truncate -s 200M "$dir/in.csv" # sparse, so it takes no disk
large=$(instructions "$program")

printf 'Alfa;Beta,2,17.5\nGama,Delta,1,20\n' >"$dir/in.csv"
small_malformed=$(instructions "$program")
{
    echo 'Alfa;Beta,2,17.5'
    yes 'Gama,Delta,1,20' | head -c 200M
} >"$dir/in.csv"
malformed=$(instructions "$program")
malformed_peak=$(peak)
status=0
(cd "$dir" && "$program" >"$dir/out" 2>"$dir/err") || status=$?

echo "instructions: vysledky $small, head -n 2 $head," \
    "vysledky on 200 MB $large, on a small malformed file $small_malformed," \
    "on 200 MB malformed $malformed"
echo "peak memory: vysledky $small_peak KiB, on 200 MB malformed $malformed_peak KiB"

[ -n "$small" ] && [ "$small" -lt "$head" ] || fail "start-up costs more than head -n 2"
[ "$large" -eq "$small" ] || fail "a large file costs more than a small one"
[ -n "$small_malformed" ] && [ $((malformed * 100)) -le $((small_malformed * 105)) ] ||
    fail "a large malformed file costs over 5% more than a small one"
[ "$malformed_peak" -le $((small_peak + 1024)) ] ||
    fail "a large malformed file takes more than 1 MiB over a small file's memory"
[ "$status" -eq 1 ] && [ ! -s "$dir/out" ] &&
    [ "$(cat "$dir/err")" = 'in.csv: zaznam 1 nema tvar jmeno;prijmeni;pokus;body' ] ||
    fail "a large malformed file is not rejected as record 1: status $status, $(cat "$dir/err")"
