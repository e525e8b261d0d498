#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, ASan + UBSan, build/fuzz) and runs each for a bounded number of inputs from
# its seed corpus under tests/fuzz/corpus/, all at once. Any crash, sanitizer report or leak fails the script; the
# failing input is kept in build/fuzz/artifacts/. Extra arguments go to every target (for example -runs=100000).
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS=-O1 -DSTATION_FUZZ=ON \
  -DSTATION_TESTS=OFF -DSTATION_BENCHMARKS=OFF -DSTATION_WINDOW=OFF >/dev/null
cmake --build "$build" -j"${FUZZ_BUILD_JOBS:-$(nproc)}" --target fuzzers

# Inputs per target: about a minute and a half for all of them at once on 15 cores (the state record and content
# targets build a whole game per input); the time limit only keeps a slow machine within about two minutes.
declare -A runs=([save_decoder]=5000 [state_record]=15000 [cloud_copy]=2500 [content_loaders]=1800)

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$build/artifacts" "$build/logs"
pids=()
for target in "${!runs[@]}"; do
  # New inputs go to a scratch folder first in the list, so the seed corpus in tests/ is never written to.
  work="$build/corpus/$target"
  rm -rf "$work" && mkdir -p "$work"
  "$build/fuzz_$target" "$work" "tests/fuzz/corpus/$target" -runs="${runs[$target]}" -max_total_time=100 \
    -dict="tests/fuzz/$target.dict" -timeout=30 -print_final_stats=1 -artifact_prefix="$build/artifacts/$target-" "$@" \
    >"$build/logs/$target.log" 2>&1 &
  pids+=("$!:$target")
done

failed=0
for entry in "${pids[@]}"; do
  pid=${entry%%:*}
  target=${entry#*:}
  if wait "$pid"; then
    echo "fuzz $target: $(grep -m1 -E '^Done [0-9]+ runs' "$build/logs/$target.log" || echo done)"
  else
    failed=1
    echo "fuzz $target FAILED (log: $build/logs/$target.log); its last lines:" >&2
    tail -n 40 "$build/logs/$target.log" >&2
  fi
done
exit "$failed"
