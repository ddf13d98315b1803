#!/usr/bin/env bash
# Builds the benchmarks in the release preset and prints every figure of the game against bare SDL, each with the
# load average when it was measured. Without a display it runs under a virtual one. Options go to ilyra-bench:
# --quick for a short pass, --only SECTION (battle, screens, spawns, window, loading, memory), --hours, --scene-changes.
set -euo pipefail
root=$(dirname "$(dirname "$(readlink -f "$0")")")
cd "$root"
[[ -f build/release/build.ninja ]] || cmake --preset release >/dev/null
cmake --build --preset release -j 4 --target ilyra-bench >&2
bench=build/release/bin/ilyra-bench
if [[ -n ${DISPLAY:-} ]]; then
  exec "$bench" "$@"
fi
# Large enough that the game's window opens at the canvas's own size.
exec xvfb-run -a -s "-screen 0 1600x1600x24" "$bench" "$@"
