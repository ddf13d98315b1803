#!/usr/bin/env bash
# Plays the monkey scripts of tests/play (a new game, a middle and a late save) under AddressSanitizer and
# UndefinedBehaviorSanitizer for many more inputs than CI gives them:
#   tools/monkey.sh [-n INPUTS] [-r INPUTS_A_RUN] [-j JOBS] [-s FIRST_SEED]
# The inputs are cut into runs, each from one of the three starts in turn with a seed of its own, at most JOBS at a time
# (default 2). A run passes as its script does: no step fails, no error line that the script doesn't allow, no report
# from a sanitizer, and afterwards the game opens again, reaches a battle and beats a mob. The log of each failed run is
# kept in build/monkey/ with its script, which `tools/play.sh build/monkey/START.play --seed N` plays again. It ends with
# a line: runs, inputs, seeds, failures and the time taken.
set -euo pipefail

inputs=1000000 perRun=20000 jobs=2 firstSeed=1
while getopts "n:r:j:s:" option; do
  case $option in
    n) inputs=$OPTARG ;;
    r) perRun=$OPTARG ;;
    j) jobs=$OPTARG ;;
    s) firstSeed=$OPTARG ;;
    *) echo "usage: tools/monkey.sh [-n INPUTS] [-r INPUTS_A_RUN] [-j JOBS] [-s FIRST_SEED]" >&2; exit 2 ;;
  esac
done

root=$(dirname "$(dirname "$(readlink -f "$0")")")
cd "$root"
cmake --preset sanitize --log-level=WARNING >/dev/null
cmake --build --preset sanitize -j 4 --target ilyra-play >&2
export ILYRA_PLAY=$root/build/sanitize/bin/ilyra-play
export LSAN_OPTIONS="suppressions=$root/tests/support/leaks.supp:print_suppressions=0"
export ASAN_SYMBOLIZER_PATH=/usr/bin/llvm-symbolizer-16

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p build/monkey
starts=(new middle late)
runs=$(((inputs + perRun - 1) / perRun))

# Each start's script with the run's count of inputs, and its paths made whole.
for start in "${starts[@]}"; do
  sed -e "s|^monkey [0-9]*|monkey $perRun|" -e "s|^# save: |# save: $root/tests/play/|" \
    -e "s|^include |include $root/tests/play/|" "tests/play/monkey_$start.play" >"$scratch/$start.play"
done

run() {
  local index=$1 start=${starts[$(($1 % 3))]} seed=$((firstSeed + $1))
  if tools/play.sh "$scratch/$start.play" --seed "$seed" >"$scratch/run-$index.log" 2>&1; then
    echo "pass $start $seed"
  else
    cp "$scratch/run-$index.log" "build/monkey/$start-seed-$seed.log"
    cp "$scratch/$start.play" "build/monkey/$start.play"
    echo "FAIL $start $seed: build/monkey/$start-seed-$seed.log"
  fi
  rm -f "$scratch/run-$index.log"
}
export -f run
export scratch firstSeed
export starts_list="${starts[*]}"

began=$(date +%s)
results=$(seq 0 $((runs - 1)) | xargs -P "$jobs" -I{} bash -c 'starts=($starts_list); run {}' | tee /dev/stderr)
failures=$(grep -c '^FAIL' <<<"$results" || true)
echo "monkey: $runs runs of $perRun inputs ($((runs * perRun)) in all), seeds $firstSeed to $((firstSeed + runs - 1)), $failures failed, $(($(date +%s) - began)) s"
((failures == 0))
