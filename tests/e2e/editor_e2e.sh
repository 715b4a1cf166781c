#!/usr/bin/env bash
# Works the built editor under a private X server with xdotool, as a person
# would: picks parts in the palette, clicks and drags in the view, fills a
# range, saves and exports through the File menu's access letters, quits, and
# compares the written files byte for byte with what those actions must give.
#
# Usage: editor_e2e.sh KVDEDIT KVDTOOL EXAMPLES_DIR [DESKTOP]
# DESKTOP is "bare" (an X server alone, the default) or "openbox".
set -euo pipefail

kvdedit=$1
kvdtool=$2
examples=$3
desktop=${4:-bare}
source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/editor_actions.sh"

start_x_server "$desktop"
start_in_samples

# Whether the window's outer corner stands at (left, top), within a pixel: a
# window manager's frame may move a window a little after it first shows.
outer_corner_at() {
    local left top right bottom
    read -r left top right bottom < <(outer_rect "$1")
    near "$left" "$2" && near "$top" "$3"
}
wait_for "the main window in its place" outer_corner_at "$main" 0 0

open_palette
read -r _ main_top main_right _ < <(outer_rect "$main")
wait_for "the parts palette in its place" outer_corner_at "$palette" "$main_right" "$main_top"

pick_part 37
click_view_cell 2 3
pick_part 12
drag_view_cells 5 2 8 4
keys alt+e n
keys alt+f s
wait_for "map.kvd" test -s map.kvd
keys alt+f h
answer Return
wait_for "game.html" test -s game.html
quit_editor

# What those actions must give: code 37 ("B") at map cell (2, 23) and code 12
# ("l") over columns 5-8 of rows 22-24; the view shows rows 20-29.
document_with 2 23 B 5 22 llll 5 23 llll 5 24 llll >"$work/expected.kvd"
cmp map.kvd "$work/expected.kvd" || fail "map.kvd differs from the expected document"

"$kvdtool" export "$work/expected.kvd" --template pelio.kvt --output "$work/expected.html"
cmp game.html "$work/expected.html" || fail "game.html differs from the expected page"

echo "1 passed, 0 failed"
