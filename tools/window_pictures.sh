#!/usr/bin/env bash
# Pictures of the main window and the simulation window as Arcolux opens them on virtual X
# displays of 1024 x 768, 1280 x 1024 and 1920 x 1080 pixels without a window manager, for a
# person to look at (and the check that both windows fill each screen).
# Usage: tools/window_pictures.sh [build directory]   (default: build)
# The pictures: <build>/tests/window_display_<w>x<h>.png and simulation_display_<w>x<h>.png.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
program="$build/tests/test_smoke"
if ! command -v xvfb-run >/dev/null; then
  echo "window_pictures: xvfb-run is not installed (tools/setup.sh installs it)" >&2
  exit 1
fi
if [ ! -x "$program" ]; then
  echo "window_pictures: $program is not built" >&2
  exit 1
fi
for size in 1024x768 1280x1024 1920x1080; do
  echo "window_pictures: screen of $size"
  QT_QPA_PLATFORM=xcb timeout --kill-after=10 120 \
    xvfb-run -a -s "-screen 0 ${size}x24" "$program" \
    --gtest_filter='WindowArea.OnTheDisplaysScreen' --gtest_brief=1
done
ls -1 "$build"/tests/window_display_*.png "$build"/tests/simulation_display_*.png
