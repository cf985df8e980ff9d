#!/usr/bin/env bash
# Builds the whole suite into build-asan/ with AddressSanitizer, UndefinedBehaviorSanitizer and
# LeakSanitizer (clang), and runs it; each test process stops at its first report, which fails
# that test. The fuzz targets are built there too, with libFuzzer, and replay their regression
# cases as tests. ARENA_JOBS sets the parallelism (default: every core); ARENA_BUILD_ONLY=1 builds
# without running.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs="${ARENA_JOBS:-$(nproc)}"
werror=OFF
if [ "${CI:-}" = "true" ]; then
  werror=ON
fi
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B build-asan -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DARENA_SANITIZE=ON -DARENA_FUZZ=ON -DARENA_BUILD_BENCH=OFF -DARENA_WERROR="$werror" "${launcher[@]}" >/dev/null
cmake --build build-asan --parallel "$jobs"
if [ -n "${ARENA_BUILD_ONLY:-}" ]; then
  exit 0
fi

symbolizer=/usr/lib/llvm-14/bin/llvm-symbolizer
if [ -x "$symbolizer" ]; then
  export ASAN_SYMBOLIZER_PATH="$symbolizer"
fi
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
ctest --test-dir build-asan --output-on-failure --no-tests=error --parallel "$jobs" --timeout 300
