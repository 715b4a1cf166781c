#!/usr/bin/env bash
# Where the editor's tile sheet comes from, under openbox: started in a
# folder without a pt_edit.bmp, the views draw with the installed sample sheet
# and nothing warns; a map opened through the Open dialog from a folder with a
# sheet of its own brings that sheet (the view's pixels are that sheet's); a
# folder whose pt_edit.bmp cannot be read warns and keeps the sheet shown; and
# a start in a folder with its own sheet takes that one.
#
# Usage: tile_sheet_e2e.sh KVDEDIT EXAMPLES_DIR
set -euo pipefail

kvdedit=$1
examples=$2
source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/editor_actions.sh"

start_x_server openbox
mkdir "$work/empty" "$work/own" "$work/broken"
sample=$examples/pt_edit.bmp

# Our own second sheet: the sample with every pixel's bytes inverted, so
# that no pixel of a tile matches the sample's.
offset=$(od -An -tu4 -j 10 -N 4 "$sample" | tr -d ' ')
{
    head -c "$offset" "$sample"
    tail -c +$((offset + 1)) "$sample" | perl -0777 -pe '$_ ^= "\xff" x length'
} >"$work/own/pt_edit.bmp"
printf 'BM' >"$work/broken/pt_edit.bmp"
document_with 0 29 . >"$work/own/level.kvd"
cp "$work/own/level.kvd" "$work/broken/level.kvd"

# The colour of the 24-bit BMP's pixel (x, y), counted from the top, as "R G B".
sheet_pixel() {
    local width height row_bytes
    width=$(od -An -tu4 -j 18 -N 4 "$1" | tr -d ' ')
    height=$(od -An -tu4 -j 22 -N 4 "$1" | tr -d ' ')
    offset=$(od -An -tu4 -j 10 -N 4 "$1" | tr -d ' ')
    row_bytes=$(((width * 3 + 3) / 4 * 4))
    od -An -tu1 -j $((offset + (height - 1 - $3) * row_bytes + $2 * 3)) -N 3 "$1" |
        awk '{print $3, $2, $1}'
}

# Whether view cell (0, 0) of an empty map shows tile 0 of the sheet: a few
# pixels across the tile, each exactly the sheet's.
view_shows() {
    local x y width height top
    read -r x y width height < <(window_area "$main")
    top=$((height - 336))
    for spot in "2 3" "16 16" "29 25" "9 30"; do
        set -- $spot
        [ "$(pixel_at "$main" "$1" $((top + $2)))" = "$(sheet_pixel "$sheet" "$1" "$2")" ] || return 1
    done
}

expect_view_from() {
    sheet=$1
    wait_for "the view drawn from $2" view_shows
}

# A start in a folder without a sheet: the sample, and no warning.
cd "$work/empty"
start_editor
wait_main
sleep 1
! question_shown || fail "a warning showed at a start without a sheet"
expect_view_from "$sample" "the installed sample sheet"

# Open from a folder with its own sheet brings it.
open_through_dialog "$work/own/level.kvd"
wait_main "Version2.1 \\[$work/own/level.kvd\\]$"
expect_view_from "$work/own/pt_edit.bmp" "the opened map's folder's sheet"

# A folder whose sheet cannot be read: the sheet warning, and the sheet shown stays.
open_through_dialog "$work/broken/level.kvd"
answer Return
wait_main "Version2.1 \\[$work/broken/level.kvd\\]$"
expect_view_from "$work/own/pt_edit.bmp" "the sheet shown before"
quit_editor

# A start in a folder with its own sheet takes that one, as the named file's
# folder does.
start_editor "$work/own/level.kvd"
wait_main "Version2.1 \\[$work/own/level.kvd\\]$"
expect_view_from "$work/own/pt_edit.bmp" "the named map's folder's sheet"
quit_editor

echo "1 passed, 0 failed"
