#!/usr/bin/env bash
# The recovery copy under a private X server: an editor with unsaved changes
# is killed with SIGKILL; the next editor offers its map, and Yes brings it
# back with its document name, ready to be saved; Escape leaves it for the
# next start, which offers it again; No removes it, so that it is not offered
# again. A second editor started while the first runs is not
# offered the first one's copy. Undo and redo are worked by their shortcuts.
#
# Usage: recovery_e2e.sh KVDEDIT EXAMPLES_DIR
set -euo pipefail

kvdedit=$1
examples=$2
source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/editor_actions.sh"

start_x_server bare
mkdir "$work/maps"
cp "$examples/pt_edit.bmp" "$work/maps/"
cd "$work/maps"
recovery="$XDG_STATE_HOME/kvdedit/recovery"

copies() {
    ls "$recovery"/*.kvd 2>/dev/null | wc -l
}
copy_count_is() {
    [ "$(copies)" -eq "$1" ]
}
question_closed() {
    ! question_shown
}
# No question shows within two seconds of the main window.
no_question_offered() {
    sleep 2
    ! question_shown || fail "$1"
}

unchanged=$NEW_MAP_TITLE
changed='Version2.1 \[map.kvd\] \*$'

# An edit, taken back and done again by the shortcuts; the copy follows it.
start_editor
first=$editor_pid
wait_main "$unchanged" "$first"
click_view_cell 2 3
wait_main "$changed" "$first"
keys ctrl+z
wait_main "$unchanged" "$first"
keys ctrl+shift+z
wait_main "$changed" "$first"
keys ctrl+z ctrl+y
wait_main "$changed" "$first"
wait_for "the recovery copy" copy_count_is 1

# A second editor while the first runs: the first one's copy is not offered.
start_editor
second=$editor_pid
wait_main "$unchanged" "$second"
no_question_offered "a running editor's copy was offered"
quit_editor "$second"
[ "$(copies)" -eq 1 ] || fail "the running editor's copy went"

# Killed: the next editor offers the map, and Yes brings it back marked.
kill -9 "$first"
wait "$first" 2>/dev/null || true
start_editor
third=$editor_pid
answer Return
wait_main "$changed" "$third"
keys alt+f s
wait_for "map.kvd" test -s map.kvd
wait_main "$unchanged" "$third"
sed -n 29p map.kvd | grep -q '^\.\.a\.' || fail "map.kvd does not hold the recovered put"
[ "$(copies)" -eq 0 ] || fail "a copy is left after the save"
quit_editor "$third"

# Killed again, answered Escape: the copy stays for later; then No: the copy
# goes and is not offered again.
start_editor
fourth=$editor_pid
wait_main "$unchanged" "$fourth"
click_view_cell 5 5
wait_for "the recovery copy" copy_count_is 1
kill -9 "$fourth"
wait "$fourth" 2>/dev/null || true
start_editor
fifth=$editor_pid
answer Escape
wait_for "the question to close" question_closed
# The keys go to this editor's window, not the killed one's.
wait_main "$unchanged" "$fifth"
[ "$(copies)" -eq 1 ] || fail "the copy left for later went"
quit_editor "$fifth"
start_editor
fifth=$editor_pid
answer alt+n
wait_for "the declined copy to go" copy_count_is 0
wait_main "$unchanged" "$fifth"
quit_editor "$fifth"
start_editor
sixth=$editor_pid
wait_main "$unchanged" "$sixth"
no_question_offered "a declined copy was offered again"
quit_editor "$sixth"
editor_pid=

echo "1 passed, 0 failed"
