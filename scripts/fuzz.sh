#!/usr/bin/env bash
# Runs the fuzz targets (fuzz/README.md) for as long as one likes:
#   scripts/fuzz.sh [SECONDS] [TARGET...]
# SECONDS per target (default 60); TARGET among table, profile, settings_file, atlas, numbers,
# command_line, navmesh (default: all, one after another). Builds build-asan/ first, as
# scripts/test-sanitized.sh does. An input that crashes a target is written to
# fuzz/regression/<target>/, where it stays as a regression test case once committed; the run
# then fails.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(table profile settings_file atlas numbers command_line navmesh)
fi

ARENA_BUILD_ONLY=1 scripts/test-sanitized.sh

symbolizer=/usr/lib/llvm-14/bin/llvm-symbolizer
if [ -x "$symbolizer" ]; then
  export ASAN_SYMBOLIZER_PATH="$symbolizer"
fi
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

failed=()
for target in "${targets[@]}"; do
  work="build-asan/fuzz-corpus/$target"
  regression="fuzz/regression/$target"
  mkdir -p "$work" "$regression"
  echo "fuzzing $target for $seconds s"
  # New inputs go to the work folder; the committed seeds and regression cases are read only.
  # An input is a hang after 30 s: every reader takes milliseconds, and a loaded machine can
  # stall a process for several seconds.
  if ! "build-asan/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=4096 \
       -max_len=65536 -print_final_stats=1 -artifact_prefix="$regression/" \
       "$work" "fuzz/corpus/$target" "$regression"; then
    failed+=("$target")
  fi
done

if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzz targets that crashed: ${failed[*]} (the inputs are in fuzz/regression/)"
  exit 1
fi
