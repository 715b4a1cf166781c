#!/usr/bin/env bash
# Two starts of the editor at once: the first is held up (strace) while it
# makes and locks its lock file, the second meanwhile takes every lock it can
# as a start does for runs that ended. The first must keep its lock and write
# its recovery copy.
set -euo pipefail
driver=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export XDG_STATE_HOME=$home ASAN_OPTIONS=detect_leaks=0
"$driver" take-ended-runs
for call in flock fchmod fstat; do
    strace -f -qq -o /dev/null -e trace=$call -e inject=$call:delay_exit=400000 \
        "$driver" hold-lock 1.1 100 &
    first=$!
    for _ in 1 2 3 4 5 6; do
        sleep 0.1
        "$driver" take-ended-runs
    done
    if ! wait $first; then
        echo "FAIL: a start took the lock of a run held up at $call" >&2
        exit 1
    fi
    rm -f "$home"/kvdedit/recovery/*
done
echo "ok: the lock held through every start"
