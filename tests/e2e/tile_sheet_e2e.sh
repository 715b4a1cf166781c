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

# Our own second sheet: the sample (8 bits a pixel, through its colour
# table) with every colour of its table inverted, so that no pixel of a tile
# matches the sample's.
offset=$(od -An -tu4 -j 10 -N 4 "$sample" | tr -d ' ')
{
    head -c 54 "$sample"
    head -c "$offset" "$sample" | tail -c +55 | perl -0777 -pe '$_ ^= "\xff" x length'
    tail -c +$((offset + 1)) "$sample"
} >"$work/own/pt_edit.bmp"
printf 'BM' >"$work/broken/pt_edit.bmp"
document_with 0 29 . >"$work/own/level.kvd"
cp "$work/own/level.kvd" "$work/broken/level.kvd"

# The colour of the 8-bit BMP's pixel (x, y), counted from the top, as "R G B".
sheet_pixel() {
    local width height bits offset row_bytes index
    width=$(od -An -tu4 -j 18 -N 4 "$1" | tr -d ' ')
    height=$(od -An -tu4 -j 22 -N 4 "$1" | tr -d ' ')
    bits=$(od -An -tu2 -j 28 -N 2 "$1" | tr -d ' ')
    offset=$(od -An -tu4 -j 10 -N 4 "$1" | tr -d ' ')
    [ "$bits" -eq 8 ] || fail "$1 has $bits bits a pixel, not 8"
    row_bytes=$(((width + 3) / 4 * 4))
    index=$(od -An -tu1 -j $((offset + (height - 1 - $3) * row_bytes + $2)) -N 1 "$1" | tr -d ' ')
    od -An -tu1 -j $((54 + 4 * index)) -N 3 "$1" | awk '{print $3, $2, $1}'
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
