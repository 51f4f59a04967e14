#!/usr/bin/env bash
# Usage: shown.sh [-m PAGE]... EXAMPLE GUIDE..., with PROGRAM, and EMULATOR
# where it runs under one, in the environment.
# What the pages show of the program is what it does: each message on the
# inputs below, with N for the record, X the field and K a count of fields,
# and its output on EXAMPLE, but for a PAGE given with -m.
set -euo pipefail
# shellcheck source=../tools/lib.sh
. "$(dirname "$0")/../tools/lib.sh"
pages=()
while [ "$1" = -m ]; do
    pages+=("$2")
    shift 2
done
example=$1
shift
read -r -a emulator <<<"${EMULATOR-}"
work=$(mktemp -d)
trap '[ -n "${KEEP-}" ] || rm -rf "$work"' EXIT
: >"$work/messages"
skipped=()
# Beyond the Linux program's address space, or the exe's 2 GB, as the build
# says; AddressSanitizer cannot be run past memory at all.
read_facts
windows="" past_memory=$((past_memory_mib << 20))
[[ $PROGRAM != *.exe ]] || windows=yes

# For each input, one for each message: the message, all the program shows
# with status 1, on an in.csv that KIND makes from BYTES, a printf format.
while read -r name kind n x k bytes; do
    dir=$work/cases/$name out=$work/cases/$name/out status=0
    mkdir -p "$dir"
    [ "$bytes" != - ] || bytes=""
    # shellcheck disable=SC2059 # BYTES is a printf format
    case $kind in
    file | full) printf "$bytes" >"$dir/in.csv" ;;
    # Reads of this file fail, which libc++ cannot tell from its end.
    unreadable) ln -s /proc/self/mem "$dir/in.csv" ;;
    # A hole reads as NUL bytes and takes no disk.
    past-memory) printf "$bytes" >"$dir/in.csv" && truncate -s "+$past_memory" "$dir/in.csv" ;;
    esac
    [ "$kind" != full ] || out=/dev/full
    if [ "$kind" = past-memory ] && [ -n "${SANITIZED-}" ]; then
        skipped+=("$name, as AddressSanitizer ends a program that runs out of memory")
        continue
    fi
    (cd "$dir" && memory_limit "${SANITIZED-}" "$windows" && "${emulator[@]}" "$PROGRAM" >"$out" 2>"$dir/err") ||
        status=$?
    [ "$kind" = full ] || [ ! -s "$out" ] || fail "$name: the program printed $(cat "$out")"
    message=$(tr -d '\r' <"$dir/err")
    if [ "$kind" = unreadable ] && [ "$message" = 'in.csv: zaznam 1 chybi' ]; then
        skipped+=("$name, as this build reads a failed read as the file's end")
        continue
    fi
    { [ "$status" -eq 1 ] && [ -n "$message" ] && [ "$(wc -l <<<"$message")" -eq 1 ]; } ||
        fail "$name: status $status and not one line: $message"
    [ "$n" = - ] || message=${message/"zaznam $n"/zaznam N}
    [ "$x" = - ] || message=${message/"\"$x\""/\"X\"}
    [ "$k" = - ] || message=${message/"ma $k "/ma K }
    echo "$message" >>"$work/messages"
done <<'TABLE'
missing       missing     - - - -
unreadable    unreadable  - - - -
utf16         file        - - - \xff\xfeA\0
no-record     file        2 - - A;B;2;1\n
blank         file        1 - - \n
empty-fields  file        1 - - ;;;\n
carriage      file        1 - - A;B;2;1\rC;D;1;3\r
nul           file        1 - - A\0;B;2;1\n
tabs          file        1 - - A\tB\t2\t1\n
commas        file        1 - - A,B,2,1\n
one-field     file        1 - - A\n
few-fields    file        2 - 3 A;B;2;1\nC;D;1\n
many-fields   file        1 - 6 A;B;2;1;;\n
long-name     file        2 - - A;B;2;1\naaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa;D;1;3\n
surname       past-memory 1 - - A;
attempt       file        2 2x - A;B;2;1\nC;D;2x;3\n
header        file        1 pokus - jmeno;prijmeni;pokus;body\n
quoted        file        1 "2" - A;B;"2";1\n
attempt-range file        1 2147483648 - A;B;2147483648;1\n
points        file        1 1x - A;B;2;1x\n
comma-points  file        1 17,5 - A;B;2;17,5\n
quoted-points file        1 "1" - A;B;2;"1"\n
points-range  file        1 1e400 - A;B;2;1e400\n
output        full        - - - A;B;2;1\nC;D;1;3\n
TABLE

# What the program prints of the example, through a file.
mkdir "$work/example"
tr -d '\r' <"$example" >"$work/example/in.csv"
(cd "$work/example" && "${emulator[@]}" "$PROGRAM" >out) || fail "the program failed on $example"
tr -d '\r' <"$work/example/out" >"$work/output"

# A message is a line, or a line and one of the endings after it; a line
# that begins as one must be one, its start or its ending.
faults=""
for page in "${pages[@]}" "$@"; do
    faults+=$(plain "$page" | awk '/^    / { print NR "\t" substr($0, 5) }' |
        awk -F '\t' -v page="$page" -v all="$((${#skipped[@]} == 0))" -v start="$message_start" '
            NR == FNR { printed[$0]; next }
            { at[++n] = $1; line[n] = $2 }
            END {
                for (i = 1; i <= n; i++)
                    for (j = i; j <= n && (j == i || substr(line[j], 1, 2) == ": "); j++)
                        shown[line[i] (j > i ? line[j] : "")]
                for (m in printed)
                    if (!(m in shown))
                        print page " does not show the message: " m
                for (i = 1; all && i <= n; i++) {
                    if (line[i] !~ start)
                        continue
                    found = 0
                    for (m in printed)
                        found = found || m == line[i] || index(m, line[i] ": ") == 1 ||
                            (line[i] ~ /^: / && substr(m, length(m) - length(line[i]) + 1) == line[i])
                    if (!found)
                        print page ":" at[i] ": a message that the program does not print: " line[i]
                }
            }' "$work/messages" -)$'\n'
    [[ " ${pages[*]} " == *" $page "* ]] || ! grep -vxFf <(plain "$page" | sed -n 's/^    //p') "$work/output" ||
        faults+="$page does not show the example's output, above"$'\n'
done
[ -z "${faults//$'\n'/}" ] || fail "$(grep . <<<"$faults")"
for why in "${skipped[@]}"; do
    echo "not run here: $why; so no line of the pages was checked to be a message"
done
echo "${pages[*]} $* show every one of the program's $(wc -l <"$work/messages") messages, and $* the example's output"
