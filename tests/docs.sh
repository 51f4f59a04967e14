#!/usr/bin/env bash
# Usage: docs.sh SOURCE VERSION
# The README is a front page: at most 120 lines, its two commands, which
# build and run the program and its tests, in its first 100, and both exit
# statuses. No page writes VERSION by hand in a name, of a file, a folder or
# a tag, which goes stale when the file VERSION changes; a sentence may name
# another program's version, such as CMake 3.25.1. Nor does a file that makes
# the exe write it, in dots or commas, but take it from the build.
set -euo pipefail
# shellcheck source=../tools/lib.sh
. "$(dirname "$0")/../tools/lib.sh"
cd "$1"
version=$2

lines=$(wc -l <README.md)
[ "$lines" -le 120 ] || fail "README.md has $lines lines, over 120"
for command in '(cd example && ../build/vysledky)' 'ctest --test-dir build'; do
    at=$(grep -nF -- "$command" README.md | head -n 1 | cut -d: -f1)
    { [ -n "$at" ] && [ "$at" -le 100 ]; } || fail "README.md gives no command with '$command' in its first 100 lines"
done
for status in 'status 0' 'status 1'; do
    grep -qF "$status" README.md || fail "README.md does not give the exit $status"
done
echo "README.md: $lines lines, its two commands in its first 100, and both exit statuses"

dotted="(?<![0-9.])${version//./\\.}(?![0-9]|\.[0-9])"
# A name with a build type after the version, such as the widest name a
# guide must fit, is no release's.
typed="(?!-[a-z0-9]+-(Debug|RelWithDebInfo|MinSizeRel)\b)"
in_name="((?<=[A-Za-z_/-])$dotted$typed|$dotted$typed(?=[-_/]|\.[A-Za-z]))"
! grep -nP "$in_name" README.md windows/*.md docs/*.md ||
    fail "the pages above write the version $version by hand in a name, which goes stale: write VERSION instead"
commas="(?<![0-9,])${version//./,}(,0)?(?![0-9,])"
# cmake/version.cmake gives the widest version, which is none by hand.
inputs=(CMakeLists.txt windows/*.in windows/*.manifest)
for input in cmake/*.cmake; do
    [ "$input" = cmake/version.cmake ] || inputs+=("$input")
done
! grep -nP "$dotted|$commas" "${inputs[@]}" ||
    fail "the build's files above write the version $version by hand, which the file VERSION gives them"
