#!/usr/bin/env bash
# Makes the user guide's pictures (docs/images/*.png) again from the real
# windows, on Qt's headless platform: run it whenever the look changes.
set -euo pipefail
cd "$(dirname "$0")/.."
repository=$(pwd)

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target guide_pictures kvdtool -j "$(nproc)"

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
# kvdtool diff's picture: the sample level and a copy with a new brick
# platform, the coins over the first platform gone and the first pit filled
# (row r of the map is line r + 6 of the document).
sed -e '23s/^\(.\{20\}\).\{5\}/\1ccecc/' -e '27s/^\(.\{13\}\).\{4\}/\1..../' \
    -e '32s/^\(.\{38\}\).\{3\}/\1aaa/' -e '33,35s/^\(.\{38\}\).\{3\}/\1bbb/' \
    "$work/sample.kvd" >"$work/changed.kvd"
status=0
"$repository/build/app/kvdtool" diff "$work/sample.kvd" "$work/changed.kvd" --overview \
    --sheet "$work/pt_edit.bmp" --picture "$repository/docs/images/diff-overview.png" || status=$?
[ "$status" -eq 1 ] || { echo "kvdtool diff found no change ($status)" >&2; exit 1; }
# The sample's thumbnail as the installed thumbnailer draws it at the large size.
"$repository/build/app/kvdtool" render --size 256 --output "$repository/docs/images/thumbnail.png" \
    -- "$work/sample.kvd"
echo "Pictures written to docs/images/."
