#!/usr/bin/env bash
# Checks the installed thumbnailer in an installed tree (PREFIX/bin,
# PREFIX/share) as a file manager uses it: it is there for the map document's
# type, and its command line, run as a file manager runs it (%i a map, %o a
# temporary name, %s 128 and 256, kvdtool from the PATH), draws a map in a
# folder without a sheet from the installed sample at the size asked, and
# gives no picture and a failure for a file that is not a map.
#
# Usage: check_thumbnailer.sh PREFIX
set -euo pipefail
prefix=$1

fail() {
    echo "thumbnailer check: $*" >&2
    exit 1
}

thumbnailer=$prefix/share/thumbnailers/kvdedit.thumbnailer
[ -f "$thumbnailer" ] || fail "share/thumbnailers/kvdedit.thumbnailer is missing"
type=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$prefix/share/mime/packages/kvdedit.xml")
[ "$(sed -n 's/^MimeType=//p' "$thumbnailer")" = "$type;" ] ||
    fail "the thumbnailer is not for the map document's type $type"
[ "$(sed -n 's/^TryExec=//p' "$thumbnailer")" = kvdtool ] ||
    fail "the thumbnailer does not try kvdtool"
command=$(sed -n 's/^Exec=//p' "$thumbnailer")

# The PNG's width and height, as "W H".
png_size() {
    [ "$(head -c 8 "$1" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || return 1
    od -An -tu4 --endian=big -j16 -N8 "$1" | tr -s ' ' | sed 's/^ //;s/ $//'
}

work=$(mktemp -d "${TMPDIR:-/tmp}/kvdedit-thumbnailer.XXXXXX")
trap 'rm -rf "$work"' EXIT
cp "$prefix/share/kvdedit/examples/sample.kvd" "$work/level.kvd"
printf 'systemtype = vokkel\nnot a map\n' >"$work/broken.kvd"

# Runs the command line with %i, %o and %s replaced, each word on its own.
thumbnail() {
    local map=$1 picture=$2 size=$3 word
    local parts words=()
    read -ra parts <<<"$command"
    for word in "${parts[@]}"; do
        case $word in
        %i) words+=("$map") ;;
        %o) words+=("$picture") ;;
        %s) words+=("$size") ;;
        *) words+=("$word") ;;
        esac
    done
    (cd / && PATH="$prefix/bin:$PATH" "${words[@]}")
}

for size in 128 256; do
    picture=$work/.thumbnail-$size
    thumbnail "$work/level.kvd" "$picture" "$size" || fail "no thumbnail of $size for a map"
    expected="$size $((size == 128 ? 21 : 43))"
    [ "$(png_size "$picture")" = "$expected" ] ||
        fail "the thumbnail of $size is not a PNG of $expected pixels"
done
"$prefix/bin/kvdtool" render "$work/level.kvd" --size 256 --output "$work/sample.png" \
    --sheet "$prefix/share/kvdedit/examples/pt_edit.bmp"
cmp -s "$work/.thumbnail-256" "$work/sample.png" ||
    fail "the thumbnail of a map in a folder without a sheet is not drawn from the installed sample"

if thumbnail "$work/broken.kvd" "$work/.thumbnail-broken" 128 2>/dev/null; then
    fail "a file that is not a map gives a thumbnail"
fi
[ ! -e "$work/.thumbnail-broken" ] || fail "a file that is not a map leaves a picture"
echo "thumbnailer check: ok"
