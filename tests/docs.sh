#!/usr/bin/env bash
# Usage: docs.sh SOURCE VERSION MESSAGES PROGRAM [EMULATOR...]
# The README stays short enough to read through, keeps every message of
# MESSAGES and both exit statuses, and shows what PROGRAM prints of the
# shipped example. No page writes VERSION by hand: it goes stale when
# project() changes it.
set -euo pipefail
source=$1
version=$2
messages=$3
program=$4
shift 4
cd "$source"

fail() {
    echo "$*" >&2
    exit 1
}

lines=$(wc -l <README.md)
[ "$lines" -le 220 ] || fail "README.md has $lines lines, over 220"
while IFS= read -r message; do
    grep -qxF "    $message" README.md || fail "README.md does not show the message: $message"
done <"$messages"
for status in 'status 0' 'status 1'; do
    grep -qF "$status" README.md || fail "README.md does not give the exit $status"
done
output=$(mktemp)
trap 'rm -f "$output"' EXIT
(cd example && "$@" "$program" >"$output") || fail "$program failed on example/in.csv"
[ "$(wc -l <"$output")" -eq 2 ] || fail "$program printed $(cat -A "$output")"
while IFS= read -r line; do
    grep -qxF "    $line" README.md || fail "README.md does not show the example's line '$line'"
done < <(tr -d '\r' <"$output")
echo "README.md: $lines lines, every message and exit status, and the example's output"

by_hand="(?<![0-9.])${version//./\\.}(?![0-9]|\.[0-9])"
! grep -nP "$by_hand" README.md windows/CTIMNE.md docs/*.md ||
    fail "the pages above write the version $version by hand"
