#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds everything with clang under AddressSanitizer and UndefinedBehaviorSanitizer (the
# fuzz targets too) into build-sanitize/, then runs the whole suite there, leaks included:
# the window tests, the random walk and a short run of each fuzzer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# Compiler-cache hits across clones of the project in different folders.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root}
build=${SANITIZE_BUILD_DIR:-$root/build-sanitize}
"$root/scripts/setup.sh"
if [ ! -f "$build/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DNM_SANITIZE=ON -DNM_BUILD_FUZZERS=ON -DNM_BUILD_BENCHMARKS=OFF \
    -DNM_FUZZ_SECONDS="${NM_FUZZ_SECONDS:-15}"
fi
cmake --build "$build" --parallel "$(nproc)"
cd "$build"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$root/tests/leak-suppressions.txt:print_suppressions=0
# Checked code runs several times slower: the walk allows its steps as much more.
export NM_MONKEY_STEP_LIMIT_MS=${NM_MONKEY_STEP_LIMIT_MS:-120000}
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)"
