#!/usr/bin/env bash
# Configures and builds the programs and their tests into build/ (the
# benchmarks too when PELIX_BUILD_BENCH=ON is given, see bench/README.md).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build --parallel "$(nproc)"
