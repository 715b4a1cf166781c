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

start_x_server "$desktop"
cp -r "$examples" "$work/maps"
cd "$work/maps"
rm -f map.kvd game.html
"$kvdedit" 2>"$work/kvdedit.log" &
editor_pid=$!

wait_for "the main window" window_named 'Version2.1 \[map.kvd\]'
main=$(window_named 'Version2.1 \[map.kvd\]')

# Whether the window's outer corner stands at (left, top), within a pixel: a
# window manager's frame may move a window a little after it first shows.
outer_corner_at() {
    local left top right bottom
    read -r left top right bottom < <(outer_rect "$1")
    [ $((left - $2)) -le 1 ] && [ $(($2 - left)) -le 1 ] &&
        [ $((top - $3)) -le 1 ] && [ $(($3 - top)) -le 1 ]
}
wait_for "the main window in its place" outer_corner_at "$main" 0 0
read -r main_x main_y main_width main_height < <(window_area "$main")
# The client area (336 pixels high) sits below the menu bar.
client_y=$((main_y + main_height - 336))

keys() {
    xdotool windowfocus --sync "$main"
    xdotool key --delay 100 "$@"
}
# Waits for the question box (captioned with the program's name alone) and
# answers it with Return, which takes its default button, Yes.
answer_yes() {
    wait_for "the question" window_named '^ぺりおツール$'
    xdotool windowfocus --sync "$(window_named '^ぺりおツール$')"
    xdotool key Return
}
click_view_cell() {
    xdotool mousemove --sync $((main_x + $1 * 32 + 16)) $((client_y + $2 * 32 + 16)) click 1
}
drag_view_cells() {
    xdotool mousemove --sync $((main_x + $1 * 32 + 16)) $((client_y + $2 * 32 + 16)) mousedown 1
    xdotool mousemove --sync $((main_x + $3 * 32 + 10)) $((client_y + $4 * 32 + 10))
    xdotool mousemove --sync $((main_x + $3 * 32 + 16)) $((client_y + $4 * 32 + 16)) mouseup 1
}

keys alt+v p
wait_for "the parts palette" window_named 'パーツ選択'
palette=$(window_named 'パーツ選択')
read -r _ main_top main_right _ < <(outer_rect "$main")
wait_for "the parts palette in its place" outer_corner_at "$palette" "$main_right" "$main_top"
read -r palette_x palette_y _ < <(window_area "$palette")
pick_part() {
    xdotool mousemove --sync $((palette_x + ($1 % 10) * 32 + 16)) $((palette_y + ($1 / 10) * 32 + 16)) click 1
}

pick_part 37
click_view_cell 2 3
pick_part 12
drag_view_cells 5 2 8 4
keys alt+e n
keys alt+f s
wait_for "map.kvd" test -s map.kvd
keys alt+f h
answer_yes
wait_for "game.html" test -s game.html
keys alt+f x
answer_yes
wait_for "the editor to end" sh -c "! kill -0 $editor_pid"
wait "$editor_pid" && status=0 || status=$?
editor_pid=
[ "$status" -eq 0 ] || fail "kvdedit ended with exit code $status"

# What those actions must give: code 37 ("B") at map cell (2, 23) and code 12
# ("l") over columns 5-8 of rows 22-24; the view shows rows 20-29.
expected_row() {
    local row=$1 line
    line=$(printf '%180s' '' | tr ' ' '.')
    if [ "$row" -eq 23 ]; then
        line="${line:0:2}B${line:3}"
    fi
    if [ "$row" -ge 22 ] && [ "$row" -le 24 ]; then
        line="${line:0:5}llll${line:9}"
    fi
    printf '%s\n' "$line"
}
{
    printf 'systemtype = vokkel\n\nmaptype = pelio\n\nmapdata =\n'
    for row in $(seq 0 29); do
        expected_row "$row"
    done
} >"$work/expected.kvd"
cmp map.kvd "$work/expected.kvd" || fail "map.kvd differs from the expected document"

"$kvdtool" export "$work/expected.kvd" --template pelio.kvt --output "$work/expected.html"
cmp game.html "$work/expected.html" || fail "game.html differs from the expected page"

echo "1 passed, 0 failed"
