# shellcheck shell=bash
# Sourced in bash, from anywhere in the tree: . tools/wine.sh
# Starts one Wine server and Wine's services for the prefix that the windows
# preset names, read from CMakePresets.json by cmake/wine.cmake, and exports
# its variables for the Wine commands typed in this shell afterwards.
# docs/windows.md says why; its status says whether it did.
export WINEDEBUG WINEPREFIX
{ read -r WINEPREFIX && read -r WINEDEBUG; } < <(cd "$(dirname "${BASH_SOURCE[0]}")/.." &&
    cmake -DSOURCE="$PWD" -P cmake/wine.cmake) &&
    mkdir -p "$WINEPREFIX" && { wineserver -p </dev/null >/dev/null 2>&1 || [ $? -eq 2 ]; } &&
    wineboot --init </dev/null >/dev/null 2>&1
