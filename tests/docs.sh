#!/usr/bin/env bash
# Usage: docs.sh SOURCE VERSION MESSAGES
# The README stays short enough to read through, and keeps every message of
# MESSAGES and both exit statuses. No page writes VERSION by hand: it goes
# stale when project() changes it.
set -euo pipefail
source=$1
version=$2
messages=$3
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
echo "README.md: $lines lines, every message and exit status"

by_hand="(?<![0-9.])${version//./\\.}(?![0-9]|\.[0-9])"
! grep -nP "$by_hand" README.md windows/CTIMNE.md docs/*.md ||
    fail "the pages above write the version $version by hand"
