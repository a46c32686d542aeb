#!/usr/bin/env bash
# Installs what is missing and builds the program, its tests and benchmarks
# (Release) into build/.  Used by build-and-run.sh and test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build --parallel 2
