#!/usr/bin/env bash
# Sets everything up on Debian 12, builds and runs every test. Extra arguments
# go to CMake. Fails when no test ran.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh -DQORVANI_BUILD_TESTS=ON "$@"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure --timeout 600 --no-tests=error
