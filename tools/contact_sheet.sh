#!/usr/bin/env bash
# Draws every screen of the game, and the home and battle scenes, in one language, on a few pages:
# tools/contact_sheet.sh es_ES writes build/sheets/es_ES-1.png and onwards. The preset is $ILYRA_PRESET (default: dev).
set -euo pipefail

locale=${1:-en_US}
root=$(dirname "$(dirname "$(readlink -f "$0")")")
preset=${ILYRA_PRESET:-dev}
[[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset" >&2
cmake --build "$root/build/$preset" --target ilyra-sheet >&2
mkdir -p "$root/build/sheets"
rm -f "$root/build/sheets/$locale"-*.png
"$root/build/$preset/bin/ilyra-sheet" --locale "$locale" "$root/build/sheets/$locale"
