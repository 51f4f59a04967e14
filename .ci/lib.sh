# shellcheck shell=bash
# What CI's steps share: a time limit for every program, the packages, the
# user who is not root, and jobs side by side.
. tools/lib.sh

# Runs a command, and stops it with all it started once it runs past its
# limit in seconds, saying so.
limit() { # limit SECONDS COMMAND ARGUMENTS...
    local status=0
    timeout --kill-after=30 "$@" || status=$?
    [ "$status" -ne 124 ] && [ "$status" -ne 137 ] || echo "${*:2}: stopped at its limit of $1 s" >&2
    return "$status"
}

# The packages that are missing, installed after adding i386 for Wine.
install_missing() { # install_missing PACKAGE...
    local package missing=()
    for package; do
        [ "$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null)" = 'install ok installed' ] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    limit 60 dpkg --add-architecture i386 && limit 900 apt-get update &&
        DEBIAN_FRONTEND=noninteractive limit 2700 apt-get install -y "${missing[@]}"
}

# A command after "${as_packer[@]}" runs as the user who is not root.
packer=nobody
# shellcheck disable=SC2034 # read by the scripts that source this
as_packer=(setpriv --reuid="$(id -u "$packer")" --regid="$(id -g "$packer")" --clear-groups)

# Jobs side by side, each a command with a log and a limit of its own; then
# finish waits for them all, shows each log in the order started, and fails
# if any job failed or ran past its limit.
logs=build-ci
jobs=()
start() { # start NAME SECONDS COMMAND ARGUMENTS...
    jobs+=("$1")
    { SECONDS=0 && limit "${@:2}" >"$logs/$1.log" 2>&1 && echo "0 $SECONDS $2" || echo "$? $SECONDS $2"; } \
        >"$logs/$1.status" &
}
finish() {
    wait
    local name status seconds seconds_allowed failed=()
    for name in "${jobs[@]}"; do
        read -r status seconds seconds_allowed <"$logs/$name.status" || status=255
        echo "== $name: $seconds s of its $seconds_allowed s"
        cat "$logs/$name.log"
        [ "$status" -eq 0 ] || failed+=("$name")
    done
    jobs=()
    ((${#failed[@]} == 0)) || fail "failed: ${failed[*]}"
}
