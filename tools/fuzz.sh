#!/usr/bin/env bash
# Runs the fuzz targets of tests/fuzz under the fuzzer with AddressSanitizer and UndefinedBehaviorSanitizer:
#   tools/fuzz.sh [-t SECONDS] [-p PARALLEL] [TARGET...]
# Each target runs for SECONDS (default 600), PARALLEL at a time (default 2), one process each, from its seed corpus and
# with the words of tests/fuzz/dictionaries/TARGET.dict if there is one.
# What it finds goes to build/fuzz/found/TARGET/, its growing corpus to build/fuzz/corpus/TARGET/ and its log to
# build/fuzz/logs/TARGET.log. The last lines give each target's executions, coverage and findings.
set -euo pipefail

seconds=600
parallel=2
while getopts t:p: option; do
  case $option in
    t) seconds=$OPTARG ;;
    p) parallel=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))

root=$(dirname "$(dirname "$(readlink -f "$0")")")
out=$root/build/fuzz
[[ -f $out/build.ninja ]] || cmake -S "$root" --preset fuzz >&2
cmake --build --preset fuzz -j 4 >&2
targets=("$@")
if [[ ${#targets[@]} -eq 0 ]]; then
  mapfile -t targets < <(cd "$root/tests/fuzz/corpus" && ls)
fi

run() {
  local name=$1
  mkdir -p "$out/corpus/$name" "$out/found/$name" "$out/logs"
  cp -n "$root/tests/fuzz/corpus/$name"/* "$out/corpus/$name"/
  local dictionary=$root/tests/fuzz/dictionaries/$name.dict
  local words=()
  [[ -f $dictionary ]] && words=(-dict="$dictionary")
  # One worker process that goes on after a finding; an input that takes 5 s counts as a hang.
  ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$root/tests/support/leaks.supp \
    UBSAN_OPTIONS=print_stacktrace=1 \
    "$out/bin/fuzz_$name" -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 -max_total_time="$seconds" \
    -timeout=5 -rss_limit_mb=4096 -artifact_prefix="$out/found/$name/" "${words[@]}" "$out/corpus/$name" \
    >"$out/logs/$name.log" 2>&1 || true
}
export -f run
export root out seconds
printf '%s\n' "${targets[@]}" | xargs -P "$parallel" -I{} bash -c 'run {}'

printf '%-10s %12s %8s %8s %s\n' target executions cov ft found
for name in "${targets[@]}"; do
  log=$out/logs/$name.log
  executions=$(grep -o '^#[0-9]*: cov' "$log" | tail -1 | tr -dc 0-9 || true)
  coverage=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -1 || true)
  found=$(find "$out/found/$name" -type f | wc -l)
  printf '%-10s %12s %8s %8s %s\n' "$name" "${executions:-?}" "$(cut -d' ' -f2 <<<"$coverage")" \
    "$(cut -d' ' -f4 <<<"$coverage")" "$found"
done
