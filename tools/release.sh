#!/usr/bin/env bash
# Usage: tools/release.sh [--repository URL] VERSION
# Releases VERSION of this checkout (docs/download.md#releasing): commits the
# version, builds and tests a clean clone of it, packs and checks the ZIP,
# and only then tags and pushes to the repository, by default the origin. A
# failed step is named and the commit taken back, so nothing is published.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
. "$top/tools/lib.sh"
cd "$top"
repository=$(git remote get-url origin 2>/dev/null || true)
if [ "${1-}" = --repository ]; then
    { [ $# -eq 3 ] && [ -n "$2" ]; } || fail "usage: tools/release.sh [--repository URL] VERSION"
    repository=$2
    shift 2
fi
[ $# -eq 1 ] || fail "usage: tools/release.sh [--repository URL] VERSION"
version=$1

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
! git fetch --quiet "$repository" "refs/heads/$branch" 2>/dev/null || git merge-base --is-ancestor FETCH_HEAD HEAD ||
    fail "release: $repository holds commits of $branch that this checkout lacks"
git -c user.useConfigOnly=true var GIT_COMMITTER_IDENT >/dev/null 2>&1 ||
    fail "release: git has no identity to commit with: set user.name and user.email"
bash tests/docs.sh . "$version"

start=$(git rev-parse HEAD) folder=$(mktemp -d) step="" published="" kept=()
clone=$folder/vysledky
begin() { # begin STEP
    step=$1
    echo "== release $version of $branch to $repository: $step"
}
# The clone and its Wine server go; unless the push was made, so do the
# commit, the tag and the files kept, also when the release is stopped.
finish() {
    local prefix=""
    [ ! -f "$clone/cmake/wine.cmake" ] || { read -r prefix; } < <(cmake -DSOURCE="$clone" -P "$clone/cmake/wine.cmake")
    [ ! -d "$prefix" ] || WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
    rm -rf "$folder"
    [ -z "$published" ] || return 0
    [ "$(git rev-parse HEAD)" = "$start" ] || git reset --quiet --keep "$start"
    git tag -d "v$version" >/dev/null 2>&1 || true
    ((${#kept[@]} == 0)) || rm -f "${kept[@]}"
    echo "release: the step '$step' failed or was stopped; nothing is published, and the checkout is as it was" >&2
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
cp "$clone/build-windows/$zip" "$clone/build-windows/$sum" build-release/
{ cat "$clone/build-windows/download/Release/notes.md" && echo &&
    echo "${checksum/SHA/SHA-}: $(cat "build-release/$sum")"; } >"$notes"

begin "tag and push"
git tag "v$version" "$commit"
git push --quiet --atomic "$repository" "$commit:refs/heads/$branch" "v$version"
published=yes

echo "Released v$version to $repository. Attach to the tag's release $top/build-release/$zip"
echo "and $top/build-release/$sum, with these notes ($notes):"
cat "$notes"
