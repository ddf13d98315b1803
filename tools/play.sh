#!/usr/bin/env bash
# Runs one play script as the tests do: set up by its leading comments, and failing on errors that they don't allow
# (see docs/testing.md). Further arguments go to the driver, and shots to build/shots/.
# The driver is built with the preset $ILYRA_PRESET (default: dev), unless $ILYRA_PLAY names one. With
# $ILYRA_KEEP_DATA set, the data folder is copied there at the end.
set -euo pipefail

(($# > 0)) || { echo "usage: tools/play.sh SCRIPT [OPTION]..." >&2; exit 2; }
root=$(dirname "$(dirname "$(readlink -f "$0")")")
script=$(realpath -e "$1")
shift

if [[ -z ${ILYRA_PLAY:-} ]]; then
  preset=${ILYRA_PRESET:-dev}
  [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset" >&2
  cmake --build "$root/build/$preset" --target ilyra-play >&2
  ILYRA_PLAY=$root/build/$preset/bin/ilyra-play
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/data" "$root/build/shots"
touch "$scratch/allowed"

options=(--data "$scratch/data")
expectedStatus=0
cd "$(dirname "$script")"
while IFS= read -r line && [[ $line == \#* || -z $line ]]; do
  [[ $line =~ ^#\ *([a-z]+):\ *(.*[^\ ]) ]] || continue
  key=${BASH_REMATCH[1]} value=${BASH_REMATCH[2]}
  case $key in
    content | config) options+=("--$key" "$(realpath -m "$value")") ;;
    locale | seed | clock) options+=("--$key" "$value") ;;
    save) cp "$value" "$scratch/data/game.sav" ;;
    settings) cp "$value" "$scratch/data/settings.json" ;;
    allow) printf '%s\n' "$value" >>"$scratch/allowed" ;;
    exit) expectedStatus=$value ;;
  esac
done <"$script"

cd "$root/build/shots"
status=0
"$ILYRA_PLAY" "${options[@]}" "$@" "$script" | tee "$scratch/output" || status=$?

[[ -z ${ILYRA_KEEP_DATA:-} ]] || cp -a "$scratch/data/." "$ILYRA_KEEP_DATA"

errors=$(grep -a '^E ' "$scratch/output" | grep -avFf "$scratch/allowed" || true)
[[ -z $errors ]] || printf 'Errors that the script does not allow:\n%s\n' "$errors" >&2
((status == expectedStatus)) || echo "The driver exited with $status, not $expectedStatus." >&2
[[ -z $errors ]] && ((status == expectedStatus))
