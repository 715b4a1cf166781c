#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks and runs them all, each
# program printing its ratios from its own run; then the memory figure, the
# start-up figure and kvdtool's whole-process times.
# REPETITIONS (default 9) sets how many runs each median is taken over.
set -euo pipefail
cd "$(dirname "$0")/.."

# The start-up figure runs on a session bus of its own, as on a desktop.
bash scripts/install-deps.sh dbus-daemon

build_dir=build
repetitions=${REPETITIONS:-9}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKVD_BUILD_BENCHMARKS=ON
cmake --build "$build_dir" -j "$(nproc)" \
    --target core_bench formats_bench win_bench editor_memory bare_qt_window kvdedit first_frame_exit \
    kvdtool process_time bare_file_print bare_durable_save

export QT_QPA_PLATFORM=offscreen
for program in core_bench formats_bench win_bench; do
    echo
    echo "== $program"
    # Interleaved at random, so that a drift of the shared machine's speed
    # falls on both benchmarks of a ratio alike.
    "$build_dir/bench/$program" --benchmark_repetitions="$repetitions" \
        --benchmark_enable_random_interleaving=true \
        --benchmark_report_aggregates_only=true 2>/dev/null
done

# Peak resident sizes are counted, not timed, but still vary a little from
# run to run: the median of the runs.
median_kilobytes() {
    for _ in $(seq "$repetitions"); do
        "$build_dir/bench/$1" 2>/dev/null
    done | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}
editor=$(median_kilobytes editor_memory)
bare=$(median_kilobytes bare_qt_window)
echo
echo "== memory (peak resident size, median of $repetitions runs)"
awk -v editor="$editor" -v bare="$bare" 'BEGIN {
    own = (editor - bare) / 1024
    printf "editor with both tool windows %d kB, bare Qt window %d kB\n", editor, bare
    printf "%-64s %9.2f %7.2f  %s\n", "editor own memory (MB)", own, 4, own <= 4 ? "met" : "MISSED"
}'

echo
echo "== start-up (to the main window's first frame on Xvfb, medians of $repetitions runs)"
bash bench/startup_time.sh "$build_dir/app/kvdedit" "$build_dir/bench/bare_qt_window" \
    "$build_dir/bench/first_frame_exit.so" examples "$repetitions"

echo
echo "== kvdtool's whole process on the sample map, against the floors (medians of 20 runs)"
bash bench/kvdtool_time.sh "$build_dir/app/kvdtool" "$build_dir/bench" examples 20

echo
echo "== file memory (peak resident size of kvdtool on 16 MiB worst cases)"
bash bench/file_memory.sh "$build_dir"
