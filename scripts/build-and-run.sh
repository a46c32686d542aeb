#!/usr/bin/env bash
# Installs what is missing, builds Release into build/ and starts the program.
# Without a display it says so and shows how to evaluate expressions instead.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/build.sh
exec build/bin/veltar "$@"
