#!/usr/bin/env bash
# Installs the build into a temporary prefix, checks what lands where, runs the
# installed kvdtool on the installed samples, then uninstalls with the manifest
# as the README says. A manifest of the user's own install is put back after.
set -euo pipefail
build=$1
examples=$2

prefix=$(mktemp -d "${TMPDIR:-/tmp}/kvdedit-install.XXXXXX")
manifest=$build/install_manifest.txt
saved=""
if [ -e "$manifest" ]; then
    saved=$(mktemp)
    cp "$manifest" "$saved"
fi
cleanup() {
    rm -rf "$prefix"
    if [ -n "$saved" ]; then
        mv "$saved" "$manifest"
    else
        rm -f "$manifest"
    fi
}
trap cleanup EXIT

fail() {
    echo "install test: $*" >&2
    exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null

for program in kvdedit kvdtool; do
    [ -x "$prefix/bin/$program" ] || fail "bin/$program is missing or not executable"
done
icon=$prefix/share/icons/hicolor/32x32/apps/kvdedit.png
[ -f "$icon" ] || fail "the icon is missing"
[ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "the icon is no PNG"
[ "$(od -An -tu1 -j16 -N8 "$icon" | tr -s ' ' | sed 's/^ //;s/ $//')" = "0 0 0 32 0 0 0 32" ] ||
    fail "the icon is not 32 x 32 pixels"
for name in pt_edit.bmp pelio.kvt sample.kvd README.md make_examples.py; do
    cmp -s "$examples/$name" "$prefix/share/kvdedit/examples/$name" ||
        fail "share/kvdedit/examples/$name differs from examples/$name"
done

[ "$("$prefix/bin/kvdtool" --version)" = "kvdtool 2.1.0" ] || fail "the installed kvdtool does not run"
work=$(mktemp -d "$prefix/work.XXXXXX")
cp "$prefix/share/kvdedit/examples/"* "$work"/
(cd "$work" && "$prefix/bin/kvdtool" render sample.kvd --sheet pt_edit.bmp --output sample.png) ||
    fail "the installed kvdtool cannot render the installed sample"
[ "$(od -An -tu1 -j16 -N8 "$work/sample.png" | tr -s ' ' | sed 's/^ //;s/ $//')" = "0 0 22 128 0 0 3 192" ] ||
    fail "the sample's picture is not 5760 x 960 pixels"
rm -rf "$work"

# Every file the install wrote is in its manifest, so the manifest removes them all.
while IFS= read -r file; do
    grep -qxF "$file" "$manifest" || fail "$file is not in the install manifest"
done < <(find "$prefix" -type f)
xargs -d '\n' rm -f <"$manifest"
left=$(find "$prefix" -type f)
[ -z "$left" ] || fail "uninstalling left files behind: $left"
echo "install test: ok"
