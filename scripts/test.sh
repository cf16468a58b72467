#!/usr/bin/env bash
# Installs, builds and runs every test. The preset defaults to "default";
# pass another (asan, tsan, debug) as the first argument.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
bash scripts/setup.sh
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset"
