#!/usr/bin/env bash
# Builds the image blur benchmark with the "bench" preset and runs it: first a
# check that three passes of our box filter give OpenCV's bytes (the script
# fails when they do not), then both side by side in interleaved rounds, and
# the table of medians, ranges and ratios.
# Needs OpenCV (Debian: libopencv-dev), for this benchmark only.
#   bench/image_blur_compare.sh [build folder] [benchmark flags...]
set -euo pipefail
cd "$(dirname "$0")/.."
folder=${1:-build/image-blur-bench}
shift || true
if ! pkg-config --exists opencv4; then
  echo "OpenCV is not installed: apt-get install -y libopencv-dev" >&2
  exit 1
fi
cmake --preset bench -B "$folder" >/dev/null
cmake --build "$folder" --target image_blur_bench
"$folder/bench/image_blur_bench" --benchmark_color=false "$@"
