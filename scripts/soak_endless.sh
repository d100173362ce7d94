#!/usr/bin/env bash
# Soak of endless mode: the bot plays endless games back to back, headless, for a number of
# frames (216000 by default: one hour at 60 fps). Every N frames (10,000 by default) the game
# prints its live scene object count and resident memory. Fails on a crash or a failed exit, on
# too few samples, or when the last sample of either exceeds the first by more than 5 %. The
# object count judged is the median over the sample's stretch of frames: the count at one frame
# swings by 15 % with the balls and effects in flight.
#
# usage: scripts/soak_endless.sh [--hexpop PATH] [--frames N] [--every N] [--seed S] [--no-rss]
#   --no-rss   judge the object count only (for sanitizer builds, whose allocator keeps freed
#              memory resident on purpose)
set -euo pipefail
cd "$(dirname "$0")/.."

hexpop=build/release/hexpop
frames=216000
every=10000
seed=1
check_rss=1
while [ $# -gt 0 ]; do
  case $1 in
    --hexpop) hexpop=$2; shift 2 ;;
    --frames) frames=$2; shift 2 ;;
    --every) every=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    --no-rss) check_rss=0; shift ;;
    *) echo "soak: unknown option $1" >&2; exit 2 ;;
  esac
done

work=$(mktemp -d "${TMPDIR:-/tmp}/hexpop-soak-XXXXXX")
trap 'rm -rf "$work"' EXIT

status=0
"$hexpop" --headless --endless --bot --frames "$frames" --seed "$seed" --data-dir "$work/data" \
  --sample-every "$every" >"$work/out.txt" 2>"$work/err.txt" || status=$?
if [ "$status" -ne 0 ]; then
  echo "soak: hexpop exited $status"
  tail -n 30 "$work/err.txt"
  exit 1
fi

grep '^sample:' "$work/out.txt" || true
grep '^result:' "$work/out.txt" || true
awk -v check_rss="$check_rss" -v want=$((frames / every)) '
  /^sample:/ {
    for (i = 2; i <= NF; ++i) { split($i, kv, "="); value[kv[1]] = kv[2] }
    if (n == 0) { firstObjects = value["objects_median"]; firstRss = value["rss_kb"] }
    lastObjects = value["objects_median"]; lastRss = value["rss_kb"]; ++n
  }
  END {
    if (n < 2 || n < want) { printf "soak: %d samples, expected %d\n", n, want; exit 1 }
    bad = 0
    if (lastObjects > firstObjects * 1.05) {
      printf "soak: live objects grew from %d to %d\n", firstObjects, lastObjects; bad = 1
    }
    if (check_rss && lastRss > firstRss * 1.05) {
      printf "soak: resident memory grew from %d kB to %d kB\n", firstRss, lastRss; bad = 1
    }
    if (!bad) printf "soak: flat over %d samples (objects %d -> %d, resident %d -> %d kB)\n", n, firstObjects, lastObjects, firstRss, lastRss
    exit bad
  }' "$work/out.txt"
