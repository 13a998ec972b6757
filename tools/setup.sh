#!/usr/bin/env bash
# Installs what the build and the tests need on Debian 12, only what is missing,
# so that a second call returns at once.
set -euo pipefail

# libfftw3-dev is the reference transform of a test and a benchmark; Arcolux itself never links it.
# libtbb-dev gives the calculations their worker threads (oneTBB).
# qt6-svg-dev writes graphs as vector drawings (printing comes with qt6-base-dev).
# The Slurm and MUNGE daemons run a private job array in a test (docs/cluster.md); no service is
# started for them.
# lld links the test programs several times faster than the default linker (CMakeLists.txt).
# The Python module (python/, docs/python.md) is built with pybind11-dev and python3-dev for
# Debian's python3 and numpy (python3-numpy); its tests run with python3-pytest, and the
# examples of its page draw with python3-matplotlib.
# The install tests (tests/install) check the desktop entry with desktop-file-validate
# (desktop-file-utils), the file types with update-mime-database (shared-mime-info) and xmllint
# (libxml2-utils), and make the .deb with cpack, which finds its dependencies with dpkg-shlibdeps
# and builds it with dpkg-deb (dpkg-dev).
packages=(g++ cmake make pkg-config qt6-base-dev qt6-svg-dev qt6-image-formats-plugins libgl-dev libfftw3-dev libtbb-dev
          libgtest-dev libgmock-dev libbenchmark-dev python3 python3-mpmath
          pybind11-dev python3-dev python3-numpy python3-pytest python3-matplotlib
          fonts-dejavu-core fonts-liberation xvfb xauth
          clang libclang-rt-14-dev lld
          slurmctld slurmd slurm-client munge
          desktop-file-utils shared-mime-info libxml2-utils dpkg-dev)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
