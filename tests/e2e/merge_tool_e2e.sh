#!/usr/bin/env bash
# kvdedit as git's merge tool, under openbox, worked with xdotool: two
# branches change the same row of a map in a clone without the merge driver,
# git merge stops on the conflict, and git mergetool --tool=kvdedit opens
# the cell-by-cell merge with the two conflicting cells framed. Quitting
# without saving tells git the merge was abandoned and leaves MERGED as git
# wrote it; then the conflicts are listed in their window, a click on a row
# brings its cell into the view, one takes theirs and the other ours, Ctrl+S
# saves, and git takes MERGED, which holds every cell of the model.
#
# Usage: merge_tool_e2e.sh KVDEDIT EXAMPLES_DIR
set -euo pipefail

kvdedit=$1
examples=$2
source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/editor_actions.sh"

start_x_server openbox
repo=$work/repo
mkdir "$repo"
cd "$repo"
git init -q -b main
git config user.name designer
git config user.email designer@example.org
git config mergetool.kvdedit.cmd "'$kvdedit' --merge \"\$BASE\" \"\$LOCAL\" \"\$REMOTE\" \"\$MERGED\""
git config mergetool.kvdedit.trustExitCode true
git config mergetool.keepBackup false
cp "$examples/pt_edit.bmp" .
echo pt_edit.bmp >.gitignore

commit_map() {
    document_with "$@" >map.kvd
    git add map.kvd .gitignore
    git commit -q -m "$1 $2 $3"
}

# Row 25 changed on both branches (a conflict for git and, at columns 10 and
# 11, for the cells); row 22 only here, row 28 only there.
commit_map 10 25 ee 40 22 f
git checkout -q -b theirs
commit_map 10 25 gg 40 22 f 60 28 h
git checkout -q main
commit_map 10 25 ii 40 22 j
git merge -q theirs >/dev/null 2>&1 && fail "git merged the conflicting rows by itself"
grep -q '^<<<<<<<' map.kvd || fail "git left no conflict markers"
cp map.kvd "$work/marked.kvd"

merged_title="Version2.1 \\[$repo/map.kvd\\] \\*$"

# Starts git mergetool on map.kvd in the background ("$tool") and waits for
# the merge's window ("$main").
start_merge_tool() {
    git mergetool -y --tool=kvdedit map.kvd >>"$work/kvdedit.log" 2>&1 &
    tool=$!
    wait_for "the merge tool's window" window_named "$merged_title"
    main=$(window_named "$merged_title")
    # Ended by the clean-up, should the test fail while it runs.
    editor_pid=$(xdotool getwindowpid "$main")
    xdotool windowfocus --sync "$main"
}

# The view shows map rows 20-29: the conflicts (10, 25) and (11, 25) at view
# row 5 are framed, the cells merged cleanly are not.
start_merge_tool
wait_for "the conflicts' frames" framed 10 5
framed 11 5 || fail "the second conflict is not framed"
not_framed 12 5 || fail "a cell without a conflict is framed"

# Abandoned: Exit, and No to saving. git hears of a failure, and MERGED is
# as git wrote it, markers and all.
keys alt+f x
answer alt+n
wait "$tool" && fail "git took a merge that was not saved"
editor_pid=
cmp -s map.kvd "$work/marked.kvd" || fail "the abandoned merge changed MERGED"
git diff --name-only --diff-filter=U | grep -qx map.kvd || fail "git no longer sees the conflict"

# Finished: the conflicts window lists both; with the view scrolled away, a
# click on the second row brings (11, 25) back into the view and marks it,
# and take theirs resolves it; the first row, now the only one, is marked and
# takes ours. Ctrl+S writes MERGED and Exit tells git, which takes it.
start_merge_tool
wait_for "the conflicts' frames" framed 10 5
keys alt+v k
wait_for "the conflicts window" window_named '^競合一覧$'
conflicts=$(window_named '^競合一覧$')

# Whether view cell (column, row) wears the selection frame on its left side.
marked() {
    local x y width height
    read -r x y width height < <(window_area "$main")
    [ "$(pixel_at "$main" $(($1 * 32 + 1)) $((height - 336 + $2 * 32 + 16)))" = "255 0 128" ]
}
# Clicks the conflicts window's row, from 1, below its count and headings.
click_conflict_row() {
    local x y width height
    read -r x y width height < <(window_area "$conflicts")
    xdotool mousemove --sync $((x + 50)) $((y + 40 + $1 * 35)) click 1
}

at_view_cell 5 5
xdotool click --repeat 5 --delay 50 4
wait_for "the view to scroll up" not_framed 10 5
click_conflict_row 2
wait_for "the view to come back to the conflict, marked" marked 8 5
keys ctrl+shift+t
click_conflict_row 1
wait_for "the first conflict marked" marked 7 5
keys ctrl+shift+o
keys ctrl+s
wait_for "MERGED saved" file_holds map.kvd 10 25 ig 40 22 j 60 28 h
keys alt+f x
answer Return
wait "$tool" || fail "git did not take the saved merge"
editor_pid=
git diff --name-only --diff-filter=U | grep -q . && fail "git still sees a conflict"
git commit -q --no-edit
file_holds map.kvd 10 25 ig 40 22 j 60 28 h || fail "the commit does not hold the merge"
