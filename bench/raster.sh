#!/bin/sh
# Builds the band rasterizer benchmark in a clean Release build folder and
# prints one line per case: our whole process (start, parse the spool file,
# draw every band) against memset of the same bytes, whole Ghostscript and
# pdftocairo processes on the same page, and long jobs with their time per
# page and peak memory.
#   bench/raster.sh [raster_bench options, e.g. --runs 5 --no-long]
set -eu
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${RASTER_BENCH_BUILD:-$source_dir/build/raster-bench}

rm -rf "$build_dir"
cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
	-DZENTROVA_TESTS=OFF >/dev/null
cmake --build "$build_dir" --target raster_bench raster_job -j 6 >/dev/null
command -v gs >/dev/null || echo "# gs not found: its figures are n/a"
command -v pdftocairo >/dev/null || echo "# pdftocairo not found: its figures are n/a"
exec "$build_dir/bench/raster/raster_bench" "$@"
