#!/usr/bin/env bash
# Checks the built libraries for what would tie the layers back together:
#   - a mutable variable with static storage (data or bss, thread-local too)
#     in an object of core/, formats/ or win/, apart from the one place where
#     the window procedures find their editor (win/editor_session.cpp);
#   - an undefined symbol of the core or formats libraries that win/ or the
#     programs define, which only the linker could resolve.
# Usage: check_built_layers.sh CORE FORMATS --win WIN... --app OBJECT...
set -euo pipefail

core=$1
formats=$2
shift 2
win=()
app=()
list=
for argument in "$@"; do
    case $argument in
        --win | --app) list=$argument ;;
        *) if [ "$list" = --win ]; then win+=("$argument"); else app+=("$argument"); fi ;;
    esac
done

failed=0

# Name and section of every defined object in writable data, per object file.
# DW.ref.* are the compiler's references for exception handling (the
# personality routine, the types a catch names), written once by the loader.
writable_objects() {
    nm -C -A --defined-only -f sysv "$1" |
        awk -F'|' '$7 ~ /\.t?(data|bss)/ && $7 !~ /\.rel\.ro/ && $4 ~ /OBJECT|TLS/ {
            split($1, at, ":"); sub(/ +$/, "", $1); print $1 " in " $7 }' |
        grep -v ':DW\.ref\.' || true
}

allowed='editor_session\.cpp\.o:\(anonymous namespace\)::RunningSession in \.bss'
for library in "$core" "$formats" "${win[@]}"; do
    while IFS= read -r found; do
        [ -n "$found" ] || continue
        if ! grep -Eq "$allowed" <<<"$found"; then
            echo "mutable state with static storage: $found"
            failed=1
        fi
    done < <(writable_objects "$library")
done

above=$(nm --defined-only -g "${win[@]}" "${app[@]}" |
    awk 'NF == 3 && $2 ~ /[TDBRVWu]/ { print $3 }' | sort -u)
for library in "$core" "$formats"; do
    needed=$(nm -u "$library" | awk 'NF == 2 { print $2 }' | sort -u)
    reached=$(comm -12 <(echo "$needed") <(echo "$above"))
    if [ -n "$reached" ]; then
        echo "$library needs symbols defined above it:"
        c++filt <<<"$reached" | sed 's/^/    /'
        failed=1
    fi
done

exit $failed
