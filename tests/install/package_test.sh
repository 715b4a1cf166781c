#!/usr/bin/env bash
# Checks the Debian package as Debian would and as a user gets it: lintian
# finds no error (its warnings are shown), the package names the libraries it
# needs and holds the programs, the desktop files and the samples, and the
# unpacked kvdtool works on the unpacked samples.
#
# Usage: package_test.sh KVDEDIT_VERSION_ARCH.deb
set -euo pipefail
package=$1

fail() {
    echo "package test: $*" >&2
    exit 1
}
unpacked=$(mktemp -d "${TMPDIR:-/tmp}/kvdedit-package.XXXXXX")
trap 'rm -rf "$unpacked"' EXIT

lintian --fail-on error --no-tag-display-limit "$package" || fail "lintian found errors in $package"

depends=$(dpkg-deb -f "$package" Depends)
for library in libacl1 libattr1 libc6 libqt6core6 libqt6gui6 libqt6widgets6 libstdc++6; do
    grep -q "\\b$library\\b" <<<"$depends" || fail "the package does not depend on $library: $depends"
done

dpkg-deb -x "$package" "$unpacked"
for file in bin/kvdedit bin/kvdtool share/applications/*.desktop share/metainfo/*.metainfo.xml \
    share/mime/packages/kvdedit.xml share/icons/hicolor/256x256/apps/kvdedit.png \
    share/kvdedit/examples/pt_edit.bmp share/kvdedit/examples/pelio.kvt \
    share/kvdedit/examples/sample.kvd share/doc/kvdedit/copyright; do
    # shellcheck disable=SC2086
    [ -f "$(echo "$unpacked"/usr/$file)" ] || fail "the package holds no /usr/$file"
done

usr=$unpacked/usr
[ "$("$usr/bin/kvdedit" --version)" = "$("$usr/bin/kvdtool" --version | sed 's/kvdtool/kvdedit/')" ] ||
    fail "the unpacked kvdedit does not run"
work=$unpacked/work
mkdir "$work"
cp "$usr/share/kvdedit/examples/"* "$work"/
(cd "$work" && "$usr/bin/kvdtool" check sample.kvd && "$usr/bin/kvdtool" export sample.kvd &&
    "$usr/bin/kvdtool" render sample.kvd --sheet pt_edit.bmp --output sample.png) ||
    fail "the unpacked kvdtool cannot work on the unpacked samples"
grep -q 'PARAM NAME="map0-0"' "$work/game.html" || fail "the exported page holds no map"
[ -s "$work/sample.png" ] || fail "the sample's picture is empty"
echo "package test: ok"
