#!/usr/bin/env bash
# Configures and builds the programs, their tests and the benchmark program
# build/bench/pelix_bench into build/ (the benchmarks are built, not run:
# see bench/README.md).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DPELIX_BUILD_BENCH=ON
cmake --build build --parallel "$(nproc)"
