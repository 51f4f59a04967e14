#!/usr/bin/env bash
# Usage: cost.sh PROGRAM FLOOR VALGRIND GNU-TIME
# Start-up costs under 1.5 times FLOOR's instructions (the bound below), a
# 200 MB file no more than a small one, a bad record its line and no more:
# each large file is read as it should be, in a small file's memory.
set -eu # no pipefail: yes ends by SIGPIPE when head has read enough
# shellcheck source=../tools/lib.sh
. "$(dirname "$0")/../tools/lib.sh"
program=$1 floor=$2 valgrind=$3 time=$4
timeout=$(command -v timeout)
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

# In an empty environment, which the C runtime's start-up reads, so that no
# user's locale moves a figure; the limit stops a program that reads on.
instructions() { # instructions PROGRAM
    (cd "$dir" && env -i "$timeout" 60 "$valgrind" --tool=callgrind \
        --callgrind-out-file=/dev/null "$1" 2>&1 >/dev/null) | sed -n 's/.*Collected : //p'
}

# The program on in.csv prints OUT and says ERR, at most 1 MiB over a small
# file's peak memory, kept in kib.
shows() { # shows WHAT OUT ERR
    rm -f "$dir/peak"
    (cd "$dir" && "$timeout" 60 "$time" -f %M -o "$dir/peak" "$program" >"$dir/out" 2>"$dir/err") || true
    kib=$(tail -n 1 "$dir/peak")
    { [ "$(cat "$dir/out")" = "$2" ] && [ "$(cat "$dir/err")" = "$3" ]; } ||
        fail "$1 reads wrong: $(head -c 300 "$dir/out") $(head -c 300 "$dir/err")"
    [ -z "${small_peak-}" ] || [ "$kib" -le $((small_peak + 1024)) ] ||
        fail "$1 takes more than 1 MiB over a small file's memory: $kib KiB"
    echo "$1: $kib KiB at peak"
}
listing() { # listing POINTS
    printf 'Alfa Beta, 2. pokus, ziskane body: %s\nGama Delta, 1. pokus, ziskane body: 20' "$1"
}
shape() { # shape ENDING
    echo "in.csv: zaznam 1 nema tvar jmeno;prijmeni;pokus;body: $1"
}
# What a message quotes of a long field of START and then BYTE: 40 bytes.
shown() { # shown START BYTE
    printf '"%s%s..."' "$1" "$(printf '%*s' $((40 - ${#1})) '' | tr ' ' "$2")"
}

printf 'Alfa;Beta;2;17.5\nGama;Delta;1;20\n' >"$dir/in.csv"
small=$(instructions "$program")
floor_cost=$(instructions "$floor")
shows "the example" "$(listing 17.5)" ''
small_peak=$kib
truncate -s 200M "$dir/in.csv" # sparse, so it takes no disk
large=$(instructions "$program")

printf 'Alfa;Beta,2,17.5\nGama,Delta,1,20\n' >"$dir/in.csv"
small_malformed=$(instructions "$program")
{ echo 'Alfa;Beta,2,17.5' && yes 'Gama,Delta,1,20' | head -c 200M; } >"$dir/in.csv"
malformed=$(instructions "$program")
shows "a 200 MB file with a malformed record 1" '' "$(shape 'ma 2 pole misto 4')"
# Lines of 200 MB without any ";", each TEXT over and over.
while IFS=: read -r text ending; do
    yes "$(printf '%b' "$text")" | tr -d '\n' | head -c 200M >"$dir/in.csv"
    shows "a 200 MB line of '$text'" '' "$(shape "$ending")"
done <<'LINES'
a:radek nema zadny strednik
Jana,Novakova,2,17.5,:pole jsou oddelena carkou, ktera je i uvnitr pole
,:pole jsou oddelena carkou, ne strednikem
a :pole jsou oddelena mezerami, ne strednikem
 :radek je prazdny
;:radek ma jen prazdna pole
Jana\tNovakova\t2\t17.5\t:pole jsou oddelena tabulatorem, ne strednikem
LINES

# Fields of 200 MB: PREFIX, then 200 MB of the digit DIGIT, SUFFIX, and
# record 2; each reads as the same number written short would.
field() { # field WHAT PREFIX DIGIT SUFFIX OUT ERR
    { printf '%s' "$2" && head -c 200M /dev/zero | tr '\0' "$3" && printf '%s\nGama;Delta;1;20\n' "$4"; } >"$dir/in.csv"
    shows "$1" "$5" "$6"
}
field "an attempt of 200 MB of digits" 'Alfa;Beta;' 7 ';17.5' '' \
    "in.csv: zaznam 1: pokus $(shown '' 7) je mimo rozsah -2147483648 az 2147483647"
field "17.5 then 200 MB of zeros" 'Alfa;Beta;2;17.5' 0 '' "$(listing 17.5)" ''
field "0. then 200 MB of zeros, then 5" 'Alfa;Beta;2;0.' 0 5 "$(listing 0)" ''
field "1 then 200 MB of zeros" 'Alfa;Beta;2;1' 0 '' '' "in.csv: zaznam 1: body $(shown 1 0) jsou mimo rozsah"

ln -sf /dev/zero "$dir/in.csv"
zeros=$(instructions "$program")
shows "an endless stream of NUL bytes" '' "$(shape 'jmeno obsahuje nulovy bajt')"

echo "instructions: vysledky $small, the floor $floor_cost, vysledky on 200 MB $large," \
    "on a small malformed file $small_malformed, on 200 MB malformed $malformed, on /dev/zero $zeros"
# Most of either program's cost is the start-up of the C and C++ runtimes,
# which both pay alike. Here (Debian 12, GCC 12 and Clang 14, static) the
# program costs 1.17 times the floor with libstdc++ and 1.42 with libc++; a
# start-up a third dearer would cost 1.56 and 1.90. 1.5 passes the one with a
# margin on each library and fails the other on each.
{ [ -n "$small" ] && [ -n "$floor_cost" ]; } || fail "valgrind counted no instructions"
hundredths=$((small * 100 / floor_cost))
printf 'start-up: %d.%02d times the floor\n' $((hundredths / 100)) $((hundredths % 100))
[ "$hundredths" -lt 150 ] || fail "start-up costs $small instructions, 1.5 times or more the floor's $floor_cost"
{ [ -n "$large" ] && [ "$large" -le "$small" ]; } || fail "a large file costs more than a small one"
for cost in "$malformed" "$zeros"; do
    { [ -n "$small_malformed" ] && [ -n "$cost" ] && [ $((cost * 100)) -le $((small_malformed * 105)) ]; } ||
        fail "a large malformed file, or an endless stream of NUL bytes, costs over 5% more than a small malformed file"
done
