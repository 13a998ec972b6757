#!/usr/bin/env bash
# The smoke run on a real X display: starts the main window under a virtual X server of
# 1024 x 768 pixels and clicks through every graph type, method, menu item and button, then
# computes every graph type with every method it accepts on small inputs (tests/smoke). Fails
# on a crash or a hang (each naming its case), or a modal window left open. The cases and how
# each ended (computed, or refused with its message) go to smoke_cases.log beside the program.
# Usage: tools/smoke.sh [build directory]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
program="$build/tests/test_smoke"
if ! command -v xvfb-run >/dev/null; then
  echo "smoke: xvfb-run is not installed (tools/setup.sh installs it)" >&2
  exit 1
fi
if [ ! -x "$program" ]; then
  echo "smoke: $program is not built" >&2
  exit 1
fi
echo "smoke: $program on a virtual X display"
# Under the sanitizers, leaks in the X display's system libraries are not ours to report.
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
# A bound on the whole run far above its usual two minutes (each case has its own bound of
# 60 s, SMOKE_CASE_SECONDS), so that even a build with the sanitizers finishes.
QT_QPA_PLATFORM=xcb timeout --kill-after=10 2400 \
  xvfb-run -a -s "-screen 0 1024x768x24" "$program" --gtest_brief=1
