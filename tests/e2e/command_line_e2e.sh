#!/usr/bin/env bash
# kvdedit's command line: --help, --version and a wrong option end without a
# window (here with no display at all); a named file is opened in its own
# folder, whose sheet and template are then the ones used, with Qt's own
# options reaching Qt; a file that cannot be read gets its warning and leaves
# the empty map.
#
# Usage: command_line_e2e.sh KVDEDIT KVDTOOL EXAMPLES_DIR
set -euo pipefail

kvdedit=$1
kvdtool=$2
examples=$3
source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/editor_actions.sh"

# Without a window: no display to open one on, and Qt would fail if it tried.
(
    unset DISPLAY WAYLAND_DISPLAY
    export QT_QPA_PLATFORM=xcb
    "$kvdedit" --help >"$work/help" 2>"$work/help.err" || fail "--help ended with $?"
    grep -q '^Usage: kvdedit \[QT-OPTION\]... \[FILE\]' "$work/help" || fail "--help printed no usage"
    [ ! -s "$work/help.err" ] || fail "--help wrote to standard error"
    [ "$("$kvdedit" --version)" = "kvdedit 2.1.0" ] || fail "--version printed something else"
    for wrong in -x "--geometry 10x10" "one.kvd two.kvd" "-ncols 16" "one.kvd -style"; do
        # shellcheck disable=SC2086
        "$kvdedit" $wrong >"$work/out" 2>"$work/err" && status=0 || status=$?
        [ "$status" -eq 2 ] || fail "kvdedit $wrong ended with $status, not 2"
        [ ! -s "$work/out" ] || fail "kvdedit $wrong wrote to standard output"
        grep -q '^Usage: kvdedit \[QT-OPTION\]' "$work/err" || fail "kvdedit $wrong gave no usage"
    done
)

start_x_server bare
mkdir "$work/maps" "$work/elsewhere"
cp "$examples/pt_edit.bmp" "$examples/pelio.kvt" "$examples/sample.kvd" "$work/maps"/
cd "$work/elsewhere"

# Started elsewhere on ../maps/sample.kvd: the document is named in full in the
# caption, and Export writes the page from the sample's template beside it.
# Qt's -name before it names the window's class for the window manager.
start_editor -name kvdedit-e2e ../maps/sample.kvd
wait_main "Version2.1 \\[$work/maps/sample.kvd\\]"
[ "$(readlink "/proc/$editor_pid/cwd")" = "$work/maps" ] || fail "kvdedit is not in the file's folder"
xprop -id "$main" WM_CLASS | grep -q '= "kvdedit-e2e", ' || fail "Qt did not get -name: $(xprop -id "$main" WM_CLASS)"
keys alt+f h
answer Return
wait_for "game.html" test -s "$work/maps/game.html"
quit_editor
"$kvdtool" export "$work/maps/sample.kvd" --template "$work/maps/pelio.kvt" --output "$work/expected.html"
cmp "$work/maps/game.html" "$work/expected.html" || fail "the page is not the sample's"
[ ! -e "$work/elsewhere/game.html" ] || fail "a page was written where kvdedit was started"

# A file that does not exist: its warning, then the empty map, saved as
# map.kvd in that folder.
start_editor "$work/maps/none.kvd"
answer Return
wait_main
keys alt+f s
wait_for "map.kvd" test -s "$work/maps/map.kvd"
quit_editor
document_with >"$work/empty.kvd"
cmp "$work/maps/map.kvd" "$work/empty.kvd" || fail "the map after the warning is not empty"

echo "1 passed, 0 failed"
