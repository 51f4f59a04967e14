#!/usr/bin/env bash
# Usage: guides.sh ENGLISH CZECH LABELS
# The two guides' Markdown agree, step by step: the same numbered steps
# ("## N. ..."), and in each the same indented lines in the same order, and
# the same code and numbers as often. Every label that a guide quotes, on
# one line, in double quotes in ENGLISH and in „ “ in CZECH, is a row of
# LABELS (English TAB Czech TAB source), and each row's two labels stand
# in the same steps. Each fault is named by its page and line.
set -euo pipefail
# shellcheck source=../tools/lib.sh
. "$(dirname "$0")/../tools/lib.sh"
english=$1 czech=$2 labels=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# What a guide quotes, a line each: STEP TAB KIND TAB TEXT TAB LINE, KIND
# being line (an indented line, numbered in order), code, number or label.
quoted() { # quoted GUIDE OPENING CLOSING
    plain "$1" | LC_ALL=C awk -v opening="$2" -v closing="$3" '
        BEGIN { step = 0; OFS = "\t" }
        /^## [0-9]+\. / { step = $2 + 0; next }
        /^#/ { next }
        /^    / { printf "%d\tline\t%04d %s\t%d\n", step, ++lines, substr($0, 5), NR; next }
        {
            text = $0
            while (match(text, /`[^`]*`/)) {
                print step, "code", substr(text, RSTART + 1, RLENGTH - 2), NR
                text = substr(text, 1, RSTART - 1) " " substr(text, RSTART + RLENGTH)
            }
            gsub(/\]\([^)]*\)/, "]", text)
            for (rest = text; match(rest, /[0-9]+/); rest = substr(rest, RSTART + RLENGTH))
                print step, "number", substr(rest, RSTART, RLENGTH), NR
            while ((start = index(text, opening)) > 0) {
                text = substr(text, start + length(opening))
                if (!(end = index(text, closing))) {
                    print step, "open", "", NR
                    break
                }
                print step, "label", substr(text, 1, end - 1), NR
                text = substr(text, end + length(closing))
            }
        }'
}
quoted "$english" '"' '"' >"$work/english"
quoted "$czech" '„' '“' >"$work/czech"

steps() { # steps GUIDE
    sed -n 's/^## \([0-9][0-9]*\)\. .*/\1/p' "$1" | paste -sd ' '
}
for guide in "$english" "$czech"; do
    numbers=$(steps "$guide")
    { [ -n "$numbers" ] && [ "$numbers" = "$(seq -s ' ' "$(wc -w <<<"$numbers")")" ]; } ||
        fail "$guide has the steps ${numbers:-none}, not 1, 2, 3 ... each once"
done
[ "$(steps "$english")" = "$(steps "$czech")" ] ||
    fail "$english has the steps $(steps "$english"), $czech the steps $(steps "$czech")"

# The lines, code and numbers that one guide quotes in a step more often
# than the other, each with the lines where each guide has it.
wrong=$(awk -F '\t' -v e="$english" -v c="$czech" '
    $2 == "open" { print (FILENAME ~ /english$/ ? e : c) ":" $4 ": a quoted label that does not close on its line" }
    $2 == "label" || $2 == "open" { next }
    { key = $1 "\t" $2 "\t" $3; keys[key]; side = FILENAME ~ /english$/ ? 1 : 2 }
    { n[key, side]++; at[key, side] = at[key, side] ", " $4 }
    function where(page, side, times) {
        times = n[key, side] + 0
        if (!times)
            return "nowhere in " page
        return (times == 1 ? "once" : times " times") " in " page " (line" (times == 1 ? " " : "s ") substr(at[key, side], 3) ")"
    }
    END {
        for (key in keys) {
            if (n[key, 1] == n[key, 2])
                continue
            split(key, part, "\t")
            sub(/^[0-9]+ /, "", part[3])
            more = n[key, 1] > n[key, 2] ? 1 : 2
            first = substr(at[key, more], 3)
            sub(/,.*/, "", first)
            print (more == 1 ? e : c) ":" first ": step " part[1] ": the " part[2] " \"" part[3] "\" stands " where(e, 1) " and " where(c, 2)
        }
    }' "$work/english" "$work/czech" | sort)

# Each row's labels in the same steps, and each label quoted a row's.
named_in() { # named_in QUOTED LABEL
    awk -F '\t' -v label="$2" '$2 == "label" && $3 == label { print $1 }' "$1" | sort -un | paste -sd ' '
}
row=1
while IFS=$'\t' read -r in_english in_czech source; do
    row=$((row + 1))
    here=$(named_in "$work/english" "$in_english") there=$(named_in "$work/czech" "$in_czech")
    [ -n "$source" ] || wrong+=$'\n'"$labels:$row: the labels \"$in_english\" and \"$in_czech\" give no source"
    [ -n "$here$there" ] || wrong+=$'\n'"$labels:$row: neither guide names \"$in_english\" nor \"$in_czech\""
    [ "$here" = "$there" ] ||
        wrong+=$'\n'"$labels:$row: $english names \"$in_english\" in steps ${here:-none}, $czech \"$in_czech\" in steps ${there:-none}"
done < <(tail -n +2 "$labels")
for side in english czech; do
    column=1 guide=$english
    [ "$side" = english ] || column=2 guide=$czech
    while IFS=$'\t' read -r step _ label at; do
        cut -f "$column" "$labels" | grep -qxF -- "$label" ||
            wrong+=$'\n'"$guide:$at: step $step quotes \"$label\", which $labels does not list"
    done < <(awk -F '\t' '$2 == "label"' "$work/$side")
done
wrong=$(sed '/^$/d' <<<"$wrong")
[ -z "$wrong" ] || fail "$wrong"$'\n'"$english and $czech disagree in the $(wc -l <<<"$wrong") places above"
echo "$english and $czech have the steps $(steps "$english"), each with the same lines, code and numbers, and name the $((row - 1)) labels of $labels in the same steps"
