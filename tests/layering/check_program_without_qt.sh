#!/usr/bin/env bash
# Checks that a built program holds and loads nothing of Qt: no Qt library
# among what the loader would load for it (ldd), no symbol it takes from Qt
# (Qt's symbol versions in nm -D), and no Qt function or class compiled into
# it (nm, demangled: Qt's classes and namespaces, Q followed by a capital,
# and its qt_ functions).
# Usage: check_program_without_qt.sh PROGRAM
set -euo pipefail

program=$1
failed=0

report() {
    local what=$1 found=$2
    if [ -n "$found" ]; then
        echo "$program $what:"
        sed 's/^/    /' <<<"$found" | head -20
        failed=1
    fi
}

libraries=$(ldd "$program")
[ -n "$libraries" ] || { echo "ldd told nothing of $program"; exit 1; }
report "loads Qt" "$(grep -i 'libQt' <<<"$libraries" || true)"

dynamic=$(nm -D "$program")
[ -n "$dynamic" ] || { echo "$program has no dynamic symbols to check"; exit 1; }
report "takes symbols from Qt" "$(grep -E '@Qt_' <<<"$dynamic" | c++filt || true)"

symbols=$(nm -C "$program")
[ -n "$symbols" ] || { echo "$program has no symbol table to check"; exit 1; }
report "holds Qt's code" \
    "$(grep -E '(^|[^A-Za-z0-9_])(Q[A-Z][A-Za-z0-9_]*::|Qt::|qt_[a-z])' <<<"$symbols" || true)"

exit $failed
