#!/usr/bin/env bash
# Configures and builds into build/ (warnings are errors under CI).
set -euo pipefail
cd "$(dirname "$0")/.."

werror=OFF
if [ "${CI:-}" = "true" ]; then
  werror=ON
fi
# clang++: GCC 12 (Debian 12's g++) destroys lambda temporaries inside co_await expressions twice,
# and the game's routines are full of them.
cmake -S . -B build -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DARENA_WERROR="$werror" >/dev/null
cmake --build build --parallel "$(nproc)"
