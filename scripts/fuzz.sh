#!/usr/bin/env bash
# Builds the fuzz targets with clang (the fuzz preset) and runs each for a bounded time over the committed corpus
# and regression inputs: vn_fuzz (getter and setter calls, and drawing files) and vn_fuzz_drawing (every input's
# bytes a drawing file, with the drawing file's words as a dictionary). An input that breaks a rule is written to
# build/fuzz/artifacts/; once the fault is fixed, keep the input in tests/fuzz/regressions/, which every test run
# replays. FUZZ_SECONDS (default 50) is the length of each target's run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-50}"
scripts/install-deps.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
artifacts=build/fuzz/artifacts/
mkdir -p "$artifacts"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# Each run starts from the committed inputs alone, so it stays about as long as asked: libFuzzer replays the whole
# corpus before it counts time. The inputs a run adds stay in build/fuzz/work-TARGET until the next run.
fuzz() {
  local target=$1
  shift
  local work=build/fuzz/work-$target log=build/fuzz/$target.log
  rm -rf "$work"
  mkdir -p "$work"
  echo "Fuzzing $target for ${seconds} s (log: ${log})"
  if build/fuzz/bin/"$target" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$artifacts" \
      -timeout=20 "$@" "$work" tests/fuzz/corpus tests/fuzz/regressions >"$log" 2>&1; then
    grep -E '^stat::number_of_executed_units|^Done' "$log" || true
  else
    tail -n 60 "$log"
    echo "fuzzing $target found an input that breaks a rule; see ${artifacts}" >&2
    exit 1
  fi
}

fuzz vn_fuzz
fuzz vn_fuzz_drawing -dict=tests/fuzz/drawing.dict -max_len=65536
