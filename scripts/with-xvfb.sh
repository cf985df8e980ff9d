#!/usr/bin/env bash
# Runs a command on a virtual X display of its own (Mesa's software renderer draws), then stops
# the display. The window tests and benchmarks run through it, with or without a desktop.
set -euo pipefail

if [ $# -eq 0 ]; then
  echo "usage: $0 command [arguments...]" >&2
  exit 2
fi

display_file=$(mktemp)
trap 'rm -f "$display_file"' EXIT
# -displayfd: the server picks a free display number and writes it, so parallel runs never clash.
Xvfb -displayfd 3 -screen 0 1280x1280x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
server=$!
for _ in $(seq 1 200); do
  [ -s "$display_file" ] && break
  if ! kill -0 "$server" 2>/dev/null; then
    echo "Xvfb did not start" >&2
    exit 1
  fi
  sleep 0.05
done
if [ ! -s "$display_file" ]; then
  echo "Xvfb gave no display" >&2
  kill "$server"
  exit 1
fi

status=0
DISPLAY=":$(head -n1 "$display_file")" LIBGL_ALWAYS_SOFTWARE=1 "$@" || status=$?
kill "$server" 2>/dev/null || true
wait "$server" 2>/dev/null || true
exit "$status"
