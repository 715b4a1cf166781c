#!/usr/bin/env bash
# Starts the built editor cold again and again under a window manager, opens
# the parts palette and the overview through the View menu each time, and
# checks their outer frames: the palette's left edge on the main window's
# right edge with the tops level, the overview's left edge level with the main
# window's and its top on the main window's bottom edge, within one pixel, and
# no title bar above the screen.
#
# Usage: tool_window_placement.sh KVDEDIT EXAMPLES_DIR [DESKTOP [STARTS]]
# DESKTOP is "openbox" (the default) or "bare".
set -euo pipefail

kvdedit=$1
examples=$2
desktop=${3:-openbox}
starts=${4:-20}
source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/editor_actions.sh"

start_x_server "$desktop"
cp -r "$examples" "$work/maps"
cd "$work/maps"

# Whether the three windows stand where they belong; "$seen" says what they do.
placed_right() {
    read_frames
    near "$parts_left" "$main_right" && near "$parts_top" "$main_top" &&
        near "$overview_left" "$main_left" && near "$overview_top" "$main_bottom" &&
        [ "$main_top" -ge 0 ] && [ "$parts_top" -ge 0 ] && [ "$overview_top" -ge 0 ]
}

# Polls until the placement is right, as the frame may become known a little
# after a window shows; a window left in the wrong place fails at the deadline.
expect_placed_right() {
    local end=$((SECONDS + 10))
    until placed_right; do
        [ $SECONDS -lt $end ] || fail "start $1: windows misplaced: $seen"
        sleep 0.1
    done
}

for start in $(seq 1 "$starts"); do
    start_editor
    wait_main
    open_palette
    open_overview
    expect_placed_right "$start"
    kill_editor
done

echo "$starts starts, all placed right"
