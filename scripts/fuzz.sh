#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for the given seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
bash scripts/setup.sh
cmake --preset fuzz
cmake --build --preset fuzz
shopt -s nullglob

# The spool parser's fuzzer starts from a small real spool file: random bytes
# rarely make a settings message with every required key.
spool_corpus=build/fuzz/corpus/fuzz_spool_file
if [ -x build/fuzz/tools/print-server/print-server ] && [ -z "$(ls -A "$spool_corpus" 2>/dev/null)" ]; then
  mkdir -p "$spool_corpus"
  seed_dir=$(mktemp -d /tmp/zentrova-seed-XXXXXX)
  printf 'Seed page\n\tindented line\n' > "$seed_dir/seed.txt"
  build/fuzz/tools/print-server/print-server --root "$seed_dir" \
    spool "$seed_dir/seed.txt" -o "$spool_corpus/seed-text" >/dev/null 2>&1 \
    || echo "fuzz: no seed spool file could be written"
  rm -rf "$seed_dir"
  # The same file with a header that counts 2^31 - 1 pages: the count must
  # never be trusted over the records.
  if [ -f "$spool_corpus/seed-text" ]; then
    cp "$spool_corpus/seed-text" "$spool_corpus/seed-huge-count"
    printf '\377\377\377\177' | dd of="$spool_corpus/seed-huge-count" bs=1 seek=4 \
      conv=notrunc status=none
  fi
fi
# The resources reader's fuzzer starts from the resources the build wrote and
# from a built image that carries them.
resources_corpus=build/fuzz/corpus/fuzz_resources
if [ -z "$(ls -A "$resources_corpus" 2>/dev/null)" ]; then
  mkdir -p "$resources_corpus"
  for seed in build/fuzz/resources/*.rsrc "build/fuzz/model/Tanager T7"; do
    [ -f "$seed" ] && cp "$seed" "$resources_corpus/seed-$(basename "$seed" | tr ' ' '-')"
  done
fi
for target in build/fuzz/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  corpus="build/fuzz/corpus/$name"
  mkdir -p "$corpus"
  echo "fuzz: $name for ${seconds}s"
  "$target" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
    -print_final_stats=0 "$corpus" 2>&1 | tail -n 3
done
echo "fuzz: done"
