#!/usr/bin/env bash
# The start-up figure: the time from starting kvdedit in a copy of the samples
# to its main window's first frame on an X server, against the same for the
# bare Qt window with the same menus. Each program is started RUNS times,
# alternately, on a private Xvfb display with LD_PRELOAD of first_frame_exit,
# which ends it at its first picture sent to the X server and prints the wall
# and CPU milliseconds; the figure is the ratio of the medians.
#
# Usage: startup_time.sh KVDEDIT BARE_QT_WINDOW FIRST_FRAME_EXIT.so EXAMPLES_DIR RUNS
set -euo pipefail

# A desktop has a session bus. Without one, Qt's D-Bus thread forks
# dbus-launch midway through the start, and every page the program wrote
# before the fork faults again when it is next written: a cost of the
# missing bus, larger the more the program has drawn by then.
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
    exec dbus-run-session -- bash "$0" "$@"
fi

# Whole paths, since the runs start in a folder of their own.
kvdedit=$(realpath "$1")
bare=$(realpath "$2")
shim=$(realpath "$3")
examples=$(realpath "$4")
runs=$5

export LC_ALL=C  # EPOCHREALTIME with a decimal point
work=$(mktemp -d)
xvfb_pid=
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# -noreset: a program connecting while the server resets after the last one left is refused.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { echo "startup_time: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# A state folder of its own: a recovery copy that the user's editor left
# would be offered at every start, and the question timed instead.
export XDG_STATE_HOME=$work/state
mkdir "$work/maps"
cp "$examples/pt_edit.bmp" "$examples/pelio.kvt" "$examples/sample.kvd" "$work/maps"/
cd "$work/maps"

# Prints "wall cpu" in milliseconds for one start of the program.
first_frame() {
    local program=$1 line
    line=$(LD_PRELOAD=$shim KVD_START_TIME=$EPOCHREALTIME "$program" 2>/dev/null) || true
    [ -n "$line" ] || { echo "startup_time: $program showed no frame" >&2; exit 1; }
    echo "$line"
}
# Warm the file cache first, so that the first of the timed runs is no outlier.
first_frame "$bare" >/dev/null
first_frame "$kvdedit" >/dev/null
for _ in $(seq "$runs"); do
    first_frame "$bare" >>"$work/bare"
    first_frame "$kvdedit" >>"$work/editor"
done

median() {  # column $2 of file $1
    sort -n -k"$2" "$1" | awk -v c="$2" '{ v[NR] = $c } END { print v[int((NR + 1) / 2)] }'
}
awk -v ew="$(median "$work/editor" 1)" -v ec="$(median "$work/editor" 2)" \
    -v bw="$(median "$work/bare" 1)" -v bc="$(median "$work/bare" 2)" -v runs="$runs" 'BEGIN {
    printf "kvdedit to its first frame: %.1f ms wall, %.1f ms CPU; bare Qt window: %.1f ms wall, %.1f ms CPU (medians of %d runs)\n", ew, ec, bw, bc, runs
    printf "%-64s %9.2f %7.2f  %s\n", "start-up of kvdedit / bare Qt window (wall time)", ew / bw, 1.1, ew / bw <= 1.1 ? "met" : "MISSED"
    printf "%-64s %9.2f %7.2f  %s\n", "start-up of kvdedit / bare Qt window (CPU time)", ec / bc, 1.1, ec / bc <= 1.1 ? "met" : "MISSED"
}'
