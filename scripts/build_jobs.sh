# Sourced by ./play and ./test: how many compile jobs to run. A leading "-j N" or "-jN" among the
# script's arguments wins (and is taken off them), then CMAKE_BUILD_PARALLEL_LEVEL, then the
# number of processors.
build_jobs="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
if [ "${1:-}" = "-j" ] && [ -n "${2:-}" ]; then
  build_jobs="$2"
  shift 2
elif [[ "${1:-}" == -j?* ]]; then
  build_jobs="${1#-j}"
  shift
fi
if ! [[ "$build_jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "bad number of build jobs: $build_jobs" >&2
  exit 2
fi
