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
# In the order they were dumped: cg.2 before cg.10.
for f in $(printf '%s\n' "$out"/cg.* | sort -V); do
  awk '/^desc: Trigger: Client Request:/ {name = $0; sub(/^desc: Trigger: Client Request: /, "", name)}
       /^summary:/ {total = $2} END {if (name != "") print name "\t" total}' "$f"
done >"$out/counts"
# The growth cases and the drawing file's load and save are counted once each, apart from the classes.
grep -v '^growth/\|^file/' "$out/counts" >"$out/classes" || true
[ -s "$out/classes" ] && awk -F'\t' -v runs="$runs" '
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
  }' "$out/classes"
# "growth/CASE/N": instructions at each size, per element, and the largest size's over the one a quarter of it.
if grep -q '^growth/' "$out/counts"; then
  echo
  grep '^growth/' "$out/counts" | awk -F'\t' '
    {split($1, p, "/"); c = p[2]; size = p[3] + 0; cnt[c, size] = $2
     if (!(c in seen)) {seen[c] = 1; order[++count] = c}; sizes[c] = sizes[c] " " size}
    END {
      printf "%-28s%10s%14s%12s%8s\n", "growth", "n", "instructions", "per n", "4n/n"
      for (i = 1; i <= count; ++i) {
        c = order[i]; k = split(sizes[c], s, " ")
        for (j = 1; j <= k; ++j) {
          r = "-"
          for (m = 1; m <= k; ++m) if (s[m] * 4 == s[j]) r = sprintf("%.2f", cnt[c, s[j]] / cnt[c, s[m]])
          printf "%-28s%10d%14.0f%12.0f%8s\n", (j == 1 ? c : ""), s[j], cnt[c, s[j]], cnt[c, s[j]] / s[j], r
        }
      }
    }'
fi
# "file/load/N" and "file/save/N" over the bytes the bench printed for each.
if grep -q '^file/' "$out/counts"; then
  echo
  { grep '^bytes ' "$out/stdout" | sed 's/^bytes //; s/ /\tbytes\t/'; grep '^file/' "$out/counts"; } | awk -F'\t' '
    NF == 3 {bytes[$1] = $3; next}
    {cnt[$1] = $2; split($1, p, "/"); if (!(p[3] in seen)) {seen[p[3]] = 1; order[++count] = p[3]}}
    END {
      printf "%-28s%10s%12s%12s%8s\n", "drawing file, objects", "bytes", "load/byte", "save/byte", "s/l"
      for (i = 1; i <= count; ++i) {
        n = order[i]; l = cnt["file/load/" n] / bytes["file/load/" n]; s = cnt["file/save/" n] / bytes["file/save/" n]
        printf "%-28d%10d%12.1f%12.1f%8.2f\n", n, bytes["file/load/" n], l, s, s / l
      }
    }'
fi
