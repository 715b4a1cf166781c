#!/usr/bin/env bash
# Checks the built libraries for what would tie the layers back together:
#   - a mutable variable with static storage (data or bss, thread-local too)
#     in an object of core/, files/, formats/, picture/, document/ or gui/, apart from
#     the one place where a program that works the windows without a user
#     puts the answerers of its questions and file dialogs
#     (gui/modal_answers.cpp);
#   - an undefined symbol of the core, files, formats, picture or document
#     libraries that a layer above them (gui/ or the programs) defines, or of
#     the core, files or formats that a Qt-free layer above them defines,
#     which only the linker could resolve;
#   - an undefined symbol of the core, files, formats, picture or document
#     libraries that is Qt's.
# Usage: check_built_layers.sh CORE FILES FORMATS PICTURE DOCUMENT --gui GUI... --app OBJECT...
set -euo pipefail

core=$1
files=$2
formats=$3
picture=$4
document=$5
shift 5
gui=()
app=()
list=
for argument in "$@"; do
    case $argument in
        --gui | --app) list=$argument ;;
        *) if [ "$list" = --gui ]; then gui+=("$argument"); else app+=("$argument"); fi ;;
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

allowed='modal_answers\.cpp\.o:\(anonymous namespace\)::Answerers in \.bss'
for library in "$core" "$files" "$formats" "$picture" "$document" "${gui[@]}"; do
    while IFS= read -r found; do
        [ -n "$found" ] || continue
        if ! grep -Eq "$allowed" <<<"$found"; then
            echo "mutable state with static storage: $found"
            failed=1
        fi
    done < <(writable_objects "$library")
done

defined() {
    nm --defined-only -g "$@" | awk 'NF == 3 && $2 ~ /[TDBRVWu]/ { print $3 }' | sort -u
}

# The library's undefined symbols that the objects above it define.
check_below() {
    local library=$1
    shift
    local needed reached
    needed=$(nm -u "$library" | awk 'NF == 2 { print $2 }' | sort -u)
    reached=$(comm -12 <(echo "$needed") <(defined "$@"))
    if [ -n "$reached" ]; then
        echo "$library needs symbols defined above it:"
        c++filt <<<"$reached" | sed 's/^/    /'
        failed=1
    fi
}

check_below "$core" "$files" "$formats" "$picture" "$document" "${gui[@]}" "${app[@]}"
check_below "$files" "$formats" "$picture" "$document" "${gui[@]}" "${app[@]}"
check_below "$formats" "$picture" "$document" "${gui[@]}" "${app[@]}"
check_below "$picture" "$document" "${gui[@]}" "${app[@]}"
check_below "$document" "${gui[@]}" "${app[@]}"

for library in "$core" "$files" "$formats" "$picture" "$document"; do
    qt=$(nm -u -C "$library" | grep -E '(^|[^A-Za-z0-9_])(Q[A-Z][A-Za-z0-9_]*::|Qt::|qt_[a-z])' || true)
    if [ -n "$qt" ]; then
        echo "$library needs Qt:"
        sed 's/^/    /' <<<"$qt"
        failed=1
    fi
done

exit $failed
