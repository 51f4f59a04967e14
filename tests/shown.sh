#!/usr/bin/env bash
# Usage: shown.sh [-m PAGE]... EXAMPLE GUIDE..., with PROGRAM, and EMULATOR
# where it runs under one, in the environment.
# What the pages show of the program is what it does: each message of
# messages.tsv, which the program prints on its input, with N for the
# record, X the field and K a count of fields; and its output on EXAMPLE,
# but for a PAGE given with -m, which gives the messages in the list's
# order.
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
taken=()
# not_here WHY: the message of the list's current row, taken as listed.
not_here() {
    echo "$template" >>"$work/messages"
    taken+=("$name ($template): $1")
}
# Beyond the Linux program's address space, or the exe's 2 GB, as the build
# says; AddressSanitizer cannot be run past memory at all.
read_facts
windows="" past_memory=$((past_memory_mib << 20))
[[ $PROGRAM != *.exe ]] || windows=yes
messages=$(dirname "$0")/messages.tsv

# Each message of the list, as the program prints it on its input, with
# status 1 and nothing on standard output.
line=0
while IFS=$'\t' read -r template kind n x k bytes; do
    line=$((line + 1))
    [[ $template != '#'* ]] || continue
    name="$messages:$line" dir=$work/cases/$line out=$work/cases/$line/out status=0
    mkdir -p "$dir"
    [ "$bytes" != - ] || bytes=""
    # shellcheck disable=SC2059 # BYTES is a printf format
    case $kind in
    file | full | text-mode) printf "$bytes" >"$dir/in.csv" ;;
    # Reads of this file fail, which libc++ cannot tell from its end.
    unreadable) ln -s /proc/self/mem "$dir/in.csv" ;;
    # A hole reads as NUL bytes and takes no disk.
    past-memory) printf "$bytes" >"$dir/in.csv" && truncate -s "+$past_memory" "$dir/in.csv" ;;
    missing) ;;
    *) fail "$name: no kind of input '$kind'" ;;
    esac
    [ "$kind" != full ] || out=/dev/full
    # A message that this build cannot give is taken as listed; the builds
    # that can give it check it. Only the exe's text mode ends a file at a
    # Ctrl+Z, and AddressSanitizer ends a program that runs out of memory.
    if [ "$kind" = text-mode ] && [ -z "$windows" ]; then
        not_here "the exe's text mode alone gives it"
        continue
    fi
    if [ "$kind" = past-memory ] && [ -n "${SANITIZED-}" ]; then
        not_here "AddressSanitizer ends a program that runs out of memory"
        continue
    fi
    (cd "$dir" && memory_limit "${SANITIZED-}" "$windows" && "${emulator[@]}" "$PROGRAM" >"$out" 2>"$dir/err") ||
        status=$?
    [ "$kind" = full ] || [ ! -s "$out" ] || fail "$name: the program printed $(cat "$out")"
    message=$(tr -d '\r' <"$dir/err")
    if [ "$kind" = unreadable ] && [ "$message" = 'in.csv: zaznam 1 chybi' ]; then
        not_here "this build reads a failed read as the file's end"
        continue
    fi
    expected=$template
    [ "$n" = - ] || expected=${expected/zaznam N/"zaznam $n"}
    [ "$x" = - ] || expected=${expected/'"X"'/"\"$x\""}
    [ "$k" = - ] || expected=${expected/ma K /"ma $k "}
    { [ "$status" -eq 1 ] && [ "$message" = "$expected" ]; } ||
        fail "$name: status $status and the message: $message; not status 1 and: $expected"
    echo "$template" >>"$work/messages"
done <"$messages"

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
        awk -F '\t' -v page="$page" -v start="$message_start" '
            NR == FNR { printed[$0]; next }
            { at[++n] = $1; line[n] = $2 }
            END {
                for (i = 1; i <= n; i++)
                    for (j = i; j <= n && (j == i || substr(line[j], 1, 2) == ": "); j++)
                        shown[line[i] (j > i ? line[j] : "")]
                for (m in printed)
                    if (!(m in shown))
                        print page " does not show the message: " m
                for (i = 1; i <= n; i++) {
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
    # A page given with -m gives the messages and endings in the list's
    # order, which is the program's.
    [[ " ${pages[*]} " != *" $page "* ]] || faults+=$(plain "$page" | awk -F '\t' -v page="$page" '
        NR == FNR { if ($0 !~ /^#/) rank[$1] = ++r; next }
        /^    / {
            text = substr($0, 5)
            if (text ~ /^: /) text = current text; else current = text
            if (!(text in rank)) next
            if (rank[text] < last) print page ":" FNR ": out of the order of the program and messages.tsv: " text
            last = rank[text]
        }' "$messages" -)$'\n'
    [[ " ${pages[*]} " == *" $page "* ]] || ! grep -vxFf <(plain "$page" | sed -n 's/^    //p') "$work/output" ||
        faults+="$page does not show the example's output, above"$'\n'
done
[ -z "${faults//$'\n'/}" ] || fail "$(grep . <<<"$faults")"
for why in "${taken[@]}"; do
    echo "not run here, taken as listed: $why"
done
echo "${pages[*]} $* show every one of the program's $(wc -l <"$work/messages") messages, and $* the example's output"
