#!/bin/sh
# Builds the band rasterizer benchmark in a clean Release build folder and
# prints one line per case: time per page, megapixels per second, peak
# memory, and the ratios to memset and to Ghostscript measured in the same run.
#   bench/raster.sh [raster_bench options, e.g. --runs 5]
set -eu
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${RASTER_BENCH_BUILD:-$source_dir/build/raster-bench}

rm -rf "$build_dir"
cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
	-DZENTROVA_TESTS=OFF >/dev/null
cmake --build "$build_dir" --target raster_bench -j 6 >/dev/null
command -v gs >/dev/null || echo "# gs not found: vs_gs=n/a"
exec "$build_dir/bench/raster/raster_bench" "$@"
