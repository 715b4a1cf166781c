#!/usr/bin/env bash
# Installs what is missing, builds a release without tests in build-release/
# (a warning fails it, so that the release stays as clean as the test build)
# and makes the Debian package there: build-release/kvdedit_<version>_amd64.deb.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DKVD_WARNINGS_AS_ERRORS=ON
cmake --build build-release -j "$(nproc)"
rm -f build-release/kvdedit_*.deb
(cd build-release && cpack -G DEB)
