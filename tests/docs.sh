#!/usr/bin/env bash
# Usage: docs.sh SOURCE VERSION
# The README is a front page: at most 120 lines, its two commands, which
# build and run the program and its tests, in its first 60, and both exit
# statuses. No page writes VERSION by hand: it goes stale when project()
# changes it.
set -euo pipefail
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"
cd "$1"
version=$2

lines=$(wc -l <README.md)
[ "$lines" -le 120 ] || fail "README.md has $lines lines, over 120"
for command in '(cd example && ../build/vysledky)' 'ctest --test-dir build'; do
    at=$(grep -nF -- "$command" README.md | head -n 1 | cut -d: -f1)
    { [ -n "$at" ] && [ "$at" -le 60 ]; } || fail "README.md gives no command with '$command' in its first 60 lines"
done
for status in 'status 0' 'status 1'; do
    grep -qF "$status" README.md || fail "README.md does not give the exit $status"
done
echo "README.md: $lines lines, its two commands in its first 60, and both exit statuses"

by_hand="(?<![0-9.])${version//./\\.}(?![0-9]|\.[0-9])"
! grep -nP "$by_hand" README.md windows/*.md docs/*.md || fail "the pages above write the version $version by hand"
