#!/usr/bin/env bash
# Installs, builds and runs the main job: the host installs the add-ons into
# a fresh root and spools the built-in test page.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset default
cmake --build --preset default

host=./build/default/tools/print-server/print-server
"$host" --help

root="$(mktemp -d /tmp/zentrova-main-XXXXXX)"
trap 'rm -rf "$root"' EXIT
"$host" --root "$root" install
"$host" --root "$root" spool --test-page -o "$root/test-page.spool"

spool="$root/test-page.spool"
size=$(stat -c %s "$spool")
# The page count is the little-endian int32 at offset 4 of the header.
pages=$(od -An -t d4 -j 4 -N 4 --endian=little "$spool" | tr -d ' ')
echo "main: test-page.spool is $size bytes, $pages page(s)"
