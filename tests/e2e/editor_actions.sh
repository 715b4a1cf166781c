# What the end-to-end tests do to the built editor as a person would: start it
# and wait for its main window, keys to that window, answers to its questions,
# the pointer on view cells and palette parts, the tool windows through the
# View menu, the Open dialog, where the three windows' frames stand, the
# colour of a pixel on the screen and the frame of a conflict. Sourced after x_session.sh; "$kvdedit" is
# the editor, "$main" its main window, "$examples" the samples.

# The title of the main window of a new, unchanged map.
NEW_MAP_TITLE='Version2.1 \[map.kvd\]$'

# Whether two pixel positions are within one pixel of each other.
near() {
    [ $(($1 - $2)) -le 1 ] && [ $(($2 - $1)) -le 1 ]
}

# Starts the editor with the arguments given; its messages go to kvdedit.log.
start_editor() {
    "$kvdedit" "$@" 2>>"$work/kvdedit.log" &
    editor_pid=$!
}

# --all: xdotool takes a window meeting any one of the conditions otherwise,
# such as another editor's window of that name.
main_window_of() {
    xdotool search --all --onlyvisible --pid "$1" --name "$2" | head -n 1
}

# Waits until the editor's main window shows with a title matching the
# pattern (a new map's by default), and makes it "$main". The editor is
# "$editor_pid" unless a process id is given.
wait_main() {
    local pattern=${1:-$NEW_MAP_TITLE} pid=${2:-$editor_pid}
    wait_for "the main window named $pattern" main_window_of "$pid" "$pattern"
    main=$(main_window_of "$pid" "$pattern")
}

keys() {
    xdotool windowfocus --sync "$main"
    xdotool key --delay 100 "$@"
}

# A question or warning is captioned with the program's name alone.
question_shown() {
    window_named '^ぺりおツール$' | grep -q .
}

no_box() {
    ! question_shown
}

# Waits for the question and answers it with the key: Return takes the
# default button, Yes.
answer() {
    wait_for "the question" question_shown
    xdotool windowfocus --sync "$(window_named '^ぺりおツール$')"
    xdotool key "$1"
}

# Quits through File > Exit, answering Yes, and checks that the editor (the
# one given, or "$editor_pid") ends with status 0.
quit_editor() {
    local pid=${1:-$editor_pid} status
    keys alt+f x
    answer Return
    wait_for "the editor to end" sh -c "! kill -0 $pid"
    wait "$pid" && status=0 || status=$?
    [ "$pid" = "$editor_pid" ] && editor_pid=
    [ "$status" -eq 0 ] || fail "kvdedit ended with exit code $status"
}

# Ends the editor with a signal and waits until no main window shows.
kill_editor() {
    kill "$editor_pid"
    wait "$editor_pid" 2>/dev/null || true
    editor_pid=
    wait_for "the windows to go" sh -c "! xdotool search --onlyvisible --name 'Version2.1' >/dev/null"
}

# Moves the pointer into view cell (column, row), offset pixels from its
# top-left corner (its centre by default). The 336-pixel-high client area
# sits below the menu bar.
at_view_cell() {
    local x y width height offset=${3:-16}
    read -r x y width height < <(window_area "$main")
    xdotool mousemove --sync $((x + $1 * 32 + offset)) $((y + height - 336 + $2 * 32 + offset))
}

click_view_cell() {
    at_view_cell "$1" "$2"
    xdotool click 1
}

# The button held from one cell to another, through a point on the way.
drag_view_cells() {
    at_view_cell "$1" "$2"
    xdotool mousedown 1
    at_view_cell "$3" "$4" 10
    at_view_cell "$3" "$4"
    xdotool mouseup 1
}

open_palette() {
    keys alt+v p
    wait_for "the parts palette" window_named 'パーツ選択'
    palette=$(window_named 'パーツ選択')
}

open_overview() {
    keys alt+v z
    wait_for "the overview" window_named '全体表示'
    overview=$(window_named '全体表示')
}

# Clicks the part of that code in the palette's 10 columns.
pick_part() {
    local x y
    read -r x y _ < <(window_area "$palette")
    xdotool mousemove --sync $((x + ($1 % 10) * 32 + 16)) $((y + ($1 / 10) * 32 + 16)) click 1
}

# Reads the outer frames of the three windows into main_left .. overview_bottom,
# and what was seen into "$seen".
read_frames() {
    read -r main_left main_top main_right main_bottom < <(outer_rect "$main")
    read -r parts_left parts_top parts_right parts_bottom < <(outer_rect "$palette")
    read -r overview_left overview_top overview_right overview_bottom < <(outer_rect "$overview")
    seen="main $main_left,$main_top-$main_right,$main_bottom"
    seen+=" palette $parts_left,$parts_top-$parts_right,$parts_bottom"
    seen+=" overview $overview_left,$overview_top-$overview_right,$overview_bottom"
}

# The saved document of an empty map with text put at (column, row), for each
# triple given in turn: document_with COLUMN ROW TEXT ...
document_with() {
    local rows=() row line
    for row in $(seq 0 29); do
        rows[row]=$(printf '%180s' '' | tr ' ' '.')
    done
    while [ $# -ge 3 ]; do
        line=${rows[$2]}
        rows[$2]="${line:0:$1}$3${line:$(($1 + ${#3}))}"
        shift 3
    done
    printf 'systemtype = vokkel\n\nmaptype = pelio\n\nmapdata =\n'
    printf '%s\n' "${rows[@]}"
}

# The saved file is the document of the cells given (document_with's triples).
file_holds() {
    local file=$1
    shift
    document_with "$@" | cmp -s "$file" -
}

# Open through the file dialog, typing the file's full name.
open_through_dialog() {
    keys alt+f o
    wait_for "the Open dialog" window_named '^(開く|Open)$'
    xdotool windowfocus --sync "$(window_named '^(開く|Open)$')"
    xdotool type --delay 20 "$1"
    xdotool key Return
}

# The colour at (x, y) of the window's own area as "R G B", read from an xwd
# dump: a big-endian header, a colour map, then 32-bit pixels in the server's
# byte order (Xvfb's 24-bit screen: blue, green, red, unused).
pixel_at() {
    local shot=$work/shot.xwd
    xwd -silent -id "$1" >"$shot"
    field() {
        od -An -tu1 -j $((4 * $1)) -N 4 "$shot" | awk '{print (($1 * 256 + $2) * 256 + $3) * 256 + $4}'
    }
    local header byte_order bits line colours
    header=$(field 0) byte_order=$(field 7) bits=$(field 11) line=$(field 12) colours=$(field 19)
    [ "$bits" -eq 32 ] && [ "$byte_order" -eq 0 ] || fail "unexpected xwd pixels: $bits bits, order $byte_order"
    od -An -tu1 -j $((header + colours * 12 + $3 * line + $2 * 4)) -N 3 "$shot" |
        awk '{print $3, $2, $1}'
}

# Whether view cell (column, row) of the main window wears the conflict
# frame at the middle of its left side: 2 pixels of black, then 2 of orange.
framed() {
    local x y width height
    read -r x y width height < <(window_area "$main")
    local middle=$((height - 336 + $2 * 32 + 16))
    [ "$(pixel_at "$main" $(($1 * 32 + 1)) $middle)" = "0 0 0" ] &&
        [ "$(pixel_at "$main" $(($1 * 32 + 2)) $middle)" = "255 200 0" ] &&
        [ "$(pixel_at "$main" $(($1 * 32 + 3)) $middle)" = "255 200 0" ]
}
not_framed() {
    ! framed "$@"
}

# Works in a copy of the samples, "$work/maps", and starts the editor there
# on a new map, with no file left that the tests expect it to write.
start_in_samples() {
    cp -r "$examples" "$work/maps"
    cd "$work/maps"
    rm -f map.kvd game.html
    start_editor
    wait_main
}
