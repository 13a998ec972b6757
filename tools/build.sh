#!/usr/bin/env bash
# The build of ./run and ./test, into build/ (or build-asan/ with ARCOLUX_SANITIZE=1).
#
#   tools/build.sh            everything ./test runs: the program, the test programs (the
#                             toolkit's and the main window's under the sanitizers) and the
#                             fuzz targets (these where clang is installed)
#   tools/build.sh program    the program and its shipped files only (./run)
#
# Both configure the folder with the same options, so that neither undoes the other's build:
# after ./test, ./run compiles nothing and starts the program; after ./run, ./test compiles only
# what the program does not contain. The options make a quick build rather than one to debug
# in: no debug information in build/ (line tables in the sanitized code, for their reports), the
# libraries and the test programs compiled in batches of up to 32 files, the tests' own code
# at -O1 (the window test programs' at -O0), the window test programs run in a few processes
# each, the benchmarks left to the target benchmarks (bench/run_all builds those it runs). `cmake --preset default` gives the build
# type's full debug information, the file-by-file build, one ctest test a window test and the
# benchmarks back (and ./run or ./test after it compiles everything again).
set -euo pipefail
cd "$(dirname "$0")/.."
what="${1:-all}"
if [ "${ARCOLUX_SANITIZE:-0}" = "1" ]; then
  preset=asan
  options=(-DARCOLUX_DEBUG_INFO=1 -DARCOLUX_BENCHMARKS_IN_ALL=OFF)
else
  preset=default
  # The tests of the toolkit and of the main window run under the address and undefined-behaviour
  # sanitizers, unless ARCOLUX_WINDOW_SANITIZER=0 asks for them without (test programs only: the
  # program's objects are the same either way).
  sanitized=ON
  [ "${ARCOLUX_WINDOW_SANITIZER:-1}" = "0" ] && sanitized=OFF
  options=(-DARCOLUX_DEBUG_INFO=0 -DARCOLUX_SANITIZED_WINDOW_TESTS="$sanitized" -DARCOLUX_UNITY_BUILD=ON
           -DARCOLUX_TEST_OPTIMIZATION=1 -DARCOLUX_WINDOW_TEST_OPTIMIZATION=0 -DARCOLUX_WINDOW_TEST_SHARDS=ON
           -DARCOLUX_UNITY_BATCH_SIZE=32
           -DARCOLUX_WINDOW_UNITY_BATCH_SIZE=32 -DARCOLUX_BENCHMARKS_IN_ALL=OFF)
fi
cmake --preset "$preset" "${options[@]}" >/dev/null
case "$what" in
  program)
    cmake --build --preset "$preset" -j "$(nproc)" --target arcolux ;;
  all)
    cmake --build --preset "$preset" -j "$(nproc)"
    cmake --build --preset "$preset" -j "$(nproc)" --target fuzz ;;
  *)
    sed -n '2,17p' "$0" >&2
    exit 2 ;;
esac
