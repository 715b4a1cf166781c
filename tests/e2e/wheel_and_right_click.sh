#!/usr/bin/env bash
# Works the built editor's wheel and right button with xdotool: a right click
# on a view cell makes its part the current one and puts nothing; wheel
# notches (buttons 4 and 5 up and down, 6 and 7 left and right, Shift with 4
# and 5 across) over the view or its scroll bars move the view a line each;
# a notch over the palette does nothing. The saved map shows where the puts
# landed.
#
# Usage: wheel_and_right_click.sh KVDEDIT EXAMPLES_DIR [DESKTOP]
set -euo pipefail

kvdedit=$1
examples=$2
desktop=${3:-openbox}
source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/editor_actions.sh"

start_x_server "$desktop"
start_in_samples
read -r main_x main_y _ main_height < <(window_area "$main")
client_y=$((main_y + main_height - 336))

wheel() {
    xdotool click --repeat "$2" --delay 50 "$1"
}

open_palette
sleep 0.5
read -r palette_x palette_y _ < <(window_area "$palette")

# Code 37 at view cell (2, 3), map (2, 23); then 12 is chosen, and a right
# click on that cell chooses 37 again, which the next put shows.
pick_part 37
click_view_cell 2 3
pick_part 12
at_view_cell 2 3
xdotool click 3
click_view_cell 4 5

# Over the palette the wheel does nothing; over the view three notches up move
# it to row 17, two to the right to column 2, Shift with one down to column 3.
xdotool mousemove --sync $((palette_x + 100)) $((palette_y + 100))
wheel 4 2
at_view_cell 6 6
wheel 4 3
wheel 7 2
xdotool keydown shift
wheel 5 1
xdotool keyup shift
# One down over the vertical scroll bar, one left and one right over the
# horizontal one: row 18, column 3.
xdotool mousemove --sync $((main_x + 584)) $((client_y + 100))
wheel 5 1
xdotool mousemove --sync $((main_x + 100)) $((client_y + 328))
wheel 6 1
wheel 7 1
click_view_cell 0 0

keys alt+f s
wait_for "map.kvd" test -s map.kvd
quit_editor

# Code 37 ("B") at map cells (2, 23), (4, 25) and (3, 18), nothing else.
document_with 3 18 B 2 23 B 4 25 B >"$work/expected.kvd"
diff map.kvd "$work/expected.kvd" >&2 || fail "map.kvd differs from the expected document"

echo "1 passed, 0 failed"
