#!/usr/bin/env bash
# Installs what is missing, builds kvdedit and starts it in a fresh copy of
# examples/, so that a first run shows real tiles and never touches your own
# files. The copy's folder is printed; what you save there stays there.
set -euo pipefail
cd "$(dirname "$0")/.."
repository=$(pwd)

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "kvdedit needs a display, and neither DISPLAY nor WAYLAND_DISPLAY is set." >&2
    echo "Run this from a desktop session; on a machine without one, try:" >&2
    echo "    xvfb-run -s '-screen 0 1280x1024x24' bash scripts/run.sh" >&2
    exit 1
fi
if [ ! -d examples ]; then
    echo "examples/ is missing from $repository: kvdedit has no sample sheet to start on." >&2
    exit 1
fi

bash scripts/install-deps.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build build-release --target kvdedit -j "$(nproc)"

work=$(mktemp -d "${TMPDIR:-/tmp}/kvdedit.XXXXXX")
cp -R examples/. "$work"/
echo "kvdedit runs in $work, a copy of examples/."
cd "$work"
exec "$repository/build-release/app/kvdedit"
