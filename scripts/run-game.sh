#!/usr/bin/env bash
# Fresh machine to a running game: installs what is missing, builds, runs the arena.
# Arguments go to the game (see: build/app/arena --help).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
scripts/build.sh
exec build/app/arena "$@"
