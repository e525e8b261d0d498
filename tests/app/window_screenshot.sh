#!/usr/bin/env bash
# Starts a real window under a virtual X server for a short run and checks its screenshot is a drawn frame.
# Usage: window_screenshot.sh PNG_CHECK MIN_COLOURS MIN_LIT_PERCENT[:MAX_LIT_PERCENT] PROGRAM ARGS... ; "{out}" in ARGS stands for
# the screenshot's path and "{work}" for a scratch folder. Exits 77 (skipped) when no virtual X server is
# installed, except in CI, where the install step provides one.
set -euo pipefail
check=$1 colours=$2 lit=$3
shift 3
if ! command -v xvfb-run >/dev/null 2>&1 || ! command -v Xvfb >/dev/null 2>&1; then
    if [ "${CI:-}" = "true" ]; then
        echo "Xvfb is not installed: scripts/install-deps.sh installs it"
        exit 1
    fi
    echo "skipped: Xvfb is not installed (apt-get install xvfb)"
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
args=()
for a in "$@"; do
    a=${a//\{out\}/$work/out.png}
    args+=("${a//\{work\}/$work}")
done
# The virtual display's size is the window's, so the frame is the window's and not a desktop around it.
# Leak checking is off for this run: the X client libraries leave allocations behind in modules they unload,
# which no suppression can name. The renderer's own code is checked for leaks by its offscreen tests.
if ! ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    xvfb-run -a -s "-screen 0 540x960x24" "${args[@]}" >"$work/run.txt" 2>&1; then
    cat "$work/run.txt"
    echo "the windowed run failed"
    exit 1
fi
cat "$work/run.txt"
# A run without a display prints the station's summary line: the window must have been opened.
if grep -q '"frames"' "$work/run.txt"; then
    echo "the run was headless: the window did not open"
    exit 1
fi
# "MIN:MAX" bounds the lit share on both sides.
"$check" "$work/out.png" 540 960 "$colours" ${lit//:/ }
