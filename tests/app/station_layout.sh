#!/bin/sh
# The station executable and its layout file: the real layout loads into the game scene; a layout with broken JSON
# or with a floor that has no walkable area stops the run with a non-zero status and a message naming the file (and
# the object).
set -u
station="$1"
data="$(cd "$(dirname "$0")/../../data" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Runs the station headless on a data folder of its own; sets status and keeps stdout and stderr.
run() {
    root="$1"
    rm -rf "$work/saves"
    STATION_DATA="$root" "$station" --headless --seconds 8 --data-dir "$work/saves" >"$work/out" 2>"$work/err"
    status=$?
}

# A copy of the data (with the real interface and link files) whose layout file is given on stdin.
layout() {
    rm -rf "$work/data"
    mkdir -p "$work/data/Scenes"
    ln -s "$data/Resources" "$work/data/Resources"
    ln -s "$data/Scenes/Interface.json" "$work/data/Scenes/Interface.json"
    ln -s "$data/Scenes/ScreenLinks.json" "$work/data/Scenes/ScreenLinks.json"
    cat >"$work/data/Scenes/Station.json"
}

run "$data"
[ "$status" -eq 0 ] || fail "the real layout: status $status: $(cat "$work/err")"
grep -q '"scene":1' "$work/out" || fail "the real layout: the game scene did not load: $(cat "$work/out")"

head -c 200 "$data/Scenes/Station.json" | layout
run "$work/data"
[ "$status" -ne 0 ] || fail "broken JSON: status 0"
grep -q "Station.json: malformed JSON" "$work/err" || fail "broken JSON: no message naming the file: $(cat "$work/err")"

# The sidewalk's floor made narrower than a visitor.
sed 's/"NavFloor": {"size": \[150, 8\]}/"NavFloor": {"size": [150, 0.3]}/' "$data/Scenes/Station.json" | layout
grep -q '"size": \[150, 0.3\]' "$work/data/Scenes/Station.json" || fail "the test could not narrow the sidewalk"
run "$work/data"
[ "$status" -ne 0 ] || fail "floor without walkable area: status 0"
grep -q "Station.json: object 'Station/Street/Sidewalk': field 'NavFloor.size': no walkable area" "$work/err" ||
    fail "floor without walkable area: no message naming the file and object: $(cat "$work/err")"

[ "$failures" -eq 0 ] || exit 1
echo "station layout: all runs as expected"
