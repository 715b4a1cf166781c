#!/usr/bin/env bash
# Checks the sources' includes against the layers:
#   - no file outside the Qt folders includes a Qt header; the programs'
#     folders are every folder with a CMakeLists.txt but the Qt folders and
#     the support folders (tests, benchmarks, fuzz targets, build tools),
#     which test or measure the Qt side too;
#   - no layer's folder includes a folder of ours but its own and those the
#     layers' table (kvd_layer in the top CMakeLists.txt) allows it, given
#     here as FOLDER=ALLOWED,... (a folder named more than once may include
#     what any of them allows). The build refuses a folder that a library
#     does not see at all; this also finds a header that its own library
#     never compiles, and an include of a folder seen only through a lower
#     layer's headers (picture/ sees files/ through formats/).
# Usage: check_layer_includes.sh SOURCE_FOLDER FOLDER=ALLOWED...
set -euo pipefail

# The folders that may include Qt.
qt_folders=(gui)
# Folders that are no part of the programs.
support_folders=(tests bench fuzz tools)

cd "$1"
shift
shopt -s nullglob

declare -A allowed=()
for layer in "$@"; do
    folder=${layer%%=*}
    allowed[$folder]="${allowed[$folder]:-$folder}|${layer#*=}"
done
[ ${#allowed[@]} -gt 0 ] || { echo "no layers given"; exit 1; }

failed=0

# Prints the includes of the files of the folders, below them too, that match
# the pattern (an extended regular expression on what follows "#include ").
includes_matching() {
    local pattern=$1
    shift
    local files=()
    mapfile -t files < <(find "$@" -name '*.h' -o -name '*.cpp' | sort)
    if [ ${#files[@]} -gt 0 ]; then
        grep -EHn "^[[:space:]]*#[[:space:]]*include[[:space:]]*($pattern)" "${files[@]}" || true
    fi
}

report() {
    local what=$1 found=$2
    if [ -n "$found" ]; then
        echo "$what:"
        sed 's/^/    /' <<<"$found"
        failed=1
    fi
}

# The folders of the programs outside the Qt folders.
qt_free=()
for makefile in */CMakeLists.txt; do
    folder=${makefile%/CMakeLists.txt}
    if [[ " ${qt_folders[*]} ${support_folders[*]} " != *" $folder "* ]]; then
        qt_free+=("$folder")
    fi
done
[ ${#qt_free[@]} -gt 0 ] || { echo "no folder found to check in $PWD"; exit 1; }
for folder in core files formats picture; do
    [[ " ${qt_free[*]} " == *" $folder "* ]] || { echo "$folder/ is missing"; exit 1; }
done

qt='<(Q[A-Za-z]*|Qt[A-Za-z]*/[A-Za-z]*)(\.h)?>'
for folder in "${qt_free[@]}"; do
    report "$folder/ includes Qt" "$(includes_matching "$qt" "$folder")"
done

# Includes of our own folders other than those allowed, and the folder's own.
own_includes_except() {
    local folder=$1 allowed=$2
    includes_matching '"' "$folder" | grep -Ev "#[[:space:]]*include[[:space:]]*\"($folder|$allowed)/" || true
}
for folder in "${!allowed[@]}"; do
    folders=$(tr ',' '|' <<<"${allowed[$folder]}" | sed 's/|\+/|/g; s/|$//')
    report "$folder/ includes a folder it may not" "$(own_includes_except "$folder" "$folders")"
done

exit $failed
