#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test, then
# runs the fuzz targets for a bounded number of inputs (scripts/fuzz.sh).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DSTATION_SANITIZE=ON -DSTATION_TESTS=ON -DSTATION_BENCHMARKS=OFF >/dev/null
cmake --build build/test -j"$(nproc)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd build/test && ctest --output-on-failure -j"$(nproc)" "$@")
./scripts/fuzz.sh
