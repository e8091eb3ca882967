#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures (once) and builds the project in Release into build/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# Compiler-cache hits across clones of the project in different folders.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root}
build=${BUILD_DIR:-$root/build}
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
fi
cmake --build "$build" --parallel "$(nproc)"
