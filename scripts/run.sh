#!/usr/bin/env bash
# Sets everything up on Debian 12, builds the program and starts Qorvani.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
BUILD_TARGET=Qorvani bash scripts/build.sh
# QtWebEngine refuses to run as root without this.
[ "$(id -u)" -ne 0 ] || export QTWEBENGINE_CHROMIUM_FLAGS="${QTWEBENGINE_CHROMIUM_FLAGS:-} --no-sandbox"
exec "${BUILD_DIR:-build}/bin/Qorvani"
