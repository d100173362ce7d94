#!/usr/bin/env bash
# Fails when a C++ file of ours is not in the one style of .clang-format; prints the files.
# To format them: scripts/check_format.sh --fix
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' \
  'bench/*.h' 'tools/*.cpp' 'tools/*.h' 'fuzz/*.cpp' | grep -v '/node_modules/')
if [ "${1:-}" = --fix ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
if ! clang-format --dry-run -Werror "${files[@]}" 2>/dev/null; then
  echo "not formatted (run scripts/check_format.sh --fix):"
  for f in "${files[@]}"; do
    clang-format --dry-run -Werror "$f" >/dev/null 2>&1 || echo "  $f"
  done
  exit 1
fi
echo "format check: ${#files[@]} files in the house style"
