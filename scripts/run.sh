#!/usr/bin/env bash
# Sets everything up on Debian 12 and starts Qorvani.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh -DQORVANI_BUILD_TESTS=OFF -DQORVANI_BUILD_BENCHMARKS=OFF
# QtWebEngine refuses to run as root without this.
[ "$(id -u)" -ne 0 ] || export QTWEBENGINE_CHROMIUM_FLAGS="${QTWEBENGINE_CHROMIUM_FLAGS:-} --no-sandbox"
exec "${BUILD_DIR:-build}/bin/Qorvani"
