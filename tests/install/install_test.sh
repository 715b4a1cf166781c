#!/usr/bin/env bash
# Installs the build into a temporary prefix, checks what lands where, checks
# the desktop files with the desktop's own tools, runs the installed kvdtool on
# the installed samples and the thumbnailer as a file manager does, then
# uninstalls with the manifest as the README says. A manifest of the user's own
# install is put back after.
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
    gzip -t "$prefix/share/man/man1/$program.1.gz" || fail "share/man/man1/$program.1.gz is missing or broken"
done
# The PNG's width and height, as "W H".
png_size() {
    [ "$(head -c 8 "$1" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || return 1
    od -An -tu4 --endian=big -j16 -N8 "$1" | tr -s ' ' | sed 's/^ //;s/ $//'
}
for size in 16 24 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x$size/apps/kvdedit.png
    [ "$(png_size "$icon")" = "$size $size" ] || fail "the $size-pixel icon is missing or not $size x $size"
done
# Only what a user copies into a folder of maps.
[ "$(ls "$prefix/share/kvdedit/examples")" = "$(printf 'pelio.kvt\npt_edit.bmp\nsample.kvd')" ] ||
    fail "share/kvdedit/examples holds more or less than the sample sheet, template and map"
for name in pt_edit.bmp pelio.kvt sample.kvd; do
    cmp -s "$examples/$name" "$prefix/share/kvdedit/examples/$name" ||
        fail "share/kvdedit/examples/$name differs from examples/$name"
done

# The desktop's own checkers, and the document type as the desktop sees it
# from the installed database alone: a map found by its extension, one without
# it by its first line, and a page whose name holds ".kvd" as no map.
desktop_file=$(echo "$prefix"/share/applications/*.desktop)
desktop-file-validate "$desktop_file" || fail "$desktop_file is not valid"
grep -qx 'Exec=kvdedit %f' "$desktop_file" || fail "the launcher does not pass the file to kvdedit"
grep -qx 'Categories=Graphics;2DGraphics;' "$desktop_file" ||
    fail "the launcher is not filed under Graphics"
bash "$(dirname "$0")/check_thumbnailer.sh" "$prefix" || fail "the installed thumbnailer does not work"
appstreamcli validate --no-net "$prefix"/share/metainfo/*.metainfo.xml >&2 ||
    fail "the metainfo is not valid"
update-mime-database "$prefix/share/mime" 2>/dev/null || fail "the document type cannot be read"
cp "$examples/sample.kvd" "$prefix/sample.kvd"
cp "$examples/sample.kvd" "$prefix/no-extension"
cp "$examples/pelio.kvt" "$prefix/template.kvd.html"
for file in sample.kvd no-extension template.kvd.html; do
    XDG_DATA_DIRS=$prefix/share gio info -a standard::content-type "$prefix/$file" |
        grep -o 'content-type: .*'
done >"$prefix/types"
[ "$(cat "$prefix/types")" = "$(printf 'content-type: %s\n' application/x-kvdedit-map \
    application/x-kvdedit-map text/plain)" ] || fail "the document type is found wrongly: $(cat "$prefix/types")"
# The database made above and the files copied are the test's, not the install's.
rm -f "$prefix"/sample.kvd "$prefix"/no-extension "$prefix"/template.kvd.html "$prefix"/types
find "$prefix/share/mime" -mindepth 1 ! -path "$prefix/share/mime/packages*" -delete

[ "$("$prefix/bin/kvdtool" --version)" = "kvdtool 2.1.0" ] || fail "the installed kvdtool does not run"
work=$(mktemp -d "$prefix/work.XXXXXX")
cp "$prefix/share/kvdedit/examples/"* "$work"/
(cd "$work" && "$prefix/bin/kvdtool" render sample.kvd --sheet pt_edit.bmp --output sample.png) ||
    fail "the installed kvdtool cannot render the installed sample"
[ "$(png_size "$work/sample.png")" = "5760 960" ] ||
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
