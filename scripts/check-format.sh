#!/usr/bin/env bash
# Fails when a C++ file the repository tracks is not formatted as .clang-format says, and names the files.
# --fix formats them in place instead.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.h' '*.inl' '*.hpp' '*.cc')
if [ "${1:-}" = --fix ]; then
  printf '%s\0' "${files[@]}" | xargs -0 -r clang-format -i
  exit 0
fi
unformatted=$(printf '%s\0' "${files[@]}" |
  xargs -0 -r -P "$(nproc)" -n 8 sh -c 'for f; do clang-format --dry-run -Werror "$f" 2>/dev/null || echo "$f"; done' _ |
  sort)
if [ -n "$unformatted" ]; then
  echo "$unformatted"
  echo "$(echo "$unformatted" | wc -l) of ${#files[@]} files are not formatted ($(clang-format --version));" \
       "scripts/check-format.sh --fix formats them" >&2
  exit 1
fi
echo "${#files[@]} files formatted"
