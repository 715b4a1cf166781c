#!/usr/bin/env bash
# Checks that the built programs hold nothing of the testing library (the
# scripts that answer in the user's place, the test input, the screen's
# pictures): no symbol that the library defines for itself may be defined in
# a program. Only the library's strong definitions count; the inline
# functions and template instances it shares with any user of Qt or the
# standard library are weak.
# Usage: check_programs_without_testing.sh TESTING_LIBRARY PROGRAM...
set -euo pipefail

library=$1
shift

own=$(nm --defined-only -g "$library" | awk 'NF == 3 && $2 ~ /^[TDBR]$/ { print $3 }' | sort -u)
if [ -z "$own" ]; then
    echo "$library defines no symbol of its own: nothing to compare"
    exit 1
fi

failed=0
for program in "$@"; do
    defined=$(nm --defined-only "$program" | awk 'NF == 3 { print $3 }' | sort -u)
    if [ -z "$defined" ]; then
        echo "$program has no symbol table to check"
        failed=1
        continue
    fi
    found=$(comm -12 <(echo "$defined") <(echo "$own"))
    if [ -n "$found" ]; then
        echo "$program holds symbols of the testing library:"
        c++filt <<<"$found" | sed 's/^/    /'
        failed=1
    fi
done

exit $failed
