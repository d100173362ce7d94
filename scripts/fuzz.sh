#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build/fuzz and runs each for a while (60 s by
# default; FUZZ_SECONDS overrides). Seeds come from fuzz/corpus/<target>/; what the fuzzer finds
# goes to build/fuzz/corpus/<target>/, so the committed seeds stay small.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-60}
build=build/fuzz
targets=(generate_data save_record)

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
  -DHEXPOP_FUZZ=ON -DHEXPOP_BUILD_TESTS=OFF -DHEXPOP_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-8}" --target "${targets[@]/#/fuzz_}"

status=0
for target in "${targets[@]}"; do
  echo "=== fuzz ${target} for ${seconds} s ==="
  work="$build/corpus/$target"
  mkdir -p "$work"
  if ! "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$build/$target-" "$work" "fuzz/corpus/$target" \
      2> "$build/$target.log"; then
    echo "fuzz ${target} FAILED; see $build/$target.log"
    tail -n 40 "$build/$target.log"
    status=1
  else
    grep -E "^(stat::number_of_executed_units|Done)" "$build/$target.log" || true
  fi
done
exit $status
