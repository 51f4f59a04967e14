#!/usr/bin/env bash
# Usage: tools/release.sh [--repository URL] VERSION
#        tools/release.sh --clean
# Releases VERSION of this checkout (docs/download.md#releasing): commits the
# version, builds and tests a clean clone of it, packs and checks the ZIP,
# and only then tags and pushes to the repository, by default the origin. A
# failed or stopped step is named and what it made taken back, so nothing is
# published; what a killed release left is taken back by the next run, or
# by --clean alone.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
. "$top/tools/lib.sh"
cd "$top"
usage="usage: tools/release.sh [--repository URL] VERSION, or tools/release.sh --clean"

# What a release in progress has made, KEY=VALUE a line, written before each
# is made: a SIGKILL runs no trap, so the next run reads it to take back.
state=build-release/.release-in-progress
record() { # record KEY VALUE...
    mkdir -p build-release
    { printf 'stopped_%s=(' "$1" && shift && printf ' %q' "$@" && echo ' )'; } >>"$state"
}

# A release's temporary folder goes, with the Wine server of its clone,
# which Wine finds under the TMPDIR that the release ran with.
remove_folder() { # remove_folder FOLDER TMPDIR
    local prefix=""
    [ -n "$1" ] || return 0
    if [ -f "$1/vysledky/cmake/wine.cmake" ]; then
        { read -r prefix; } < <(cmake -DSOURCE="$1/vysledky" -P "$1/vysledky/cmake/wine.cmake") || true
    fi
    [ -z "$prefix" ] || [ ! -d "$prefix" ] || TMPDIR=$2 WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
    rm -rf "$1"
}

# What an unpublished release made here goes: its commit "Version VERSION"
# on START, VERSION as edited, the tag if TAGGED, and the files KEPT. It
# says whether the checkout is then as it was.
take_back() { # take_back START VERSION TAGGED KEPT...
    local start=$1 version=$2 tagged=$3
    shift 3
    if [ "$(git rev-parse HEAD)" != "$start" ] && [ "$(git rev-parse -q --verify HEAD^ || true)" = "$start" ] &&
        [ "$(git log -1 --format=%s)" = "Version $version" ]; then
        git reset --quiet --keep "$start" || true
    fi
    [ "$(git rev-parse HEAD)" != "$start" ] || git checkout --quiet "$start" -- VERSION || true
    [ -z "$tagged" ] || git tag -d "v$version" >/dev/null 2>&1 || true
    (($# == 0)) || rm -f "$@"
    if [ "$(git rev-parse HEAD)" = "$start" ] && [ -z "$(git status --porcelain)" ]; then
        echo "release: nothing is published, and the checkout is as it was" >&2
    else
        echo "release: nothing is published, but the checkout is not as it was, at $start:" \
            "$(git log -1 --oneline) $(git status --porcelain | paste -sd ' ')" >&2
        return 1
    fi
}

# What a release that was killed left, taken back: its folder and Wine
# server always, and unless its push was made, its commit, tag and files.
# Its record goes in any case; it fails when the checkout is not as it was.
clean_stopped() {
    [ -f "$state" ] || return 0
    local status=0 stopped_folder=() stopped_start=() stopped_version=() stopped_repository=() stopped_tagged=()
    local stopped_pushing=() stopped_kept=() stopped_tmpdir=()
    # shellcheck source=/dev/null # written by record
    . "$state"
    echo "release: the release of ${stopped_version[*]} was stopped before it ended; taking back what it left" >&2
    remove_folder "${stopped_folder[0]-}" "${stopped_tmpdir[0]-/tmp}"
    if [ -n "${stopped_pushing[0]-}" ] &&
        [ -n "$(git ls-remote --tags "${stopped_repository[0]}" "refs/tags/v${stopped_version[0]}" 2>/dev/null)" ]; then
        echo "release: v${stopped_version[0]} was pushed before it stopped: only its temporary folder is removed" >&2
    else
        take_back "${stopped_start[0]}" "${stopped_version[0]}" "${stopped_tagged[0]-}" "${stopped_kept[@]}" ||
            status=1
    fi
    rm -f "$state"
    return "$status"
}

if [ "${1-}" = --clean ]; then
    [ $# -eq 1 ] || fail "$usage"
    clean_stopped
    exit
fi
repository=$(git remote get-url origin 2>/dev/null || true)
if [ "${1-}" = --repository ]; then
    { [ $# -eq 3 ] && [ -n "$2" ]; } || fail "$usage"
    repository=$2
    shift 2
fi
[ $# -eq 1 ] || fail "$usage"
version=$1
clean_stopped

# Refused before anything changes: a version of another form than
# cmake/version.cmake's, and pages that write it by hand.
cmake -DVERSION="$version" -P cmake/version.cmake >/dev/null 2>&1 ||
    fail "release: the version '$version' is not MAJOR.MINOR.PATCH, each of one or two digits without a leading zero"
[ -n "$repository" ] || fail "release: the checkout has no origin, and no --repository was given"
[ -z "$(git status --porcelain)" ] || fail "release: the checkout has changes that are not committed"
branch=$(git symbolic-ref --quiet --short HEAD) || fail "release: the checkout is on no branch"
! git rev-parse --quiet --verify "refs/tags/v$version" >/dev/null || fail "release: the tag v$version exists here"
tags=$(git ls-remote --tags "$repository" "refs/tags/v$version") || fail "release: $repository cannot be read"
[ -z "$tags" ] || fail "release: the tag v$version exists in $repository"
last=$({ git tag -l 'v*' && git ls-remote --tags --refs "$repository" 'v*' | sed 's|.*refs/tags/||'; } |
    sed -n 's/^v\([0-9]*\.[0-9]*\.[0-9]*\)$/\1/p' | sort -V | tail -n 1)
[ -z "$last" ] || [ "$(printf '%s\n' "$last" "$version" | sort -V | tail -n 1)" != "$last" ] ||
    fail "release: the version $version is not above the last release, v$last"
! git fetch --quiet "$repository" "refs/heads/$branch" 2>/dev/null || git merge-base --is-ancestor FETCH_HEAD HEAD ||
    fail "release: $repository holds commits of $branch that this checkout lacks"
git -c user.useConfigOnly=true var GIT_COMMITTER_IDENT >/dev/null 2>&1 ||
    fail "release: git has no identity to commit with: set user.name and user.email"
bash tests/docs.sh . "$version"

start=$(git rev-parse HEAD) step="" published="" tagged="" kept=()
record start "$start"
record version "$version"
record repository "$repository"
tmpdir=$(cd "${TMPDIR:-/tmp}" && pwd)
record tmpdir "$tmpdir"
folder=$(mktemp -d "$tmpdir/tmp.XXXXXXXXXX")
record folder "$folder"
clone=$folder/vysledky
begin() { # begin STEP
    step=$1
    echo "== release $version of $branch to $repository: $step"
}
# The clone and its Wine server go; unless the push was made, so do the
# commit, the tag and the files kept, also when the release is stopped.
finish() {
    local status=$?
    remove_folder "$folder" "$tmpdir"
    if [ -z "$published" ]; then
        echo "release: the step '$step' failed or was stopped" >&2
        take_back "$start" "$version" "$tagged" "${kept[@]}" || status=1
    fi
    rm -f "$state"
    exit "$status"
}
trap finish EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

begin "set the version"
echo "$version" >VERSION
git diff --quiet || git commit --quiet -m "Version $version" VERSION
commit=$(git rev-parse HEAD)

begin "clone the commit"
git clone --quiet --no-hardlinks "$top" "$clone"
git -C "$clone" checkout --quiet "$commit"

begin "build and run the suites"
(cd "$clone" && . tools/wine.sh && cmake --preset windows -DCMAKE_BUILD_TYPE=Release &&
    cmake --build --preset windows -j "$(nproc)" && ctest --preset windows -j "$(nproc)")

begin "pack"
(cd "$clone/build-windows" && fakeroot cpack -G ZIP)

# The suites checked a ZIP packed without fakeroot; this one, which is
# published, must hold the very files they checked.
begin "check the ZIP"
# shellcheck source=/dev/null # written by the build
. "$clone/build-windows/facts-Release.sh"
zip=$zip_name.zip sum=$zip_name.zip.${checksum,,}
mkdir "$folder/unpacked"
(cd "$folder/unpacked" && cmake -E tar xf "$clone/build-windows/$zip")
diff -r "$folder/unpacked" "$clone/build-windows/tests/download/profile/Downloads/$zip_name" ||
    fail "release: the ZIP to publish differs from the one the suites checked"

begin "keep the files"
mkdir -p build-release
notes=build-release/vysledky-$version-notes.md
kept=("build-release/$zip" "build-release/$sum" "$notes")
record kept "${kept[@]}"
cp "$clone/build-windows/$zip" "$clone/build-windows/$sum" build-release/
{ cat "$clone/build-windows/download/Release/notes.md" && echo &&
    echo "${checksum/SHA/SHA-}: $(cat "build-release/$sum")"; } >"$notes"

begin "tag and push"
record tagged yes
tagged=yes
git tag "v$version" "$commit"
record pushing yes
git push --quiet --atomic "$repository" "$commit:refs/heads/$branch" "v$version"
published=yes

echo "Released v$version to $repository. Attach to the tag's release $top/build-release/$zip"
echo "and $top/build-release/$sum, with these notes ($notes):"
cat "$notes"
