#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs every test;
# then builds the Debian package from a release without tests and checks it.
# With --sanitize the build goes to build-sanitize/ with AddressSanitizer and
# UndefinedBehaviorSanitizer, and no package is made.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

build_dir=build
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${1:-}" = "--sanitize" ]; then
    build_dir=build-sanitize
    options=(-DCMAKE_BUILD_TYPE=Debug -DKVD_SANITIZE=ON -DKVD_BUILD_BENCHMARKS=OFF)
fi

cmake -S . -B "$build_dir" -G Ninja -DKVD_WARNINGS_AS_ERRORS=ON "${options[@]}"
cmake --build "$build_dir" -j "$(nproc)"
ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)"

if [ "$build_dir" = build ]; then
    started=$SECONDS
    bash scripts/package.sh
    bash tests/install/package_test.sh build-release/kvdedit_*_amd64.deb
    echo "Package built and checked in $((SECONDS - started)) s."
fi
