#!/usr/bin/env bash
# kvdtool as git's textconv and merge driver for maps, and merge --list on
# git's stages, in a real repository in a temporary folder:
# bash git_drivers_test.sh KVDTOOL
set -euo pipefail

kvdtool=$(realpath "$1")
work=$(mktemp -d "${TMPDIR:-/tmp}/kvd-git.XXXXXX")
trap 'rm -rf "$work"' EXIT
# Nothing of the user's own git settings.
export HOME="$work" GIT_CONFIG_NOSYSTEM=1 GIT_CONFIG_GLOBAL=/dev/null LANG=C.UTF-8
fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# An empty map document; set_cell FILE COLUMN ROW CHARACTER changes one cell
# (the rows are lines 6 to 35).
empty_map() {
    printf 'systemtype = vokkel\n\nmaptype = pelio\n\nmapdata =\n'
    for _ in $(seq 30); do
        printf '%180s\n' '' | tr ' ' '.'
    done
}
set_cell() {
    sed -i "$(($3 + 6))s/./$4/$(($2 + 1))" "$1"
}
cell() {
    sed -n "$(($3 + 6))p" "$1" | cut -c "$(($2 + 1))"
}

# merge --list on FILE's three stages, as the README shows it: sets listed to
# its output and listed_status to its exit status; writes only the sides.
list_from_stages() {
    git show ":1:$1" >"$work/base.kvd" 2>/dev/null || true # none after an add/add
    git show ":2:$1" >"$work/ours.kvd"
    git show ":3:$1" >"$work/theirs.kvd"
    listed_status=0
    listed=$("$kvdtool" merge --list "$work/base.kvd" "$work/ours.kvd" "$work/theirs.kvd") ||
        listed_status=$?
}

# A repository whose main branch holds level.kvd, with branches ours and
# theirs made from it; with_driver says whether the attributes name kvdtool.
new_repository() {
    rm -rf "$work/repo"
    git init -q -b main "$work/repo"
    cd "$work/repo"
    git config user.name Tester
    git config user.email tester@example.com
    git config diff.kvd.textconv "$kvdtool cells"
    git config merge.kvd.name "kvdtool merge of maps"
    git config merge.kvd.driver "$kvdtool merge %O %A %B --output %A"
    if [ "$1" = with_driver ]; then
        echo '*.kvd diff=kvd merge=kvd' >.gitattributes
    else
        : >.gitattributes
    fi
    empty_map >level.kvd
    git add .gitattributes level.kvd
    git commit -q -m base
    git branch theirs
}
commit_cells() { # BRANCH COLUMN ROW CHARACTER ...
    git checkout -q "$1"
    shift
    while [ $# -gt 0 ]; do
        set_cell level.kvd "$1" "$2" "$3"
        shift 3
    done
    git commit -q -am "cells on $(git branch --show-current)"
}

# Different cells of the same row: git's own merge conflicts on the row's line.
new_repository without_driver
commit_cells theirs 100 7 k
commit_cells main 20 7 m
if git merge -q theirs -m merge >/dev/null 2>&1; then
    fail "git merged changes on one line without the driver"
fi
git merge --abort

# With the driver the same merge is clean and holds both changes.
new_repository with_driver
commit_cells theirs 100 7 k
commit_cells main 20 7 m
git merge -q theirs -m merge >/dev/null || fail "the driver did not merge cleanly"
[ "$(cell level.kvd 20 7)" = m ] && [ "$(cell level.kvd 100 7)" = k ] ||
    fail "the merged map lacks a change"

# The textconv: git diff shows exactly the changed cells.
set_cell level.kvd 3 0 Z
set_cell level.kvd 179 29 ']'
expected=$'-3,0 .\n+3,0 Z\n-179,29 .\n+179,29 ]'
shown=$(git diff -U0 level.kvd | grep -E '^[-+][0-9]')
[ "$shown" = "$expected" ] || fail "git diff showed: $shown"
git checkout -q level.kvd

# One cell changed differently on both sides: a conflict that keeps ours
# there, and both sides' other changes.
new_repository with_driver
commit_cells theirs 50 12 k 60 12 b
commit_cells main 50 12 m 70 12 c
if output=$(git merge theirs -m merge 2>&1); then
    fail "a conflicting change merged without a conflict"
fi
echo "$output" | grep -q 'conflict at 50,12: base ., ours m, theirs k' ||
    fail "the conflict was not told: $output"
echo "$output" | grep -q 'CONFLICT (content): Merge conflict in level.kvd' ||
    fail "git did not report the conflict: $output"
[ "$(git diff --name-only --diff-filter=U)" = level.kvd ] || fail "level.kvd is not unmerged"
[ "$(cell level.kvd 50 12)" = m ] && [ "$(cell level.kvd 60 12)" = b ] &&
    [ "$(cell level.kvd 70 12)" = c ] || fail "the merged map is not ours plus theirs"
grep -q '<<<<<<<' level.kvd && fail "the map holds conflict markers"

# The conflicts listed again from git's stages, after the map in the work tree
# was changed: the same line and status, and nothing written anywhere.
set_cell level.kvd 50 12 k
cp level.kvd "$work/worktree"
status_before=$(git status --porcelain)
list_from_stages level.kvd
[ "$listed_status" = 1 ] || fail "merge --list ended with $listed_status on a conflict"
[ "$listed" = 'conflict at 50,12: base ., ours m, theirs k' ] ||
    fail "merge --list on the stages printed: $listed"
cmp -s level.kvd "$work/worktree" || fail "merge --list changed the map in the work tree"
git show :2:level.kvd | cmp -s - "$work/ours.kvd" || fail "merge --list wrote over ours"
[ "$(git status --porcelain)" = "$status_before" ] || fail "merge --list changed the repository"

# git log -p goes through every file the textconv meets, maps or not: each
# file that is no whole map shows as the line that tells why, then its lines.
new_repository with_driver
printf 'version git-lfs pointer 1\noid sha256:%064d\nsize 4096\n' 7 >lfs.kvd
: >empty.kvd
printf 'todo: draw the second level\n' >notes.kvd
head -n 25 level.kvd >short.kvd
{
    cat level.kvd
    head -c $((16 << 20)) /dev/zero | tr '\0' '.'
} >huge.kvd
git add -- *.kvd
git commit -q -m "files that are no whole maps"
git log -p >"$work/log" 2>"$work/log.err" || fail "git log -p failed: $(cat "$work/log.err")"
# The first line kvdtool gave git for FILE, in the diff of the last commit.
shown_first() {
    awk -v f="$1" '/^diff --git /{on = ($0 == "diff --git a/" f " b/" f); n = 0}
        on && /^\+/ && !/^\+\+\+/ && n++ == 0' "$work/log"
}
for expected in \
    'lfs.kvd|+kvdtool cells: not a map document: no line starts with "maptype = pelio"; its lines follow as they are' \
    'empty.kvd|+kvdtool cells: not a map document: no line starts with "maptype = pelio"; its lines follow as they are' \
    'notes.kvd|+kvdtool cells: not a map document: no line starts with "maptype = pelio"; its lines follow as they are' \
    'short.kvd|+kvdtool cells: not a whole map: rows 20 to 29 are missing after the "mapdata =" line: they load as code 0; its lines follow as they are' \
    'huge.kvd|+kvdtool cells: not a map document: larger than the 16 MiB the editor reads; its first 16 MiB follow as they are'; do
    file=${expected%%|*}
    [ "$(shown_first "$file")" = "${expected#*|}" ] || fail "git log -p showed $file as: $(shown_first "$file")"
done
grep -qx '+size 4096' "$work/log" && grep -qx '+todo: draw the second level' "$work/log" ||
    fail "git log -p lacks the lines of the files as they are"
grep -qx '+179,29 \.' "$work/log" || fail "git log -p lacks the cells of level.kvd"

# A side with rows missing is refused: git is told of a conflict, and OURS
# stays as it was rather than losing the rows' cells.
new_repository with_driver
git checkout -q theirs
set_cell level.kvd 5 2 k
sed -i '26,$d' level.kvd
git commit -q -am "rows 20 to 29 lost"
commit_cells main 20 7 m
git show main:level.kvd >"$work/ours"
if output=$(git merge theirs -m merge 2>&1); then
    fail "a side with rows missing merged"
fi
echo "$output" | grep -q 'not a whole map: rows 20 to 29 are missing' ||
    fail "the refusal did not tell why: $output"
[ "$(git diff --name-only --diff-filter=U)" = level.kvd ] || fail "level.kvd is not unmerged"
cmp -s level.kvd "$work/ours" || fail "the refused merge changed ours"
git merge --abort

# Both sides add the same map: git's base is an empty file, the empty map, so
# cells the two sides set apart merge cleanly.
new_repository with_driver
git checkout -q theirs
empty_map >added.kvd
set_cell added.kvd 100 7 k
git add added.kvd
git commit -q -m "added on theirs"
git checkout -q main
empty_map >added.kvd
set_cell added.kvd 20 7 m
git add added.kvd
git commit -q -m "added on main"
git merge -q theirs -m merge >/dev/null 2>&1 || fail "the driver did not merge an add/add cleanly"
[ "$(cell added.kvd 20 7)" = m ] && [ "$(cell added.kvd 100 7)" = k ] ||
    fail "the merged add/add lacks a change"

# An add/add with a conflict has no stage 1: the empty base file left by git
# show is the empty map, so the conflict is listed as the merge told it.
new_repository with_driver
for side in theirs main; do
    git checkout -q "$side"
    empty_map >added.kvd
    set_cell added.kvd 30 4 "$([ "$side" = main ] && echo m || echo k)"
    git add added.kvd
    git commit -q -m "added on $side"
done
if output=$(git merge theirs -m merge 2>&1); then
    fail "an add/add with a conflicting cell merged"
fi
echo "$output" | grep -q 'conflict at 30,4: base ., ours m, theirs k' ||
    fail "the add/add conflict was not told: $output"
list_from_stages added.kvd
[ "$listed_status" = 1 ] && [ "$listed" = 'conflict at 30,4: base ., ours m, theirs k' ] ||
    fail "merge --list on an add/add's stages ended with $listed_status: $listed"
git merge --abort

echo "git drivers: all cases passed"
