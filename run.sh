#!/usr/bin/env bash
# Installs what is missing, builds a Release build and starts the game; arguments go to `station`.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DSTATION_TESTS=OFF -DSTATION_BENCHMARKS=ON >/dev/null
cmake --build build/release -j"$(nproc)" >/dev/null
exec ./build/release/station "$@"
