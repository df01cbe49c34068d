#!/usr/bin/env bash
# Builds the fuzz target with clang (the fuzz preset) and runs it for about a minute over the committed corpus and
# regression inputs. An input that breaks a rule is written to build/fuzz/artifacts/; once the fault is fixed, keep
# the input in tests/fuzz/regressions/, which every test run replays. FUZZ_SECONDS changes the length of the run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-60}"
scripts/install-deps.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
work=build/fuzz/work
artifacts=build/fuzz/artifacts/
log=build/fuzz/fuzz.log
# Each run starts from the committed inputs alone, so it stays about as long as asked: libFuzzer replays the whole
# corpus before it counts time. The inputs a run adds stay in build/fuzz/work until the next run.
rm -rf "$work"
mkdir -p "$work" "$artifacts"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
echo "Fuzzing for ${seconds} s (log: ${log})"
if build/fuzz/bin/vn_fuzz -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$artifacts" \
    "$work" tests/fuzz/corpus tests/fuzz/regressions >"$log" 2>&1; then
  grep -E '^stat::number_of_executed_units|^Done' "$log" || true
else
  tail -n 60 "$log"
  echo "fuzzing found an input that breaks a rule; see ${artifacts}" >&2
  exit 1
fi
