#!/usr/bin/env bash
# Extracts every catalogue text into one translation source file per strings table.
#
#   scripts/update-translations.sh [OUTDIR] [LANGUAGE]
#
# Writes OUTDIR/<Table>.ts (OUTDIR defaults to translations/ in the source tree), or
# OUTDIR/<Table>_<LANGUAGE>.ts when a language ("de", "pt-BR") is given. Files already there are
# merged: their translations are kept, texts gone from the code are marked obsolete.
# LUPDATE and LCONVERT name the Qt tools (default: those of /usr/lib/qt6/bin).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/translations}
language=${2:-}
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
lconvert=${LCONVERT:-/usr/lib/qt6/bin/lconvert}

if [[ -n $language && ! $language =~ ^[A-Za-z]{2,3}([-_][A-Za-z0-9]{1,8})*$ ]]; then
    echo "update-translations: not a language identifier: $language" >&2
    exit 2
fi
for tool in "$lupdate" "$lconvert"; do
    if [[ ! -x $tool ]]; then
        echo "update-translations: $tool not found (Debian package qt6-l10n-tools)" >&2
        exit 1
    fi
done

mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

suffix=${language:+_$language}
all=$work/all.ts
existing=()
for file in "$out"/*"$suffix".ts; do
    [[ -e $file ]] || continue
    # Only this language's files: "Common.ts" must not pick up "Common_de.ts".
    name=$(basename "$file" .ts)
    [[ -z $language && $name == *_* ]] && continue
    existing+=(-i "$file")
done
# Qt names a language with a script as "zh_Hans": "zh-Hans" would not be recognised.
qtLanguage=${language//-/_}
if ((${#existing[@]})); then
    "$lconvert" "${existing[@]}" ${language:+-target-language "$qtLanguage"} -o "$all"
fi

args=(-silent -locations none -no-ui-lines "$root/src/Shared/Localization" -ts "$all")
[[ -n $language ]] && args=(-target-language "$qtLanguage" "${args[@]}")
"$lupdate" "${args[@]}"

# lupdate writes each context (a strings table) once: split the file at its contexts.
awk -v dir="$work/split" -v suffix="$suffix" '
    BEGIN { system("mkdir -p \"" dir "\"") }
    /^<context>/ { inContext = 1; seenContext = 1; block = ""; name = "" }
    inContext {
        block = block $0 "\n"
        if (name == "" && match($0, /<name>[^<]*<\/name>/))
            name = substr($0, RSTART + 6, RLENGTH - 13)
        if ($0 ~ /^<\/context>/) {
            inContext = 0
            if (name !~ /^[A-Za-z0-9]+$/) { print "update-translations: odd context " name > "/dev/stderr"; exit 1 }
            file = dir "/" name suffix ".ts"
            printf "%s%s</TS>\n", header, block > file
            close(file)
        }
        next
    }
    !seenContext { header = header $0 "\n" }
' "$all"

# Written whole, then moved into place, so a failed run leaves the old files.
shopt -s nullglob
for file in "$work"/split/*.ts; do
    mv -f "$file" "$out/$(basename "$file")"
done
