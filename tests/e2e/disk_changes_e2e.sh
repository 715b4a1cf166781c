#!/usr/bin/env bash
# The open map against the disk, under openbox, worked with xdotool: another
# program replaces the document under a running editor with unsaved changes;
# Save asks, No leaves the disk's bytes, and the merge button takes the disk's
# changes in (cleanly, then with a conflict that is framed in black and orange and
# warned of), undone and redone whole, each result saved and compared with a
# model made here. With nothing unsaved, a change is offered for reading
# again. A second editor on the same map warns and opens 32 pixels down and
# right of the first. An imported page shows as unsaved. Yes to the save
# question of Open writes the default map.kvd into the folder it was named in.
#
# Usage: disk_changes_e2e.sh KVDEDIT KVDTOOL EXAMPLES_DIR
set -euo pipefail

kvdedit=$1
kvdtool=$2
examples=$3
source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/editor_actions.sh"

start_x_server openbox
mkdir "$work/maps" "$work/start" "$work/other"
cp "$examples/pt_edit.bmp" "$examples/pelio.kvt" "$work/maps"/
cp "$examples/pt_edit.bmp" "$work/start"/
cp "$examples/pt_edit.bmp" "$work/other"/
cd "$work/maps"

level=$work/maps/level.kvd
opened="Version2.1 \\[$level\\]$"
changed="Version2.1 \\[$level\\] \\*$"

# Another program writes a file as git does: anew under another name, then
# renamed over it.
replace_with() {
    cat >"$1.new"
    mv "$1.new" "$1"
}

window_gone() {
    ! xwininfo -id "$1" 2>/dev/null | grep -q IsViewable
}

# Waits for the question, and answers it with the button after No, which
# has the focus as the default: 統合; "$box" is the question's window.
answer_merge() {
    wait_for "the question" question_shown
    box=$(window_named '^ぺりおツール$')
    xdotool windowfocus --sync "$box"
    xdotool key Tab space
}

# Under openbox the first click into a window that had just appeared was
# lost at times; the focus given first makes it count.
focus_new_main() {
    xdotool windowfocus --sync "$main"
}

# The document: "e" at (3, 22), "f" at (120, 4). The editor's puts are "a",
# its first part; the view shows map rows 20-29, so view row r is map row r + 20.
base=(3 22 e 120 4 f)
document_with "${base[@]}" >level.kvd
start_editor level.kvd
first=$editor_pid
wait_main "$opened"
focus_new_main

# Changed under an edited map: Save asks; No writes nothing, so the next Save
# asks again. The merge then takes the disk's cells and keeps ours; with no
# conflict it warns of nothing, and Save writes the merge without a question.
# (10, 28) keeps the view where it is: a step with no cell in view moves it.
click_view_cell 1 1
wait_main "$changed"
theirs=("${base[@]}" 100 2 i 10 28 j)
document_with "${theirs[@]}" | replace_with level.kvd
cp level.kvd "$work/theirs.kvd"
keys alt+f s
answer alt+n
wait_for "the question to close" no_box
keys alt+f s
wait_for "the question once more" question_shown
cmp -s level.kvd "$work/theirs.kvd" || fail "No wrote over the disk's change"
main_window_of "$first" "$changed" | grep -q . || fail "No took the star away"
answer_merge
merged=("${theirs[@]}" 1 21 a)
wait_for "the question to close" no_box
wait_main "$changed"
keys alt+f s
wait_for "the clean merge saved" file_holds level.kvd "${merged[@]}"
wait_main "$opened"

# A conflict: both changed (3, 22), the disk to "g", the map to "a". The
# merge keeps ours, frames it and warns; (6, 26) and (120, 4), changed on
# disk only, are taken and not framed. Undo takes the whole merge back, and
# with it what the map knew of the disk: Save asks again, and Enter keeps the
# other program's bytes; Redo brings the merge again, which Save writes.
click_view_cell 3 2
click_view_cell 2 5
wait_main "$changed"
ours=("${merged[@]}" 3 22 a 2 25 a)
theirs=("${merged[@]}" 3 22 g 6 26 h 120 4 .)
document_with "${theirs[@]}" | replace_with level.kvd
keys alt+f s
answer_merge
wait_for "the question to close" window_gone "$box"
# The warning listing the conflict.
answer Return
wait_for "the warning to close" no_box
wait_for "the conflict's frame" framed 3 2
not_framed 6 6 || fail "a cell merged cleanly is framed"
not_framed 2 5 || fail "a cell changed by the map alone is framed"
merged=("${theirs[@]}" 3 22 a 2 25 a)
cp level.kvd "$work/theirs.kvd"
keys ctrl+z
wait_for "the frame to go with the undone merge" not_framed 3 2
keys alt+f s
answer Return
wait_for "the question to close" no_box
cmp -s level.kvd "$work/theirs.kvd" || fail "Save after the merge's undo wrote over the disk's change"
keys ctrl+y
wait_for "the frame to come with the merge redone" framed 3 2
keys alt+f s
wait_for "the merge redone and saved" file_holds level.kvd "${merged[@]}"
wait_main "$opened"
framed 3 2 || fail "the conflict's frame went with the save before it was resolved"

# Nothing unsaved: a change on disk is offered at once, and Yes shows the
# disk's map, as a put and a Save without a question show.
reloaded=("${base[@]}" 10 25 k)
document_with "${reloaded[@]}" | replace_with level.kvd
answer Return
wait_for "the question to close" no_box
wait_main "$opened"
wait_for "the frame to go with the map read again" not_framed 3 2
click_view_cell 0 0
wait_main "$changed"
keys alt+f s
wait_for "the map read again saved" file_holds level.kvd "${reloaded[@]}" 0 20 a
wait_main "$opened"

# A second editor on the same map: the warning, then its window 32 pixels
# down and right of the first's.
read -r first_x first_y _ < <(window_area "$main")
start_editor level.kvd
second=$editor_pid
answer Return
wait_main "$opened" "$second"
# The manager may move a window a little after it first shows.
below_right_of_first() {
    read -r second_x second_y _ < <(window_area "$main")
    near $((second_x - first_x)) 32 && near $((second_y - first_y)) 32
}
end=$((SECONDS + deadline_seconds))
until below_right_of_first; do
    [ $SECONDS -lt $end ] ||
        fail "the second window is at $second_x,$second_y, the first at $first_x,$first_y"
    sleep 0.1
done
quit_editor "$second"
editor_pid=$first
wait_main "$opened"

# An imported page: the caption keeps the document, marked unsaved, and Save
# writes the page's map there.
page=(7 27 z 0 20 B)
document_with "${page[@]}" >"$work/page.kvd"
"$kvdtool" export "$work/page.kvd" --template pelio.kvt --output game.html
open_through_dialog "$work/maps/game.html"
answer Return
wait_main "$changed"
keys alt+f s
wait_for "the imported map saved" file_holds level.kvd "${page[@]}"
wait_main "$opened"
quit_editor

# Started in one folder on the default map.kvd, edited, then Open of a file
# elsewhere: Yes to "変更を保存しますか？" writes map.kvd where the editor
# started, not into the folder the dialog went to, whose map.kvd stays.
cd "$work/start"
document_with 5 21 c >"$work/other/map.kvd"
cp "$work/other/map.kvd" "$work/other_map.kvd"
document_with "${base[@]}" >"$work/other/level.kvd"
start_editor
wait_main
focus_new_main
click_view_cell 4 4
wait_main 'Version2.1 \[map.kvd\] \*$'
open_through_dialog "$work/other/level.kvd"
answer Return
wait_main "Version2.1 \\[$work/other/level.kvd\\]$"
file_holds "$work/start/map.kvd" 4 24 a || fail "map.kvd was not written where it was named"
cmp -s "$work/other/map.kvd" "$work/other_map.kvd" || fail "the map.kvd beside the opened file changed"
quit_editor

echo "1 passed, 0 failed"
