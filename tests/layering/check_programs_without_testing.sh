#!/usr/bin/env bash
# Checks that the built programs hold nothing that only tests use: no
# function or object that the testing library defines for itself (the
# scripts that answer in the user's place, the test input, the windows'
# images and the screen's pictures), and no function named like one of them
# or like the helpers tests once reached the windows by (TEST_ONLY_NAMES
# below), whatever its parameters. Only the library's strong definitions
# count; the inline functions and template instances it shares with any user
# of Qt or the standard library are weak.
# Usage: check_programs_without_testing.sh TESTING_LIBRARY PROGRAM...
set -euo pipefail

library=$1
shift

# Names that only tests have called, kept out of the programs for good.
TEST_ONLY_NAMES='DrawBitmap
FillSolidRect
SurfacePixel
BitmapPixel
MenuCommandEnabled
ScrollBarThumb
SendWindowMessage
DispatchQueuedMessages'

own=$(nm --defined-only -g "$library" | awk 'NF == 3 && $2 ~ /^[TDBR]$/ { print $3 }' | sort -u)
if [ -z "$own" ]; then
    echo "$library defines no symbol of its own: nothing to compare"
    exit 1
fi

# A demangled symbol's qualified name without its parameters.
names_of() {
    c++filt | sed -E 's/\(.*$//' | sort -u
}

forbidden=$( (names_of <<<"$own"; echo "$TEST_ONLY_NAMES") | sort -u)

failed=0
for program in "$@"; do
    defined=$(nm --defined-only "$program" | awk 'NF == 3 && $2 ~ /^[TtDdBbRrWw]$/ { print $3 }' |
        sort -u)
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
    named=$(comm -12 <(names_of <<<"$defined") <(echo "$forbidden"))
    if [ -n "$named" ]; then
        echo "$program defines functions that only tests use:"
        sed 's/^/    /' <<<"$named"
        failed=1
    fi
done

exit $failed
