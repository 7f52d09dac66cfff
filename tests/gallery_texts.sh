#!/usr/bin/env bash
# The gallery as a developer uses it: the formulas in sight are listed with the captions, and a
# screen is shown after the clicks its request names (the verdict of an option of the test).
set -euo pipefail
gallery=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "gallery: $*" >&2; exit 1; }

"$gallery" --out "$out" --texts Form13 >/dev/null
grep -qx 'CO₂' "$out/Form13.shown.txt" || fail "Form13's formula CO₂ is not listed"
grep -qx 'SO₂' "$out/Form13.shown.txt" || fail "Form13's formula SO₂ is not listed"

"$gallery" --out "$out" --texts Form23+RadioButton2 >/dev/null
[[ -s "$out/Form23-60000+RadioButton2.png" ]] || fail "no picture of Form23 after the click"
grep -qx 'Вы не правы!' "$out/Form23.shown.txt" || fail "the click on Cu shows no verdict"
grep -qx 'Cu/Cu²⁺' "$out/Form23.shown.txt" || fail "the explanation's formula Cu/Cu²⁺ is not in sight"
if "$gallery" --out "$out" Form23+NoSuchControl >/dev/null 2>&1; then
    fail "a click on a control the screen lacks is not refused"
fi
