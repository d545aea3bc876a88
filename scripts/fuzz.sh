#!/usr/bin/env bash
# Builds the fuzz targets (clang's libFuzzer with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for a bounded time on its seed
# corpus in tests/fuzz/corpus. A crash, a sanitizer report, an input that
# takes longer than 2 s, or memory past 2 GB fails the run; the input is kept
# under build/fuzz/artifacts.
#
#   scripts/fuzz.sh            # 60 s per target, two targets at a time
#   scripts/fuzz.sh 600 1      # 10 minutes per target, one at a time
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
jobs=${2:-2}
scripts/setup.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

out=build/fuzz
mkdir -p "$out/artifacts" "$out/logs"
run() {
  local name=$1
  local corpus="$out/corpus/$name"  # grows between runs; the seeds stay untouched
  mkdir -p "$corpus"
  if "$out/tests/fuzz/${name}_fuzzer" -max_total_time="$seconds" -timeout=2 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$out/artifacts/$name-" \
      "$corpus" "tests/fuzz/corpus/$name" >"$out/logs/$name.log" 2>&1; then
    echo "fuzz $name: $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$out/logs/$name.log" | grep -o '[0-9]*$') runs, no failure"
  else
    echo "fuzz $name: FAILED (log: $out/logs/$name.log)"
    tail -n 40 "$out/logs/$name.log"
    return 1
  fi
}
export -f run
export out seconds
printf '%s\n' binary_plist keyed_archive settings_read scenario_parser |
  xargs -P "$jobs" -I{} bash -c 'run {}'
