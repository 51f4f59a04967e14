#!/usr/bin/env bash
# The Windows download of one build, as its user meets it.
# Usage: download.sh CHECK FOLDER [ARGUMENT...], in the build folder.
# "pack" packs the ZIP as a release is packed, but for fakeroot, and unpacks
# it into FOLDER/profile/Downloads as Explorer's Extract All does by
# default, into a folder named after the ZIP; every other check reads what
# it left there.
# The build's tools and files come in the environment: CMAKE, CPACK,
# OBJDUMP, CONFIG (the build type), BUILT (its exe), EXAMPLE (the tree's
# example/in.csv) and MESSAGES (tests/messages.txt).
set -euo pipefail
check=$1
work=$2
shift 2
downloads=$work/profile/Downloads
guides=(README.txt CTIMNE.txt)

fail() {
    echo "$*" >&2
    exit 1
}

# The ZIP's name without ".zip", which is also the folder it unpacks into.
name() {
    cat "$work/name"
}

# Every line ends with CRLF, the last one too.
windows_text() {
    ! grep -qv $'\r$' "$1" && [ "$(tail -c 2 "$1" | od -An -tx1 | tr -d ' ')" = 0d0a ] ||
        fail "$1 has a line that does not end with CRLF"
}

# A guide's text without its byte-order mark and carriage returns.
text() {
    LC_ALL=C sed '1s/^\xEF\xBB\xBF//' "$downloads/$(name)/$1" | tr -d '\r'
}

# Commands, file content and program output: the lines indented by four
# spaces or more.
indented() {
    text "$1" | grep '^    ' || true
}

pack() {
    rm -rf "$work"
    mkdir -p "$work/packed" "$downloads"
    "$CPACK" -G ZIP -C "$CONFIG" -B "$work/packed"
    local zips=("$work"/packed/*.zip)
    [ ${#zips[@]} -eq 1 ] && [ -f "${zips[0]}" ] || fail "cpack wrote ${zips[*]}"
    basename "${zips[0]}" .zip >"$work/name"
    cp "${zips[0]}" "${zips[0]}.sha256" "$downloads/"
    mkdir "$downloads/$(name)"
    (cd "$downloads/$(name)" && "$CMAKE" -E tar xf "../$(name).zip")
}

# The four files, at the ZIP's root and nothing else, the exe the very one
# built, and the checksum beside it the ZIP's.
listing() {
    local listing
    listing=$(cd "$downloads" && "$CMAKE" -E tar tf "$(name).zip" | LC_ALL=C sort | tr '\n' ' ')
    [ "$listing" = "CTIMNE.txt README.txt in.csv vysledky.exe " ] || fail "the ZIP holds $listing"
    cmp "$BUILT" "$downloads/$(name)/vysledky.exe"
    (cd "$downloads" && sha256sum -c "$(name).zip.sha256")
}

# What Windows is asked to start: 32-bit programs that need no DLL beyond
# those every Windows has, and a Release exe of a size worth downloading.
exe() {
    local program imports size
    while IFS= read -r program; do
        [[ $("$OBJDUMP" -f "$program") == *'file format pei-i386'* ]] ||
            fail "$program is not a 32-bit PE file"
    done < <(find . -name '*.exe')
    program=$downloads/$(name)/vysledky.exe
    imports=$("$OBJDUMP" -p "$program" | sed -n 's/^\tDLL Name: //p' | LC_ALL=C sort | tr '\n' ' ')
    [ "$imports" = "KERNEL32.dll msvcrt.dll " ] ||
        fail "$program imports $imports, not only KERNEL32.dll and msvcrt.dll"
    size=$(stat -c %s "$program")
    case $CONFIG in
    Release | MinSizeRel) [ "$size" -le 1200000 ] || fail "$program has $size bytes, over 1.2 MB" ;;
    esac
    echo "$program: $size bytes, imports $imports"
}

# The tree's example, as a Windows text file.
example() {
    local example=$downloads/$(name)/in.csv
    windows_text "$example"
    cmp <(tr -d '\r' <"$example") "$EXAMPLE" || fail "$example is not $EXAMPLE"
}

# One guide's form, and what it must tell its reader. Its text is searched
# as a whole, not through a pipe into grep -q, which may close the pipe
# before the text is written.
guide() {
    local guide=$1 file=$downloads/$(name)/$1 version found plain code labels
    plain=$(text "$guide")
    code=$(indented "$guide")
    windows_text "$file"
    [ "$(wc -l <<<"$plain")" -le 160 ] || fail "$guide has over 160 lines"
    # Its encoding, and the names that a Windows of its language shows,
    # the Czech ones with their diacritics.
    case $guide in
    README.txt)
        ! LC_ALL=C grep -n '[^ -~]' <<<"$plain" || fail "$guide holds the above, not ASCII"
        labels=('Extract All...' 'Command Prompt' 'Windows protected your PC')
        ;;
    CTIMNE.txt)
        [ "$(head -c 3 "$file" | od -An -tx1 | tr -d ' ')" = efbbbf ] ||
            fail "$guide does not start with the UTF-8 byte-order mark"
        iconv -f UTF-8 -t UTF-8 "$file" >/dev/null || fail "$guide is not UTF-8"
        labels=('Extrahovat vše...' 'Příkazový řádek' 'Systém Windows ochránil váš počítač')
        ;;
    esac
    for found in "${labels[@]}"; do
        [[ ${plain//$'\n'/ } == *"$found"* ]] || fail "$guide does not name $found"
    done
    # A letter of two bytes takes one column.
    ! LC_ALL=C sed 's/[\x80-\xBF]//g' <<<"$plain" | grep -n '.\{81\}' ||
        fail "$guide has the lines above, over 80 columns"
    version=$(name)
    version=${version#vysledky-}
    version=${version%%-win32*}
    [ "${plain%%$'\n'*}" = "vysledky $version" ] ||
        fail "$guide does not begin with vysledky $version"
    ! grep -nF -e '`' -e '](' <<<"$plain" || fail "$guide holds Markdown, above"
    # Nothing for others than its reader: building, other systems, or how
    # the program was tested.
    ! grep -niwE 'cmake|ctest|apt-get|linux|wine|libc\+\+|every build|tried|tested|testing|CI|vyzkoušen\w*|testován\w*|testy' <<<"$plain" ||
        fail "$guide says the above, which is not for a Windows user"
    for found in SmartScreen in.csv.txt 'Windows 7' 'chcp 65001' 'chcp 1250'; do
        [[ $plain == *"$found"* ]] || fail "$guide does not name $found"
    done
    while IFS= read -r found; do
        grep -qxF -- "    $found" <<<"$code" || fail "$guide does not show the message: $found"
    done <"$MESSAGES"
    # Every name it gives of the download is this ZIP's, or its folder's.
    while IFS= read -r found; do
        case $found in
        "$(name)" | "$(name).zip" | "$(name).zip.sha256") ;;
        *) fail "$guide names $found, not $(name)" ;;
        esac
    done < <(grep -o 'vysledky-[^ "\\)]*' <<<"$plain" | sed 's/[.,:]$//')
}

# Both guides show the same commands, file content and program output, in
# the same order.
agree() {
    diff <(indented "${guides[0]}") <(indented "${guides[1]}") ||
        fail "the indented lines of ${guides[0]} (<) and ${guides[1]} (>) differ"
}

# Writes a batch file's lines, for each line of GUIDE that begins with
# START: a "cd /d" into FOLDER (of the batch file's own folder), the line,
# and THEN; and OUTPUT, what they should print, on file descriptor 3.
commands() { # commands GUIDE START FOLDER OUTPUT [THEN]
    local line count=0
    while IFS= read -r line; do
        printf 'cd /d "%%~dp0%s"\r\n%s\r\n' "$3" "$line"
        [ -z "${5-}" ] || printf '%s\r\n' "$5"
        cat "$4" >&3
        count=$((count + 1))
    done < <(indented "$1" | sed -n "s|^    \($2.*\)|\1|p")
    [ "$count" -gt 0 ] || fail "$1 gives no line that begins with $2"
    total=$((total + count))
}

# The exe prints the example as the guides show it, and every "cd /d" and
# full path that they give works, typed as it stands into a command prompt
# of a user whose profile holds the unpacked ZIP: a "cd /d" then runs the
# example, and a full path, run in a folder of the user's own, the in.csv
# there. Windows programs' output is taken through files.
runs() {
    local folder=$downloads/$(name) guide line total=0
    (cd "$folder" && "$@" vysledky.exe >"$work/example.out" 2>"$work/example.err") ||
        fail "the exe failed on the example: $(cat "$work/example.err")"
    [ ! -s "$work/example.err" ] || fail "the exe says $(cat "$work/example.err")"
    [ "$(wc -l <"$work/example.out")" -eq 2 ] || fail "the exe printed $(cat -A "$work/example.out")"
    while IFS= read -r line; do
        for guide in "${guides[@]}"; do
            grep -qxF -- "    $line" <<<"$(indented "$guide")" ||
                fail "$guide does not show the example's line '$line'"
        done
    done < <(tr -d '\r' <"$work/example.out")

    mkdir -p "$work/own"
    printf 'Eva;Dvorakova;3;12.25\r\nAdam;Novy;1;8\r\n' >"$work/own/in.csv"
    printf 'Eva Dvorakova, 3. pokus, ziskane body: 12.25\r\nAdam Novy, 1. pokus, ziskane body: 8\r\n' \
        >"$work/own.out"
    {
        printf '@echo off\r\nset "USERPROFILE=%%~dp0profile"\r\n'
        for guide in "${guides[@]}"; do
            # A "cd /d" starts from a folder that holds no program, so that
            # only the command itself can find one.
            commands "$guide" 'cd /d ' '' "$work/example.out" vysledky
            commands "$guide" '"%USERPROFILE%' own "$work/own.out"
        done
    } >"$work/guides.bat" 3>"$work/guides.expected"
    (cd "$work" && "$@" cmd /c guides.bat >guides.out 2>guides.err) || true
    cmp "$work/guides.out" "$work/guides.expected" && [ ! -s "$work/guides.err" ] || {
        echo "== the commands, in $work/guides.bat:"
        tr -d '\r' <"$work/guides.bat"
        echo "== printed:"
        cat -A "$work/guides.out" "$work/guides.err"
        fail "the guides' commands do not print the example and the user's own file"
    }
    echo "the guides' $total commands, run as they stand, printed what they should"
}

case $check in
pack | listing | exe | example | guide | agree | runs) "$check" "$@" ;;
*) fail "no such check: $check" ;;
esac
