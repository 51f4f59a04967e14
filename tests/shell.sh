#!/usr/bin/env bash
# Usage: shell.sh SHELLCHECK, at the top of the tree.
# Every shell script of the tree, tracked or new (a name ending in .sh, or a
# first line that starts sh or bash), passes ShellCheck as .shellcheckrc
# sets it, and none runs eval, whose nested quoting no reader can check.
# Each fault is named by its file and line.
set -euo pipefail
# shellcheck source=../tools/lib.sh
. "$(dirname "$0")/../tools/lib.sh"
shellcheck=$1

# The tree's files by git where it is a checkout of its own, not a copy
# inside another one; by their folders otherwise, git's own left out, as
# for a user whom git does not trust with another user's checkout.
files() {
    if [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$(pwd -P)" ]; then
        git ls-files --cached --others --exclude-standard
    else
        find . \( -path './build*' -o -path ./.git \) -prune -o -type f -print | sed 's|^\./||'
    fi
}
scripts=()
while IFS= read -r file; do
    [ -f "$file" ] || continue
    if [[ $file == *.sh ]] || head -n 1 "$file" | grep -qE '^#!.*[/ ](ba)?sh( |$)'; then
        scripts+=("$file")
    fi
done < <(files | LC_ALL=C sort -u)
((${#scripts[@]})) || fail "no shell script found in $PWD"

faults=$("$shellcheck" -f gcc "${scripts[@]}" || true)
# A word eval outside a comment, as a command or after one of ; & | ( {.
faults+=$'\n'$(grep -HnE '(^|[;&|({[:space:]])eval([[:space:]]|$)' "${scripts[@]}" | grep -vE '^[^:]+:[0-9]+:[[:space:]]*#' |
    sed -E 's/^([^:]+:[0-9]+):.*/\1: runs eval, whose nested quoting no reader can check: pass a function instead/' || true)
faults=$(sed '/^$/d' <<<"$faults")
[ -z "$faults" ] || fail "$faults"
echo "ShellCheck passes on the ${#scripts[@]} shell scripts, and none runs eval: ${scripts[*]}"
