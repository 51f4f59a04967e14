#!/usr/bin/env bash
# CI's jobs and checks, one each, at the top of the checkout that holds this
# file: bash .ci/job.sh JOB ARGUMENTS...
set -euo pipefail
cd "$(dirname "$0")/.."
. .ci/lib.sh

# The README's two commands as they stand, the run command first, in one
# build folder.
readme() {
    local commands
    # Each command as it stands: its first line, and the lines indented
    # deeper that continue it, which bash joins as it would in a terminal.
    mapfile -d '' -t commands < <(awk '
        /^    cmake -S \. -B build / { if (text != "") printf "%s%c", text, 0; text = substr($0, 5); next }
        text != "" && /^        / { text = text "\n" substr($0, 5); next }
        text != "" { printf "%s%c", text, 0; text = "" }
        END { if (text != "") printf "%s%c", text, 0 }' README.md)
    [[ ${#commands[@]} -eq 2 && ${commands[0]} == *'(cd example '* && ${commands[1]} == *' ctest '* ]] ||
        fail "README.md holds not the run command and then the test command: ${commands[*]}"
    printf '%s\n' "${commands[@]}"
    bash -c "${commands[0]}" && bash -c "${commands[1]}"
}

# A preset configured, built and tested; windows with Wine set up as
# docs/windows.md says, its variables kept for the Wine commands after it,
# and as Debug, whose ZIP and guides must say so: the releases test Release.
preset() { # preset NAME
    local type=()
    if [ "$1" = windows ]; then
        . tools/wine.sh
        declare -p WINEDEBUG WINEPREFIX >"$logs/wine"
        type=(-DCMAKE_BUILD_TYPE=Debug)
    fi
    cmake --preset "$1" "${type[@]}" && cmake --build --preset "$1" && ctest --preset "$1"
}

# A release's checkout of this commit, a bare repository, a home and a
# temporary folder; another user's takes no hard links, which chown follows.
folders() { # folders FOLDER [CLONE-OPTION...]
    mkdir -p "$1/tmp" "$1/home"
    git -c safe.directory="$PWD" clone -q "${@:2}" . "$1/checkout"
    git -C "$1/checkout" checkout -q -B main
    git init -q --bare "$1/repository.git"
}

release() { # release FOLDER VERSION
    env HOME="$1/home" TMPDIR="$1/tmp" bash "$1/checkout/tools/release.sh" --repository "$1/repository.git" "$2"
}

# What the release refuses, by a FOLDER's checkout that released VERSION to
# its repository, and the commits that fail in its first step; each leaves
# the checkout's commit and files as they were.
refusals() { # refusals FOLDER VERSION
    local checkout=$1/checkout repository=$1/repository.git hook
    refused() { # refused WHY REPOSITORY [VARIABLE...] VERSION, the variables for env
        local why=$1 repository=$2 head status said
        shift 2
        head=$(git -C "$checkout" rev-parse HEAD) status=$(git -C "$checkout" status --porcelain)
        { ! said=$(env "${@:1:$#-1}" bash "$checkout/tools/release.sh" --repository "$repository" "${@: -1}" 2>&1) &&
            [[ $said == *"$why"* ]] && [ "$(git -C "$checkout" rev-parse HEAD)" = "$head" ] &&
            [ "$(git -C "$checkout" status --porcelain)" = "$status" ]; } ||
            fail "the release did not refuse with '$why', leaving $checkout as it was: $said"
        echo "refused: $why"
    }
    echo changed >>"$checkout/example/in.csv"
    refused "has changes that are not committed" "$repository" 99.0.0
    git -C "$checkout" checkout -q example/in.csv
    refused "is not MAJOR.MINOR.PATCH" "$repository" 1.2
    refused "is not MAJOR.MINOR.PATCH" "$repository" 01.2.0
    refused "is not MAJOR.MINOR.PATCH" "$repository" 100.0.0
    refused "is not above the last release, v$2" "$repository" 0.0.1
    refused "cannot be read" "$1/none.git" 99.0.0
    refused "the tag v$2 exists here" "$repository" "$2"
    git -C "$checkout" tag -d "v$2" >/dev/null
    refused "the tag v$2 exists in $repository" "$repository" "$2"
    git -C "$checkout" reset -q --hard HEAD~1
    refused "holds commits of main that this checkout lacks" "$repository" 99.0.0
    git -C "$checkout" fetch -q "$repository" "v$2:refs/tags/v$2" && git -C "$checkout" reset -q --hard "v$2"
    refused "git has no identity" "$repository" -u GIT_AUTHOR_NAME -u GIT_AUTHOR_EMAIL -u GIT_COMMITTER_NAME \
        -u GIT_COMMITTER_EMAIL HOME="$checkout/.." GIT_CONFIG_NOSYSTEM=1 99.0.0
    # A commit of the version that fails: a pre-commit hook, a signature.
    hook=$checkout/.git/hooks/pre-commit
    printf '#!/bin/sh\nexit 1\n' >"$hook" && chmod +x "$hook"
    refused "the step 'set the version' failed" "$repository" 99.0.0
    rm "$hook"
    refused "nothing is published, and the checkout is as it was" "$repository" GIT_CONFIG_COUNT=2 \
        GIT_CONFIG_KEY_0=commit.gpgsign GIT_CONFIG_VALUE_0=true GIT_CONFIG_KEY_1=gpg.program GIT_CONFIG_VALUE_1=false 99.0.0
}

# The Wine server of PREFIX, by the folder it serves from: its pids.
wine_servers() { # wine_servers PREFIX-ID, as server-DEVICE-INODE in hex
    local cwd
    for cwd in /proc/[0-9]*/cwd; do
        [[ $(readlink "$cwd" 2>/dev/null) != */"$1" ]] || echo "${cwd//[^0-9]/}"
    done
}

# A release by a FOLDER's checkout killed while its suites run leaves its
# clone, its Wine server and its version commit; --clean takes them back,
# as any next run does first.
stopped() { # stopped FOLDER
    local checkout=$1/checkout log=$1/stopped.log head pid folder="" prefix id _
    head=$(git -C "$checkout" rev-parse HEAD)
    setsid env HOME="$1/home" TMPDIR="$1/tmp" bash "$checkout/tools/release.sh" --repository "$1/repository.git" \
        99.0.0 >"$log" 2>&1 &
    pid=$!
    for _ in $(seq 600); do
        kill -0 "$pid" 2>/dev/null || break
        [ -z "$folder" ] && [ -f "$checkout/build-release/.release-in-progress" ] &&
            folder=$(sed -n 's/^stopped_folder=( \(.*\) )$/\1/p' "$checkout/build-release/.release-in-progress")
        prefix=""
        [ -z "$folder" ] || [ ! -f "$folder/vysledky/cmake/wine.cmake" ] ||
            { read -r prefix; } < <(cmake -DSOURCE="$folder/vysledky" -P "$folder/vysledky/cmake/wine.cmake")
        [ -z "$prefix" ] || [ ! -d "$prefix" ] || [ -z "$(wine_servers "$(stat -c 'server-%D' "$prefix")-$(printf %x "$(stat -c %i "$prefix")")")" ] ||
            break
        sleep 0.5
    done
    { [ -n "$prefix" ] && grep -q "build and run the suites" "$log"; } || fail "the release did not come to its suites: $(cat "$log")"
    id=$(stat -c 'server-%D' "$prefix")-$(printf %x "$(stat -c %i "$prefix")")
    kill -KILL -- "-$pid"
    wait "$pid" || true
    { [ -d "$folder/vysledky" ] && [ -n "$(wine_servers "$id")" ] &&
        [ "$(git -C "$checkout" log -1 --format=%s)" = "Version 99.0.0" ]; } ||
        fail "the killed release left not its clone, its Wine server and its commit: $(cat "$log")"
    env HOME="$1/home" TMPDIR="$1/tmp" bash "$checkout/tools/release.sh" --clean
    sleep 1
    { [ ! -e "$folder" ] && [ -z "$(wine_servers "$id")" ] && [ "$(git -C "$checkout" rev-parse HEAD)" = "$head" ] &&
        [ -z "$(git -C "$checkout" status --porcelain)" ] && [ ! -e "$checkout/build-release/.release-in-progress" ]; } ||
        fail "--clean did not take back the clone $folder, its Wine server $id, the commit and the state"
    echo "a release killed in its suites left its clone, Wine server and commit, and --clean took them back"
}

# The commit that every repository tagged vVERSION: one, and the same.
released() { # released VERSION REPOSITORY...
    local commits
    commits=$(for repository in "${@:2}"; do
        git -c safe.directory='*' --git-dir="$repository" rev-parse "v$1^{commit}"
    done | sort -u)
    [ "$(wc -l <<<"$commits")" -eq 1 ] || fail "the releases of $1 tagged different commits: $commits"
    echo "v$1: $commits, tagged by each release"
}

# A clone's builds of one preset in every build type, in FOLDER PRESET TYPE.
builds() { # builds CLONE FOLDER PRESET
    local type
    for type in Debug RelWithDebInfo Release MinSizeRel; do
        (cd "$1" && cmake --preset "$3" -B "$2 $3 $type" --no-warn-unused-cli -DCMAKE_BUILD_TYPE="$type" \
            -DBUILD_TESTING=OFF >/dev/null && cmake --build "$2 $3 $type" >/dev/null)
    done
}

# One commit, one program and one ZIP: the clones' builds of each preset and
# type, their Release ZIPs packed apart in time and zone, and every release
# of the first VERSION; and every release of another VERSION packs one.
same() { # same FIRST SECOND "VERSION..." RELEASER...
    local first=$1 second=$2 versions preset type program sum version releaser
    read -r -a versions <<<"$3"
    shift 3
    # The names of the first version's ZIP and checksum, as its build gives them.
    # shellcheck source=/dev/null # written by the build
    . "$first/out windows Release/facts-Release.sh"
    (cd "$first/out windows Release" && env -u SOURCE_DATE_EPOCH TZ=JST-9 fakeroot cpack -G ZIP >/dev/null)
    sleep 2
    (cd "$second/out two windows Release" && env -u SOURCE_DATE_EPOCH TZ=EST5EDT fakeroot cpack -G ZIP >/dev/null)
    for preset in default libcxx windows; do
        program=vysledky
        [ "$preset" != windows ] || program=vysledky.exe
        for type in Debug RelWithDebInfo Release MinSizeRel; do
            cmp "$first/out $preset $type/$program" "$second/out two $preset $type/$program"
        done
        echo "$preset: $program the same from both clones in every build type"
    done
    for version in "${versions[@]}"; do
        sum=${zip_name/-"${versions[0]}"-/-$version-}.zip.${checksum,,}
        [ "$version" != "${versions[0]}" ] || cmp "$first/out windows Release/$sum" "$second/out two windows Release/$sum"
        for releaser in "$@"; do
            cmp "$1/$version/checkout/build-release/$sum" "$releaser/$version/checkout/build-release/$sum"
            [ "$version" != "${versions[0]}" ] || cmp "$first/out windows Release/$sum" "$releaser/$version/checkout/build-release/$sum"
        done
        echo "one ZIP from every release of $version: $(cat "$1/$version/checkout/build-release/$sum")"
    done
}

# A copy of the tree inside another checkout must not take its commit's time,
# and cpack must say so (wrapping its lines wherever).
inside() { # inside COPY COMMIT-BUILD
    local zip
    (cd "$1" && cmake --preset windows -DBUILD_TESTING=OFF >/dev/null && cmake --build build-windows >/dev/null)
    # shellcheck source=/dev/null # written by the build
    zip=$(. "$1/build-windows/facts-Release.sh" && echo "$zip_name.zip")
    (cd "$1/build-windows" && env -u SOURCE_DATE_EPOCH cpack -G ZIP >/dev/null 2>cpack.err)
    [[ $(tr -s '[:space:]' ' ' <"$1/build-windows/cpack.err") == *'is not the top of a git checkout'* ]] ||
        fail "cpack did not warn that $1 is no checkout of its own"
    { [ -f "$1/build-windows/$zip" ] && ! cmp -s "$1/build-windows/$zip" "$2/$zip"; } ||
        fail "the ZIP of $1 is missing, or holds the commit's time"
    echo "the copy's ZIP keeps its own times, and cpack warned"
}

# Only these jobs run: a name outside the list is refused, not run.
case ${1-} in
readme | preset | folders | release | refusals | stopped | released | builds | same | inside) "$@" ;;
*) fail "no such job: ${1-}; the jobs are readme, preset, folders, release, refusals, stopped, released, builds, same and inside" ;;
esac
