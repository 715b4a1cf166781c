#!/usr/bin/env bash
# Makes the user guide's pictures (docs/images/*.png) again from the real
# windows, on Qt's headless platform: run it whenever the look changes.
set -euo pipefail
cd "$(dirname "$0")/.."
repository=$(pwd)

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target guide_pictures -j "$(nproc)"

work=$(mktemp -d "${TMPDIR:-/tmp}/kvdedit-guide.XXXXXX")
trap 'rm -rf "$work"' EXIT
cp examples/pt_edit.bmp examples/pelio.kvt examples/sample.kvd "$work"/
# A desktop-sized headless screen, so that the tool windows beside and under
# the main window are within the pointer's reach.
echo '{"screens": [{"name": "guide", "x": 0, "y": 0, "width": 1280, "height": 1024}]}' \
    >"$work/screen.json"
mkdir -p docs/images
(cd "$work" && QT_QPA_PLATFORM="offscreen:configfile=$work/screen.json" \
    "$repository/build/tools/guide_pictures" "$repository/docs/images")
echo "Pictures written to docs/images/."
