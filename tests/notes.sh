#!/usr/bin/env bash
# Usage: notes.sh README LABELS
# The release's notes, README's stretch between <!-- notes --> and
# <!-- /notes -->, in English and then in Czech, agree step by step as the
# guides do (tests/guides.sh): the same numbered steps, and in each the same
# indented lines, code, numbers and labels of LABELS. Two differences are the
# notes' own: a Czech step that gives no indented lines of its own takes the
# English one's ("uvedené výše", given above), and each names its own guide,
# README.txt and CTIMNE.txt. Each fault is named by README's line.
set -euo pipefail
# shellcheck source=../tools/lib.sh
. "$(dirname "$0")/../tools/lib.sh"
readme=$1 labels=$2
work=$(mktemp -d)
[ -z "${KEEP-}" ] || echo "$work" >&2
trap '[ -n "${KEEP-}" ] || rm -rf "$work"' EXIT

# Each half as a guide: the list items become steps ("## N. ..."), their
# text loses the item's indent, and a line "<!-- line N -->" before each
# keeps README's line for the faults.
halves() {
    awk -v work="$work" '
        /^<!-- notes -->$/ { inside = 1; next }
        /^<!-- \/notes -->$/ { inside = 0 }
        !inside { next }
        /^[0-9]+\. / {
            if ($1 == "1." && steps) { half++; steps = 0 }
            steps++
            out = work "/" (half ? "czech" : "english") ".md"
            print NR "\t## " $1 " step" > out
            sub(/^[0-9]+\. /, "")
            print NR "\t" $0 > out
            next
        }
        /^[^ ]/ && steps { half++; steps = 0 }
        {
            out = work "/" (half ? "czech" : "english") ".md"
            line = $0
            if (steps) sub(/^   /, "", line)
            print NR "\t" line > out
        }' "$readme"
}
halves
for half in english czech; do
    [ -f "$work/$half.md" ] || fail "$readme: its notes have no $half half, a text and its numbered steps"
done
# A Czech step without indented lines refers to the English one's, given
# README's line of the Czech step; each half's guide names its own guide.
awk -F '\t' -v OFS='\t' '
    FNR == 1 { side++ }
    { text = $0; sub(/^[0-9]+\t/, "", text) }
    text ~ /^## [0-9]+\. / { split(text, word, " "); step = word[2] + 0 }
    side == 1 && text ~ /^    / { lines[step] = lines[step] "\n" text }
    side == 2 {
        if (text ~ /^## [0-9]+\. /) { flush(); current = step; at = $1; has = 0; refers = 0 }
        if (text ~ /^    /) has = 1
        if (text ~ /výše/) refers = 1
        kept = kept $0 "\n"
    }
    function flush(  n, i, each) {
        printf "%s", kept
        if (current && !has && refers) {
            n = split(substr(lines[current], 2), each, "\n")
            print at, ""
            for (i = 1; i <= n; i++)
                print at, each[i]
        }
        kept = ""
    }
    END { flush() }' "$work/english.md" "$work/czech.md" >"$work/czech.refers"
# shellcheck disable=SC2016 # the backticks are Markdown's
sed -i 's/`CTIMNE\.txt`/`README.txt`/g' "$work/czech.refers"
mv "$work/czech.refers" "$work/czech.md"
for half in english czech; do
    cut -f 1 "$work/$half.md" >"$work/$half.lines"
    cut -f 2- "$work/$half.md" >"$work/$half.guide"
done
# The labels' rows that the notes quote, in either language; a label that
# no row lists is paired with the other half's in the same step and place,
# so that the two halves quote as many labels in each step.
labels_of() { # labels_of GUIDE OPENING CLOSING: STEP TAB LABEL, in order
    awk -v opening="$2" -v closing="$3" '
        /^## [0-9]+\. / { step = $2 + 0; next }
        /^    / { next }
        {
            text = $0
            gsub(/`[^`]*`/, "", text)
            while ((start = index(text, opening)) > 0) {
                text = substr(text, start + length(opening))
                if (!(end = index(text, closing)))
                    break
                print step "\t" substr(text, 1, end - 1)
                text = substr(text, end + length(closing))
            }
        }' "$1"
}
labels_of "$work/english.guide" '"' '"' >"$work/english.labels"
labels_of "$work/czech.guide" '„' '“' >"$work/czech.labels"
{
    head -n 1 "$labels"
    tail -n +2 "$labels" | while IFS=$'\t' read -r in_english in_czech source; do
        if grep -qxF -- "$in_english" <(cut -f 2 "$work/english.labels") ||
            grep -qxF -- "$in_czech" <(cut -f 2 "$work/czech.labels"); then
            printf '%s\t%s\t%s\n' "$in_english" "$in_czech" "$source"
        fi
    done
    cut -f 1 "$work/english.labels" "$work/czech.labels" | sort -un | while read -r step; do
        mapfile -t here < <(awk -F '\t' -v s="$step" '$1 == s { print $2 }' "$work/english.labels")
        mapfile -t there < <(awk -F '\t' -v s="$step" '$1 == s { print $2 }' "$work/czech.labels")
        for i in "${!here[@]}"; do
            [ -n "${there[i]-}" ] || continue
            cut -f 1 "$labels" | grep -qxF -- "${here[i]}" || cut -f 2 "$labels" | grep -qxF -- "${there[i]}" ||
                printf '%s\t%s\t%s\n' "${here[i]}" "${there[i]}" "paired in the notes"
        done
    done
} >"$work/labels.tsv"

# The guides' check on the halves; its lines are the halves' own, which are
# README's lines after the markers, and said so.
if ! said=$(bash "$(dirname "$0")/guides.sh" "$work/english.guide" "$work/czech.guide" "$work/labels.tsv" 2>&1); then
    fail "$(sed -E "s|$work/english.guide:([0-9]+)|english half, line \\1|g; s|$work/czech.guide:([0-9]+)|czech half, line \\1|g;
        s|$work/labels.tsv|$labels|g; s|$work/english.guide and $work/czech.guide|the English and Czech notes|g;
        s|$work/english.guide|$readme's English notes|g; s|$work/czech.guide|$readme's Czech notes|g" <<<"$said" |
        awk -v readme="$readme" -v english="$(paste -sd ' ' "$work/english.lines")" -v czech="$(paste -sd ' ' "$work/czech.lines")" '
            BEGIN { split(english, e, " "); split(czech, c, " ") }
            {
                while (match($0, /(english|czech) half, line [0-9]+/)) {
                    part = substr($0, RSTART, RLENGTH)
                    n = part; sub(/.* /, "", n)
                    at = part ~ /^english/ ? e[n] : c[n]
                    $0 = substr($0, 1, RSTART - 1) readme ":" (at ? at : "?") substr($0, RSTART + RLENGTH)
                }
                print
            }')"
fi
echo "$readme: the English and Czech notes agree step by step: the steps $(grep -c '^## ' "$work/english.guide")," \
    "each with the same lines, code, numbers and $(($(wc -l <"$work/labels.tsv") - 1)) labels"
