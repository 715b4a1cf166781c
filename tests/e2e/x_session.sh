# What the tests that run the built editor on an X server share: a private
# Xvfb display, optionally under the openbox window manager, waiting with a
# deadline, and reading windows as the screen shows them. Sourced by those
# tests; "$work" is their scratch folder, and cleanup ends what they started.

deadline_seconds=60
work=$(mktemp -d)
# Recovery copies and backups go to the test's own state folder.
export XDG_STATE_HOME="$work/state"
xvfb_pid=
wm_pid=
editor_pid=
cleanup() {
    [ -n "$editor_pid" ] && kill "$editor_pid" 2>/dev/null || true
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
# A command that ends the test through set -e says which it was.
set -o errtrace
trap 'echo "FAIL: line $LINENO of ${BASH_SOURCE[0]##*/}: $BASH_COMMAND" >&2' ERR

fail() {
    echo "FAIL: $*" >&2
    if [ -s "$work/kvdedit.log" ]; then
        echo "kvdedit said:" >&2
        tail -n 40 "$work/kvdedit.log" >&2
    fi
    exit 1
}

# Runs a command until it succeeds, or fails the test at the deadline.
wait_for() {
    local what=$1
    shift
    local end=$((SECONDS + deadline_seconds))
    until "$@" >/dev/null 2>&1; do
        [ $SECONDS -lt $end ] || fail "timed out waiting for $what"
        sleep 0.1
    done
}

# A manager that has taken the display over names its own window on the root.
wm_running() {
    xprop -root -notype _NET_SUPPORTING_WM_CHECK | grep -q 'window id'
}

# A display of our own, so that parallel runs and a desktop session never
# meet; with "openbox", the window manager runs on it before any window opens.
start_x_server() {
    local desktop=${1:-bare}
    # -noreset: by default the server resets whenever its last client leaves,
    # and a program connecting during the reset is refused; with editors and
    # xdotool coming and going, that happens.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" \
        2>"$work/xvfb.log" &
    xvfb_pid=$!
    wait_for "the X server" test -s "$work/display"
    export DISPLAY=":$(cat "$work/display")"
    unset QT_QPA_PLATFORM
    case $desktop in
        bare) ;;
        openbox)
            openbox --sm-disable >"$work/openbox.log" 2>&1 &
            wm_pid=$!
            wait_for "the window manager" wm_running
            ;;
        *) fail "unknown desktop $desktop" ;;
    esac
}

window_named() {
    xdotool search --onlyvisible --name "$1" | head -n 1
}

# The window's own area on the screen, without the manager's frame, as
# "left top width height".
window_area() {
    xwininfo -id "$1" | awk -F: '
        /Absolute upper-left X/ {x = $2} /Absolute upper-left Y/ {y = $2}
        /^ *Width/ {w = $2} /^ *Height/ {h = $2}
        END {print x + 0, y + 0, w + 0, h + 0}'
}

# The window's outer rectangle, the manager's frame included, as
# "left top right bottom" (right and bottom just outside it). A window the
# manager has not framed yet counts as framed by nothing.
outer_rect() {
    local x y w h extents left=0 right=0 top=0 bottom=0
    read -r x y w h < <(window_area "$1")
    extents=$(xprop -id "$1" -notype _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ' ')
    if [ -n "$extents" ]; then
        IFS=, read -r left right top bottom <<<"$extents"
    fi
    echo $((x - left)) $((y - top)) $((x + w + right)) $((y + h + bottom))
}
