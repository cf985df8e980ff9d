#!/usr/bin/env bash
# Fresh machine to test results: installs what is missing, builds, runs the whole suite.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
scripts/build.sh
ctest --test-dir build --output-on-failure --no-tests=error --parallel "$(nproc)" --timeout 300
