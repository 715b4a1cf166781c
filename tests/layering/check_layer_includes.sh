#!/usr/bin/env bash
# Checks the sources of the layers that must build without Qt: no file of
# core/, formats/ or picture/ includes a Qt header, and none includes a folder
# above its own (core/ sees only the standard library; formats/ core/ and
# files/; picture/ core/ and formats/; res/, which is data, not the windows).
# Usage: check_layer_includes.sh SOURCE_FOLDER
set -euo pipefail
cd "$1"

failed=0

# Prints the includes of the folder's files that match the pattern.
includes_matching() {
    local folder=$1 pattern=$2
    grep -EHn "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]($pattern)" \
        "$folder"/*.h "$folder"/*.cpp || true
}

report() {
    local what=$1 found=$2
    if [ -n "$found" ]; then
        echo "$what:"
        sed 's/^/    /' <<<"$found"
        failed=1
    fi
}

qt='Q[A-Za-z]*(>|\.h)|Qt[A-Za-z]*/'
for folder in core formats picture; do
    report "$folder/ includes Qt" "$(includes_matching "$folder" "$qt")"
done
report "core/ includes another layer" \
    "$(includes_matching core 'formats/|picture/|platform/|gui/|res/|app/')"
report "formats/ includes a layer above it" \
    "$(includes_matching formats 'picture/|gui/|res/|app/|platform/')"
report "picture/ includes a layer above it" \
    "$(includes_matching picture 'platform/|gui/|res/|app/')"
report "res/ includes the windows" "$(includes_matching res 'platform/|gui/|app/')"

exit $failed
