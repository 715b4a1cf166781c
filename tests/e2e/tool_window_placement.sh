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

start_x_server "$desktop"
cp -r "$examples" "$work/maps"
cd "$work/maps"

near() {
    [ $(($1 - $2)) -le 1 ] && [ $(($2 - $1)) -le 1 ]
}

# Whether the three windows stand where they belong; says what it saw.
placed_right() {
    local main_left main_top main_right main_bottom
    local parts_left parts_top parts_right parts_bottom
    local overview_left overview_top overview_right overview_bottom
    read -r main_left main_top main_right main_bottom < <(outer_rect "$main")
    read -r parts_left parts_top parts_right parts_bottom < <(outer_rect "$palette")
    read -r overview_left overview_top overview_right overview_bottom < <(outer_rect "$overview")
    seen="main $main_left,$main_top-$main_right,$main_bottom"
    seen+=" palette $parts_left,$parts_top-$parts_right,$parts_bottom"
    seen+=" overview $overview_left,$overview_top-$overview_right,$overview_bottom"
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
    "$kvdedit" 2>"$work/kvdedit.log" &
    editor_pid=$!
    wait_for "the main window" window_named 'Version2.1 \[map.kvd\]'
    main=$(window_named 'Version2.1 \[map.kvd\]')
    xdotool windowfocus --sync "$main"
    xdotool key --delay 100 alt+v p
    wait_for "the parts palette" window_named 'パーツ選択'
    palette=$(window_named 'パーツ選択')
    xdotool windowfocus --sync "$main"
    xdotool key --delay 100 alt+v z
    wait_for "the overview" window_named '全体表示'
    overview=$(window_named '全体表示')
    expect_placed_right "$start"
    kill "$editor_pid"
    wait "$editor_pid" 2>/dev/null || true
    editor_pid=
    wait_for "the windows to go" sh -c "! xdotool search --onlyvisible --name 'Version2.1' >/dev/null"
done

echo "$starts starts, all placed right"
