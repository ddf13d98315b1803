#!/usr/bin/env bash
# Runs a play script twice, each time on a fresh data folder, and fails unless both runs printed the same and left the
# same save behind.
set -euo pipefail

(($# == 1)) || { echo "usage: tests/play/repeats.sh SCRIPT" >&2; exit 2; }
root=$(dirname "$(dirname "$(dirname "$(readlink -f "$0")")")")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

for run in 1 2; do
  mkdir "$scratch/data$run"
  ILYRA_KEEP_DATA=$scratch/data$run "$root/tools/play.sh" "$1" >"$scratch/output$run"
done
diff "$scratch/output1" "$scratch/output2" || { echo "The two runs printed differently." >&2; exit 1; }
cmp "$scratch/data1/game.sav" "$scratch/data2/game.sav" || { echo "The two runs saved differently." >&2; exit 1; }
