#!/usr/bin/env bash
# Works the built editor's standard controls with xdotool: Ctrl+S saves, and
# after a click in the palette or the overview Alt+F and S save from there;
# Ctrl+C and Ctrl+V, typed into the main window and the palette, give the
# document that the Edit menu's Copy and Paste give, and nothing while those
# are grayed; a press held in a scroll bar's trough pages the view until the
# thumb reaches the pointer, so that a click there again leaves the view; a
# middle click in a trough leaves it too; the pointer resting on a part shows
# a tooltip. The view's place is read from the saved map, where a put at its
# top-left cell lands.
# Every check runs and reports; the test fails if any did.
#
# Usage: standard_controls_e2e.sh KVDEDIT KVDTOOL EXAMPLES_DIR [DESKTOP]
set -euo pipefail

kvdedit=$1
kvdtool=$2
examples=$3
desktop=${4:-openbox}
source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/editor_actions.sh"

failures=0
checks=0
# check WHAT EXPECTED SEEN
check() {
    checks=$((checks + 1))
    if [ "$2" = "$3" ]; then
        echo "ok: $1"
    else
        echo "FAIL: $1: expected $2, saw $3" >&2
        failures=$((failures + 1))
    fi
}

start_x_server "$desktop"
start_in_samples
open_palette
open_overview
sleep 0.5
read -r main_x main_y _ main_height < <(window_area "$main")
client_y=$((main_y + main_height - 336))

# What tells a saved map.kvd from the one before: its inode and time.
map_stamp() {
    stat -c '%i %y' map.kvd 2>/dev/null || true
}
map_saved_since() {
    [ -s map.kvd ] && [ "$(map_stamp)" != "$1" ]
}

# Saves through File > Save and waits until the file is a new one.
save_map() {
    local before
    before=$(map_stamp)
    keys alt+f s
    wait_for "map.kvd to be saved" map_saved_since "$before"
}

# The view's top-left map cell as "column,row": the current part is put
# there, the map saved and read back, and the put taken back.
view_origin() {
    click_view_cell 0 0
    save_map
    "$kvdtool" cells map.kvd | awk '$2 == "B" {print $1}'
    keys ctrl+z
}

# Moves the view to (column, row) by a click in the overview, which puts the
# pointed cell 8 columns right of and 4 rows below the view's corner.
go_to() {
    local x y
    read -r x y _ < <(window_area "$overview")
    xdotool mousemove --sync $((x + ($1 + 8) * 3 + 1)) $((y + ($2 + 4) * 3 + 1)) click 1
}

# The scroll bars' troughs in screen pixels: along the bar, from its corner.
horizontal_bar() {
    echo $((main_x + $1)) $((client_y + 328))
}
vertical_bar() {
    echo $((main_x + 584)) $((client_y + $1))
}

# The left button held at (x, y) for as long as the page steps need, and more.
hold_at() {
    xdotool mousemove --sync "$1" "$2" mousedown 1
    sleep 4
    xdotool mouseup 1
}

# --- The File menu from the keys, typed into the window clicked last: each
# save is waited for until a deadline, then the map saved is checked.
# save_by_keys WHAT WINDOW KEYS CELLS... (document_with's triples)
save_by_keys() {
    local what=$1 window=$2 keys=$3 before
    shift 3
    for _ in $(seq 50); do
        [ "$(xdotool getactivewindow)" = "$window" ] && break
        sleep 0.1
    done
    check "$what: the window clicked is the active one" "$window" "$(xdotool getactivewindow)"
    before=$(map_stamp)
    # shellcheck disable=SC2086 # the keys are separate words
    xdotool key --delay 100 $keys
    for _ in $(seq 50); do
        map_saved_since "$before" && break
        sleep 0.1
    done
    check "$what saves the map" yes "$(file_holds map.kvd "$@" && echo yes || echo no)"
}
pick_part 7
click_view_cell 0 0
save_by_keys "Ctrl+S in the main window" "$main" ctrl+s 0 20 g
click_view_cell 1 0
pick_part 2
save_by_keys "Alt+F S in the palette" "$palette" "alt+f s" 0 20 g 1 20 g
click_view_cell 2 0
go_to 0 20
save_by_keys "Alt+F S in the overview" "$overview" "alt+f s" 0 20 g 1 20 g 2 20 b
keys ctrl+z ctrl+z ctrl+z

# --- Ctrl+C and Ctrl+V against the Edit menu, at the view's start (0, 20).
# Part 7 ("g") filled into view cells (column, 0)-(column + 1, 1) and
# copied; part 2 put at (column + 5, 5), and the copy pasted there.
fill_copy_and_paste() {
    local column=$1 copy=$2 paste=$3
    pick_part 7
    drag_view_cells "$column" 0 $((column + 1)) 1
    keys alt+e n
    $copy
    pick_part 2
    click_view_cell $((column + 5)) 5
    $paste
}
menu_copy() { keys alt+e c; }
menu_paste() { keys alt+e p; }
# Ctrl+C into the main window, Ctrl+V into the palette, given the focus first.
key_copy() { keys ctrl+c; }
key_paste() {
    xdotool windowfocus --sync "$palette"
    xdotool key ctrl+v
}
fill_copy_and_paste 0 menu_copy menu_paste
fill_copy_and_paste 8 key_copy key_paste
# A line step there and back clears the mark and grays Copy and Paste: the
# keys do nothing then.
read -r x y < <(horizontal_bar 570)
xdotool mousemove --sync "$x" "$y" click 1
read -r x y < <(horizontal_bar 5)
xdotool mousemove --sync "$x" "$y" click 1
keys ctrl+c ctrl+v
save_map
document_with 0 20 gg 0 21 gg 5 25 gg 5 26 gg 8 20 gg 8 21 gg 13 25 gg 13 26 gg \
    >"$work/expected.kvd"
check "Ctrl+C and Ctrl+V paste as Copy and Paste do" same \
    "$(cmp -s map.kvd "$work/expected.kvd" && echo same || echo different)"

# --- The troughs. The thumb is 26 pixels long and a step 3.22 pixels a
# column and 13.3 a row, from 14 pixels past the bar's corner: each place is
# the middle of the thumb at the position the view should stop at.
pick_part 37
check "the view at the start" "0,20" "$(view_origin)"
hold_trough() {
    local bar=$1 along=$2 start=$3 stop=$4 x y held
    go_to ${start/,/ }
    check "$bar bar: the view moved to $start" "$start" "$(view_origin)"
    read -r x y < <("${bar}_bar" "$along")
    hold_at "$x" "$y"
    held=$(view_origin)
    check "$bar bar: the view after a hold at $along from $start" "$stop" "$held"
    xdotool mousemove --sync "$x" "$y" click 1
    check "$bar bar: a click at $along again leaves the view" "$held" "$(view_origin)"
}
hold_trough horizontal 156 0,20 40,20
hold_trough horizontal 59 40,20 10,20
hold_trough horizontal 560 10,20 162,20
hold_trough vertical 93 0,20 0,5
hold_trough vertical 227 0,5 0,15

# --- A middle click in either trough, away from the thumb, leaves the view.
go_to 80 10
for place in "horizontal 400" "horizontal 40" "vertical 250" "vertical 30"; do
    read -r x y < <("${place% *}_bar" "${place#* }")
    xdotool mousemove --sync "$x" "$y" click 2
    check "a middle click in the $place trough leaves the view" "80,10" "$(view_origin)"
done

# --- The pointer resting on a part shows a tooltip window, though the main
# window is the active one.
tooltip_shown() {
    local window
    for window in $(xdotool search --onlyvisible --pid "$editor_pid" 2>/dev/null); do
        xprop -id "$window" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_TOOLTIP && return 0
    done
    return 1
}
xdotool windowfocus --sync "$main"
read -r x y _ < <(window_area "$palette")
xdotool mousemove --sync $((x + 7 * 32 + 10)) $((y + 3 * 32 + 10))
xdotool mousemove --sync $((x + 7 * 32 + 16)) $((y + 3 * 32 + 16))
shown=no
for _ in $(seq 50); do
    tooltip_shown && shown=yes && break
    sleep 0.2
done
check "a tooltip over part 37 of the palette" yes "$shown"

save_map
quit_editor

[ "$failures" -eq 0 ] || fail "$failures of $checks checks failed"
echo "$checks passed, 0 failed"
