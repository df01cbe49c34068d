#!/usr/bin/env bash
# Runs clang-tidy with the repository's .clang-tidy over the module's sources, as the compile database of the ci
# build compiles them (PRESET picks another build). Prints each finding once and a count per check, and fails when
# there is any; --warn-only prints them and passes. A source that does not compile always fails.
set -euo pipefail
cd "$(dirname "$0")/.."
warn_only=0
if [ "${1:-}" = --warn-only ]; then warn_only=1; fi
build="build/${PRESET:-ci}"
scripts/install-deps.sh
[ -f "$build/compile_commands.json" ] || cmake --preset "${PRESET:-ci}" >/dev/null
mapfile -t files < <(python3 - "$build/compile_commands.json" "$PWD/VNPROPERTIES/" <<'PY'
import json, sys
for f in sorted({e["file"] for e in json.load(open(sys.argv[1]))}):
    if f.startswith(sys.argv[2]):
        print(f)
PY
)
if [ ${#files[@]} -eq 0 ]; then
  echo "no module source in $build/compile_commands.json" >&2
  exit 1
fi
log="$build/clang-tidy.log"
status=0
printf '%s\n' "${files[@]}" | xargs -r -P "$(nproc)" -n 1 clang-tidy -p "$build" --quiet >"$log" 2>"$log.err" ||
  status=$?
# A header's finding is reported by every source that includes it.
findings=$(grep -E '^[^ ].*: (warning|error): ' "$log" | sed "s|^$PWD/||" | sort -u | sort -t: -k1,1 -k2,2n -k3,3n || true)
if [ -n "$findings" ]; then
  echo "$findings"
  echo "clang-tidy findings per check:"
  echo "$findings" | grep -oE '\[[^]]+\]$' | sort | uniq -c | sort -rn
fi
count=$(printf '%s' "$findings" | grep -c . || true)
echo "clang-tidy: ${count} findings over ${#files[@]} module sources (log: $log)"
if [ "$status" -ne 0 ] && grep -qE ': error: ' "$log"; then
  echo "a module source does not compile under clang-tidy" >&2
  exit 1
fi
if [ "$count" -ne 0 ] && [ "$warn_only" -eq 0 ]; then exit 1; fi
exit 0
