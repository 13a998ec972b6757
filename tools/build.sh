#!/usr/bin/env bash
# Configures and builds into build/ (or build-asan/ with ARCOLUX_SANITIZE=1), the fuzz targets
# too (the everyday build leaves them out; they exist only where clang is installed).
# Arguments are added to the configure step (./test passes its -D choices).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${ARCOLUX_SANITIZE:-0}" = "1" ]; then
  preset=asan
else
  preset=default
fi
cmake --preset "$preset" "$@" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
cmake --build --preset "$preset" -j "$(nproc)" --target fuzz
