#!/usr/bin/env bash
# Starts the real window under a virtual X server for a short run and checks its screenshot is a drawn frame.
# Usage: window_screenshot.sh STATION PNG_CHECK. Exits 77 (skipped) when no virtual X server is installed.
set -euo pipefail
station=$1
check=$2
if ! command -v xvfb-run >/dev/null 2>&1 || ! command -v Xvfb >/dev/null 2>&1; then
    echo "skipped: Xvfb is not installed (apt-get install xvfb)"
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The virtual display's size is the window's, so the frame is the window's and not a desktop around it.
# Leak checking is off for this run: the X client libraries leave allocations behind in modules they unload,
# which no suppression can name. The renderer's own code is checked for leaks by its offscreen tests.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
xvfb-run -a -s "-screen 0 540x960x24" "$station" --data-dir "$work/data" --seconds 3 --screenshot "$work/out.png" \
    >"$work/run.txt" 2>&1 || { cat "$work/run.txt"; echo "station failed"; exit 1; }
grep -q "the screenshot could not be written" "$work/data/station.log" && { echo "station reported no screenshot"; exit 1; }
# Without a display the run would print its summary line: the window must have been opened.
if grep -q '"frames"' "$work/run.txt"; then
    cat "$work/run.txt"
    echo "station ran headless: the window did not open"
    exit 1
fi
"$check" "$work/out.png" 540 960 8
