#!/usr/bin/env bash
# kvdtool's whole-process times on the sample map, each against the floor of
# its kind of work: "cells" and "check" against bare_file_print (a minimal
# C++ program that reads the file and writes it to its standard output),
# "resave" against bare_durable_save (a temporary file written and synced,
# renamed over the file, the folder synced); and the thumbnail of 256 that a
# file manager asks for ("render --size 256" as the thumbnailer runs it, in a
# folder without a sheet, so from the installed sample) against "cells" on
# the same map, with a goal of 3 for a folder of a hundred maps to show in
# time. Each pair runs RUNS times,
# alternately, after one unmeasured run each, under process_time (wall and
# CPU milliseconds from the fork to the end); the figure is the ratio of the
# medians.
#
# Usage: kvdtool_time.sh KVDTOOL BENCH_BUILD_DIR EXAMPLES_DIR RUNS
set -euo pipefail
kvdtool=$(realpath "$1")
bench=$(realpath "$2")
examples=$(realpath "$3")
runs=$4

export LC_ALL=C
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$examples/sample.kvd" "$work/shown.kvd"
cp "$examples/sample.kvd" "$work/resaved.kvd"
cp "$examples/sample.kvd" "$work/saved.kvd"
cd "$work"

timed() {
    "$bench/process_time" "$@" || { echo "kvdtool_time: $* failed" >&2; exit 1; }
}

median() {  # column $2 of file $1
    sort -n -k"$2" "$1" | awk -v c="$2" '{ v[NR] = $c } END { print v[int((NR + 1) / 2)] }'
}

# compare NAME "COMMAND..." "FLOOR COMMAND..." [GOAL [FLOOR NAME]]
compare() {
    local name=$1 program=$2 floor=$3 goal=${4:-1.5} floor_name=${5:-floor}
    rm -f program.times floor.times
    # shellcheck disable=SC2086
    {
        timed $program >/dev/null
        timed $floor >/dev/null
        for _ in $(seq "$runs"); do
            timed $program >>program.times
            timed $floor >>floor.times
        done
    }
    awk -v name="$name" -v pw="$(median program.times 1)" -v pc="$(median program.times 2)" \
        -v fw="$(median floor.times 1)" -v fc="$(median floor.times 2)" -v runs="$runs" \
        -v goal="$goal" -v floor="$floor_name" 'BEGIN {
        printf "%s: %.2f ms wall, %.2f ms CPU; %s: %.2f ms wall, %.2f ms CPU (medians of %d runs)\n", name, pw, pc, floor, fw, fc, runs
        printf "%-64s %9.2f %7.2f  %s\n", name " / " floor " (wall time)", pw / fw, goal, pw / fw <= goal ? "met" : "MISSED"
        printf "%-64s %9.2f %7.2f  %s\n", name " / " floor " (CPU time)", pc / fc, goal, pc / fc <= goal ? "met" : "MISSED"
    }'
}

compare "kvdtool cells" "$kvdtool cells shown.kvd" "$bench/bare_file_print shown.kvd"
compare "kvdtool check" "$kvdtool check shown.kvd" "$bench/bare_file_print shown.kvd"
compare "kvdtool resave" "$kvdtool resave resaved.kvd" "$bench/bare_durable_save saved.kvd"
compare "kvdtool render --size 256" "$kvdtool render --size 256 --output thumbnail.png -- shown.kvd" \
    "$kvdtool cells shown.kvd" 3 "kvdtool cells"
