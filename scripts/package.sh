#!/usr/bin/env bash
# The plain CMake build (the default generator, the program alone) into
# $BUILD_DIR (default: build-package), installed into a scratch prefix and
# checked there: desktop entry, icons and AppStream metadata, each validated;
# then the Debian package, whose control data it prints.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh desktop-file-utils appstream file dpkg-dev
build_dir=${BUILD_DIR:-build-package}
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DQORVANI_BUILD_TESTS=OFF -DQORVANI_BUILD_BENCHMARKS=OFF
cmake --build "$build_dir" --parallel "$(nproc)"

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build_dir" --prefix "$prefix"
id=example.qorvani.Qorvani
for file in bin/Qorvani share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
            share/icons/hicolor/64x64/apps/$id.png share/icons/hicolor/256x256/apps/$id.png; do
    [ -f "$prefix/$file" ] || { echo "not installed: $file" >&2; exit 1; }
done
desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml"

(cd "$build_dir" && cpack -G DEB)
dpkg-deb --info "$build_dir"/qorvani_*.deb
dpkg-deb --contents "$build_dir"/qorvani_*.deb
