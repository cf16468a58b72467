#!/usr/bin/env bash
# Installs, builds and runs the main job.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset default
cmake --build --preset default
./build/default/tools/print-server/print-server --help
