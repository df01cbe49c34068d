#!/usr/bin/env bash
# Instructions per object of each served class's palette, its hand-written straight read ("read", where the bench
# has one) and the read of every key the drawing file binds for it ("keys"), counted by callgrind: a busy machine
# changes the times, not these counts; "sel 100" is per object of the host's palette of 100 copies of an object.
# Usage: scripts/bench-instructions.sh [vn_bench] [runs per count] [--classes=A,B]
# With KEEP=dir the profiles stay in dir, one per count, for callgrind_annotate.
set -euo pipefail
bench=${1:-build/default/bin/vn_bench}
runs=${2:-20}
if [ -n "${KEEP:-}" ]; then
  out=$KEEP
  mkdir -p "$out"
  rm -f "$out"/cg.*
else
  out=$(mktemp -d)
  trap 'rm -rf "$out"' EXIT
fi
valgrind --tool=callgrind --callgrind-out-file="$out/cg" --dump-instr=no --dump-line=no \
  "$bench" --instructions="$runs" "${@:3}" >"$out/stdout" 2>"$out/log" || {
  cat "$out/log" >&2
  exit 1
}
# Each dump names its run in "desc: Trigger: Client Request: palette/OdDbLine" and holds its count in "summary:".
for f in "$out"/cg.*; do
  awk '/^desc: Trigger: Client Request:/ {name = $5} /^summary:/ {total = $2} END {print name, total}' "$f"
done | awk -v runs="$runs" '
  {split($1, p, "/"); run = p[1]; cls = p[2]; n[run "/" cls] = $2 / runs / (run == "selection" ? 100 : 1)
   if (!(cls in seen)) {seen[cls] = 1; order[++count] = cls}}
  function cell(v) { return v == "" ? sprintf("%10s", "-") : sprintf("%10.0f", v) }
  function ratio(a, b, digits) {
    return (a == "" || b == "" || b == 0) ? sprintf("%8s", "-") : sprintf("%8." (digits ? digits : 1) "f", a / b)
  }
  END {
    printf "%-28s%10s%10s%10s%8s%8s%10s%8s\n", "instructions per object", "palette", "read", "keys", "/read", "/keys",
      "sel 100", "/pal"
    for (i = 1; i <= count; ++i) {
      c = order[i]; pal = n["palette/" c]; rd = n["baseline/" c]; k = n["keys/" c]; sel = n["selection/" c]
      printf "%-28s%s%s%s%s%s%s%s\n", c, cell(pal), cell(rd), cell(k), ratio(pal, rd), ratio(pal, k), cell(sel),
        ratio(sel, pal, 2)
    }
  }'
