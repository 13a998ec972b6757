#!/usr/bin/env bash
# Compiler and linker launcher of the sanitized window tests' code (arcolux_sanitized_code in
# cmake/Arcolux.cmake): runs the compile or the link that the build gives for its own compiler
# with clang++ in its place.
#
#   sanitized_compiler.sh <clang++> [<launcher> ...] -- <compiler> <arguments> ...
#
# Instrumented at -O0, the window library, the toolkit and their test programs take clang about
# two fifths of the processor time that GCC takes (every inline function of Qt and the standard
# library that a file uses is instrumented again in each), and they are a third of ./test's
# build. Both compilers use the one standard library, so the instrumented objects link with the
# build's uninstrumented kernels; the programs are linked by clang too, with its own sanitizer
# runtime. A launcher of the build's own (a compiler cache) still runs the compile.
set -euo pipefail
clang="$1"
shift
launcher=()
while [ "$1" != "--" ]; do
  launcher+=("$1")
  shift
done
shift 2 # the "--" and the build's own compiler
arguments=()
for argument in "$@"; do
  case "$argument" in
    # GCC's own warning switches, which clang does not know.
    -Wno-subobject-linkage) ;;
    *) arguments+=("$argument") ;;
  esac
done
exec "${launcher[@]}" "$clang" "${arguments[@]}"
