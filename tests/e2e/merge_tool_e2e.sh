#!/usr/bin/env bash
# kvdedit as git's merge tool, under openbox, worked with xdotool: two
# branches change the same row of a map in a clone without the merge driver,
# git merge stops on the conflict, and git mergetool --tool=kvdedit opens
# the cell-by-cell merge with the two conflicting cells framed. Quitting
# without saving tells git the merge was abandoned and leaves MERGED as git
# wrote it; then the conflicts are chosen, one by a put, the other by take
# theirs, Ctrl+S saves, and git takes MERGED, which holds every cell of the
# model.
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

# Finished: (10, 25) takes the first part by a put, (11, 25) theirs; Ctrl+S
# writes MERGED and Exit tells git, which takes it.
start_merge_tool
wait_for "the conflicts' frames" framed 10 5
click_view_cell 10 5
wait_for "the put to resolve its conflict" not_framed 10 5
framed 11 5 || fail "the put resolved a conflict it did not touch"
drag_view_cells 11 5 11 6
keys ctrl+shift+t
keys ctrl+s
wait_for "MERGED saved" file_holds map.kvd 10 25 ag 40 22 j 60 28 h
keys alt+f x
answer Return
wait "$tool" || fail "git did not take the saved merge"
editor_pid=
git diff --name-only --diff-filter=U | grep -q . && fail "git still sees a conflict"
git commit -q --no-edit
file_holds map.kvd 10 25 ag 40 22 j 60 28 h || fail "the commit does not hold the merge"
