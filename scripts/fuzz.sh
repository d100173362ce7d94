#!/usr/bin/env bash
# The libFuzzer targets of fuzz/, built with clang in build/fuzz.
#
#   scripts/fuzz.sh replay   runs every committed seed once (the CTest tests fuzz.corpus_replay.*)
#   scripts/fuzz.sh [run]    fuzzes each target for a while (30 s by default; FUZZ_SECONDS overrides)
#   scripts/fuzz.sh merge    folds what the fuzzing found into fuzz/corpus/<target>/, minimised,
#                            ready to be committed
#
# Seeds come from fuzz/corpus/<target>/ (and the shipped level file); what the fuzzer finds goes to
# build/fuzz/corpus/<target>/ and is kept there for the next run, so the committed seeds stay small.
# A crash leaves its input as build/fuzz/<target>-crash-*: copy it into fuzz/corpus/<target>/ with
# the fix, and the replay keeps checking it.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-run}
seconds=${FUZZ_SECONDS:-30}
build=build/fuzz
quick_seconds=${FUZZ_QUICK_SECONDS:-10}
targets=(generate_data save_record store_open app_info_json cross_promo_json)
declare -A dictionary=([generate_data]=fuzz/dict/xml.dict [save_record]=fuzz/dict/save_record.dict [store_open]=
                       [app_info_json]=fuzz/dict/json.dict [cross_promo_json]=fuzz/dict/json.dict)
declare -A extra_seeds=([generate_data]=assets/data [save_record]= [store_open]= [app_info_json]= [cross_promo_json]=)
# Readers small enough that a short run covers them.
declare -A quick=([app_info_json]=1 [cross_promo_json]=1)

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
  -DHEXPOP_FUZZ=ON -DHEXPOP_BUILD_TESTS=OFF -DHEXPOP_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j "${FUZZ_JOBS:-8}" --target "${targets[@]/#/fuzz_}"

fuzz_target() {
  local target=$1
  local work="$build/corpus/$target"
  mkdir -p "$work"
  local run_seconds=$seconds
  [ -n "${quick[$target]:-}" ] && run_seconds=$quick_seconds
  echo "=== fuzz ${target} for ${run_seconds} s ==="
  local options=(-max_total_time="$run_seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
                 -artifact_prefix="$build/$target-")
  [ -n "${dictionary[$target]}" ] && options+=(-dict="${dictionary[$target]}")
  # shellcheck disable=SC2086 # the extra seed folder is one word or none
  if ! "$build/fuzz/fuzz_$target" "${options[@]}" \
      "$work" "fuzz/corpus/$target" ${extra_seeds[$target]} 2> "$build/$target.log"; then
    echo "fuzz ${target} FAILED; see $build/$target.log"
    tail -n 40 "$build/$target.log"
    return 1
  fi
  grep -E "^(stat::number_of_executed_units|Done)" "$build/$target.log" || true
}

merge_target() {
  local target=$1
  echo "=== merge what fuzzing found into fuzz/corpus/${target} ==="
  "$build/fuzz/fuzz_$target" -merge=1 -timeout=10 "fuzz/corpus/$target" "$build/corpus/$target" \
    2> "$build/$target.merge.log"
  tail -n 1 "$build/$target.merge.log"
}

case $mode in
  replay) ctest --test-dir "$build" --output-on-failure -R "^fuzz\\.corpus_replay\\." ;;
  run)
    status=0
    for target in "${targets[@]}"; do fuzz_target "$target" || status=1; done
    exit $status
    ;;
  merge) for target in "${targets[@]}"; do merge_target "$target"; done ;;
  *) echo "usage: $0 [replay|run|merge]" >&2; exit 2 ;;
esac
