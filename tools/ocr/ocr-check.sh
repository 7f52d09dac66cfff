#!/usr/bin/env bash
# Renders every screen (or the ones named) at the end of its script, reads it with tesseract and
# prints the word recall per screen against what the screen should show. A developer's check, not
# part of the test suite.
#
#   tools/ocr/ocr-check.sh [--min 0.90] [--verbose] [N ...]
#
# Needs a built gallery (./test builds it). Pictures and readings go to build/ocr/.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# Its own set-up: the OCR engine and its Russian and English data.
missing=()
for package in tesseract-ocr tesseract-ocr-rus tesseract-ocr-eng; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if ((${#missing[@]})); then
    as_root=()
    [[ $(id -u) -eq 0 ]] || as_root=(sudo)
    "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

options=()
screens=()
while (($#)); do
    case "$1" in
    --min) options+=(--min "$2"); shift 2 ;;
    --verbose) options+=(--verbose); shift ;;
    *) screens+=("Form$1"); shift ;;
    esac
done
((${#screens[@]})) || screens=($(seq -f 'Form%g' 1 37))

out="$top/build/ocr"
rm -rf "$out"
mkdir -p "$out"
"$top/build/tools/gallery/gallery" --out "$out" --scale 3 --texts "${screens[@]}" \
    >/dev/null 2> >(grep -v -e 'This plugin does not support' -e 'XDG_RUNTIME_DIR' >&2)
# Two readings of each picture: as sparse text (--psm 11), for the lines, pictures and buttons
# scattered over a window, and as a page (--psm 3), which finds some large headings and framed
# captions that the first one skips.
for picture in "$out"/Form*-*.png; do
    for layout in 11 3; do
        echo "$picture $layout"
    done
done | xargs -P 4 -n 2 sh -c 'tesseract "$1" "${1%-*}.ocr$2" -l rus+eng --psm "$2" >/dev/null 2>&1' _
python3 "$top/tools/ocr/recall.py" "$out" "${options[@]}"
