#!/usr/bin/env bash
# The recovery copy under a private X server: an editor with unsaved changes
# is killed with SIGKILL; the next editor offers its map, and Yes brings it
# back with its document name, ready to be saved; No removes it, so that it
# is not offered again. A second editor started while the first runs is not
# offered the first one's copy. Undo and redo are worked by their shortcuts.
#
# Usage: recovery_e2e.sh KVDEDIT EXAMPLES_DIR
set -euo pipefail

kvdedit=$1
examples=$2
source "$(dirname "$0")/x_session.sh"

start_x_server bare
mkdir "$work/maps"
cp "$examples/pt_edit.bmp" "$work/maps/"
cd "$work/maps"
recovery="$XDG_STATE_HOME/kvdedit/recovery"

main_window_of() {
    xdotool search --onlyvisible --pid "$1" --name "$2" | head -n 1
}
question_shown() {
    window_named '^ぺりおツール$' | grep -q .
}
copies() {
    ls "$recovery"/*.kvd 2>/dev/null | wc -l
}
copy_count_is() {
    [ "$(copies)" -eq "$1" ]
}
# Starts an editor and waits for its main window, named as given.
start_editor() {
    "$kvdedit" 2>>"$work/kvdedit.log" &
    editor_pid=$!
}
wait_main() {
    wait_for "the main window named $2" main_window_of "$1" "$2"
    main=$(main_window_of "$1" "$2")
}
keys() {
    xdotool windowfocus --sync "$main"
    xdotool key --delay 100 "$@"
}
answer() {
    wait_for "the question" question_shown
    xdotool windowfocus --sync "$(window_named '^ぺりおツール$')"
    xdotool key "$1"
}
click_view_cell() {
    local x y w h
    read -r x y w h < <(window_area "$main")
    xdotool mousemove --sync $((x + $1 * 32 + 16)) $((y + h - 336 + $2 * 32 + 16)) click 1
}
quit_editor() {
    keys alt+f x
    answer Return
    wait_for "the editor to end" sh -c "! kill -0 $1"
    wait "$1" || fail "kvdedit ended with exit code $?"
}
# No question shows within two seconds of the main window.
no_question_offered() {
    sleep 2
    ! question_shown || fail "$1"
}

unchanged='Version2.1 \[map.kvd\]$'
changed='Version2.1 \[map.kvd\] \*$'

# An edit, taken back and done again by the shortcuts; the copy follows it.
start_editor
first=$editor_pid
wait_main "$first" "$unchanged"
click_view_cell 2 3
wait_main "$first" "$changed"
keys ctrl+z
wait_main "$first" "$unchanged"
keys ctrl+shift+z
wait_main "$first" "$changed"
keys ctrl+z ctrl+y
wait_main "$first" "$changed"
wait_for "the recovery copy" copy_count_is 1
first_main=$main

# A second editor while the first runs: the first one's copy is not offered.
start_editor
second=$editor_pid
wait_main "$second" "$unchanged"
no_question_offered "a running editor's copy was offered"
quit_editor "$second"
[ "$(copies)" -eq 1 ] || fail "the running editor's copy went"

# Killed: the next editor offers the map, and Yes brings it back marked.
kill -9 "$first"
wait "$first" 2>/dev/null || true
start_editor
third=$editor_pid
answer Return
wait_main "$third" "$changed"
keys alt+f s
wait_for "map.kvd" test -s map.kvd
wait_main "$third" "$unchanged"
sed -n 29p map.kvd | grep -q '^\.\.a\.' || fail "map.kvd does not hold the recovered put"
[ "$(copies)" -eq 0 ] || fail "a copy is left after the save"
quit_editor "$third"

# Killed again, answered No: the copy goes and is not offered again.
start_editor
fourth=$editor_pid
wait_main "$fourth" "$unchanged"
click_view_cell 5 5
wait_for "the recovery copy" copy_count_is 1
kill -9 "$fourth"
wait "$fourth" 2>/dev/null || true
start_editor
fifth=$editor_pid
answer Escape
wait_main "$fifth" "$unchanged"
[ "$(copies)" -eq 0 ] || fail "the declined copy is still there"
quit_editor "$fifth"
start_editor
sixth=$editor_pid
wait_main "$sixth" "$unchanged"
no_question_offered "a declined copy was offered again"
quit_editor "$sixth"
editor_pid=

echo "1 passed, 0 failed"
