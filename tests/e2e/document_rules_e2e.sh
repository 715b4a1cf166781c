#!/usr/bin/env bash
# The document's rules against what happens on a designer's disk, under
# openbox, worked with xdotool: another program writes the open map in two
# pieces with a pause, under unsaved changes (Save, then 統合) and under none
# (the reload question), and the map never holds a cell that the writer's
# final file lacks, other than the user's own; an editor killed with unsaved
# changes is started again on its map, as the launcher does, and the restored
# edits are kept and saved, not read over; a map that git left with its
# conflict markers is offered as the merge of its sides: No opens nothing, Yes
# shows the merge with its conflict framed, which take theirs resolves.
#
# Usage: document_rules_e2e.sh KVDEDIT KVDTOOL EXAMPLES_DIR
set -euo pipefail

kvdedit=$1
kvdtool=$2
examples=$3
source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/editor_actions.sh"

start_x_server openbox
mkdir "$work/maps"
cp "$examples/pt_edit.bmp" "$work/maps"/
cd "$work/maps"

level=$work/maps/level.kvd
opened="Version2.1 \\[$level\\]$"
changed="Version2.1 \\[$level\\] \\*$"

# Writes the document of the cells given over level.kvd in place, as a slow
# program does: its header and first five rows, a pause, then the rest.
write_in_two_pieces() {
    document_with "$@" >"$work/final.kvd"
    head -c $((48 + 5 * 181)) "$work/final.kvd" >level.kvd
    sleep 4
    cat "$work/final.kvd" >level.kvd
}

# Under unsaved changes: Save while the first piece stands waits for the
# file, and 統合 then takes the whole of it.
base=(3 22 e 120 4 f)
document_with "${base[@]}" >level.kvd
start_editor level.kvd
wait_main "$opened"
xdotool windowfocus --sync "$main"
click_view_cell 1 1
wait_main "$changed"
theirs=("${base[@]}" 100 2 i 10 28 j 50 27 k)
write_in_two_pieces "${theirs[@]}" &
writer=$!
wait_for "the first piece" sh -c "[ \$(stat -c %s level.kvd) -lt 5478 ]"
keys alt+f s
wait_for "the question" question_shown
kill -0 "$writer" 2>/dev/null && fail "Save asked while the file was half written"
box=$(window_named '^ぺりおツール$')
xdotool windowfocus --sync "$box"
# No has the focus as the default; 統合 comes after it.
xdotool key Tab space
wait_for "the question to close" no_box
wait "$writer"
keys alt+f s
merged=("${theirs[@]}" 1 21 a)
wait_for "the merge saved" file_holds level.kvd "${merged[@]}"
wait_main "$opened"

# Nothing unsaved: the reload question waits for the whole file, and Yes
# shows it whole.
reloaded=("${base[@]}" 7 29 m 60 1 n)
write_in_two_pieces "${reloaded[@]}" &
writer=$!
wait_for "the reload question" question_shown
kill -0 "$writer" 2>/dev/null && fail "the reload was offered while the file was half written"
wait "$writer"
answer Return
wait_for "the question to close" no_box
click_view_cell 0 0
wait_main "$changed"
keys alt+f s
wait_for "the map read again saved" file_holds level.kvd "${reloaded[@]}" 0 20 a
wait_main "$opened"

# Killed with an unsaved put, then started on the same map: Yes to the
# recovery offer shows the put, and nothing reads the file over it.
click_view_cell 5 5
wait_main "$changed"
recovery="$XDG_STATE_HOME/kvdedit/recovery"
wait_for "the recovery copy" sh -c "ls '$recovery'/*.kvd >/dev/null 2>&1"
kill -9 "$editor_pid"
wait "$editor_pid" 2>/dev/null || true
start_editor level.kvd
answer Return
wait_main "$changed"
sleep 1
no_box || fail "a question came after the restore"
keys alt+f s
wait_for "the restored put saved" file_holds level.kvd "${reloaded[@]}" 0 20 a 5 25 a
wait_main "$opened"
quit_editor

# A merge git left unfinished: offered as the merge of its sides.
# (Read from files: a head that stops reading early would break a pipe.)
document_with 2 22 b >"$work/ours.kvd"
document_with 2 22 c >"$work/theirs.kvd"
{
    head -n 27 "$work/ours.kvd"
    echo '<<<<<<< HEAD'
    sed -n 28,29p "$work/ours.kvd"
    echo '======='
    sed -n 28,29p "$work/theirs.kvd"
    echo '>>>>>>> theirs'
    tail -n +30 "$work/ours.kvd"
} >conflicted.kvd
cp conflicted.kvd "$work/marked.kvd"

start_editor conflicted.kvd
wait_main
answer alt+n
wait_for "the question to close" no_box
main_window_of "$editor_pid" "$NEW_MAP_TITLE" >/dev/null || fail "No opened the marked file"
quit_editor

start_editor conflicted.kvd
wait_main
answer Return
wait_main "Version2.1 \\[$work/maps/conflicted.kvd\\] \\*$"
wait_for "the conflict's frame" framed 2 2
cmp -s conflicted.kvd "$work/marked.kvd" || fail "opening the marked file changed it"
drag_view_cells 2 2 2 3
keys ctrl+shift+t
wait_for "the frame to go with take theirs" not_framed 2 2
keys ctrl+s
wait_for "the merge saved" file_holds conflicted.kvd 2 22 c
quit_editor

echo "1 passed, 0 failed"
