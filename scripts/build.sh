#!/usr/bin/env bash
# Configures and builds into $BUILD_DIR (default: build). Extra arguments go to
# CMake's configuration; $BUILD_TARGET, when set, builds that target alone.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
generator=()
# A folder configured before keeps the generator it was made with.
[ -f "$build_dir/CMakeCache.txt" ] || generator=(-G Ninja)
cmake -S . -B "$build_dir" "${generator[@]}" "$@"
cmake --build "$build_dir" --parallel "$(nproc)" ${BUILD_TARGET:+--target "$BUILD_TARGET"}
