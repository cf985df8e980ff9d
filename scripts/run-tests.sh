#!/usr/bin/env bash
# Fresh machine to test results: installs what is missing, builds, runs the whole suite; then the
# same suite built with the sanitizers (scripts/test-sanitized.sh), and each fuzz target for a
# short while (scripts/fuzz.sh). Stops at the first failure.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
scripts/build.sh
ctest --test-dir build --output-on-failure --no-tests=error --parallel "$(nproc)" --timeout 300
scripts/test-sanitized.sh
scripts/fuzz.sh 15
