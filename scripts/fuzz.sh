#!/usr/bin/env bash
# Builds the fuzz targets with clang into build-fuzz/ and runs each named
# target (all when none is named) over its committed corpus, the test fixtures
# and the samples, and then for the given time:
#   bash scripts/fuzz.sh [--time SECONDS] [TARGET...]
# Targets: map_document page_import page_export check conflict_markers tile_sheet.
# New inputs go to build-fuzz/corpus/<target>/, which later runs go on from;
# a finding stops the run and leaves its input in build-fuzz/findings/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."

all_targets=(map_document page_import page_export check conflict_markers tile_sheet)
seconds=60
targets=()
while [ $# -gt 0 ]; do
    case "$1" in
        --time) seconds="$2"; shift 2 ;;
        --time=*) seconds="${1#--time=}"; shift ;;
        *) targets+=("$1"); shift ;;
    esac
done
[ ${#targets[@]} -eq 0 ] && targets=("${all_targets[@]}")
for target in "${targets[@]}"; do
    if [ ! -d "fuzz/corpus/$target" ]; then
        echo "fuzz.sh: no such target '$target' (one of: ${all_targets[*]})" >&2
        exit 2
    fi
done

bash scripts/install-deps.sh clang libfuzzer-14-dev libclang-rt-14-dev

build_dir=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKVD_FUZZ=ON -DKVD_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build_dir" -j "$(nproc)" --target "${targets[@]/%/_fuzz}"

for target in "${targets[@]}"; do
    echo "== $target: $seconds s"
    mkdir -p "$build_dir/corpus/$target" "$build_dir/findings/$target"
    # Absolute paths: the tile sheet target works in a folder of its own. The
    # fixtures and samples are seeds for every reader, so they are not copied
    # into each corpus; libFuzzer writes new inputs into the first folder only.
    "$PWD/$build_dir/fuzz/${target}_fuzz" -max_total_time="$seconds" -timeout=30 \
        -print_final_stats=1 -artifact_prefix="$PWD/$build_dir/findings/$target/" \
        "$PWD/$build_dir/corpus/$target" "$PWD/fuzz/corpus/$target" \
        "$PWD/tests/fixtures" "$PWD/examples"
done
