#!/usr/bin/env bash
# Checks the Debian package as Debian would and as a user gets it: lintian
# finds no warning and no error, the package names the libraries it needs and
# a font with Japanese glyphs, it holds the programs, the desktop files (the
# launcher valid and filed under Graphics), the thumbnailer, the samples and a
# manual page for each program that renders without a warning and names what
# the program's --help names, and the unpacked kvdtool works on the unpacked
# samples, as the thumbnailer runs it too.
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

# Tags of level info, pedantic or experimental are not shown, and may stay.
lintian --fail-on error,warning --tag-display-limit 0 "$package" ||
    fail "lintian found warnings or errors in $package"

depends=$(dpkg-deb -f "$package" Depends)
for library in libacl1 libattr1 libc6 libqt6core6 libqt6gui6 libqt6widgets6 libstdc++6; do
    grep -q "\\b$library\\b" <<<"$depends" || fail "the package does not depend on $library: $depends"
done
# Without a font with Japanese glyphs every menu and question shows as boxes.
tr ',' '\n' <<<"$depends" | sed 's/^ *//' |
    grep -qx 'fonts-noto-cjk | fonts-ipafont-gothic | fonts-vlgothic' ||
    fail "the package does not depend on a font with Japanese glyphs: $depends"

dpkg-deb -x "$package" "$unpacked"
for file in bin/kvdedit bin/kvdtool share/applications/*.desktop share/metainfo/*.metainfo.xml \
    share/mime/packages/kvdedit.xml share/thumbnailers/kvdedit.thumbnailer \
    share/icons/hicolor/256x256/apps/kvdedit.png \
    share/kvdedit/examples/pt_edit.bmp share/kvdedit/examples/pelio.kvt \
    share/kvdedit/examples/sample.kvd share/doc/kvdedit/copyright \
    share/man/man1/kvdedit.1.gz share/man/man1/kvdtool.1.gz; do
    # shellcheck disable=SC2086
    [ -f "$(echo "$unpacked"/usr/$file)" ] || fail "the package holds no /usr/$file"
done

usr=$unpacked/usr
desktop_file=$(echo "$usr"/share/applications/*.desktop)
desktop-file-validate "$desktop_file" || fail "$desktop_file is not valid"
grep -qx 'Categories=Graphics;2DGraphics;' "$desktop_file" ||
    fail "the launcher is not filed under Graphics"
[ "$("$usr/bin/kvdedit" --version)" = "$("$usr/bin/kvdtool" --version | sed 's/kvdtool/kvdedit/')" ] ||
    fail "the unpacked kvdedit does not run"
# Each manual page renders without a warning (as lintian renders it; lintian
# also wants a page for each program and its NAME line), tells the program's
# version, and names every option that the program's --help names; kvdtool's
# page has an entry for each command its --help lists.
for program in kvdedit kvdtool; do
    page=$usr/share/man/man1/$program.1.gz
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$program's manual page renders with warnings: $warnings"
    text=$unpacked/$program.txt
    LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>/dev/null | col -b >"$text"
    grep -qF "$("$usr/bin/$program" --version | sed 's/kvdtool/kvdedit/')" "$text" ||
        fail "$program's manual page does not tell the program's version"
    for option in $("$usr/bin/$program" --help | grep -oE '(^|[^[:alnum:]-])--?[a-z][a-z-]*=?' |
        sed 's/^[^-]//' | sort -u); do
        end='([ ,.]|$)'
        [ "${option%=}" = "$option" ] || end=''
        grep -qE -- "(^|[ ,])$option$end" "$text" || fail "$program's manual page does not name $option"
    done
    for command in $("$usr/bin/$program" --help | sed -n 's/^  \([a-z]\+\) .*/\1/p'); do
        grep -qE "^ {7}$command( |$)" "$text" || fail "$program's manual page has no entry for $command"
    done
done
work=$unpacked/work
mkdir "$work"
cp "$usr/share/kvdedit/examples/"* "$work"/
(cd "$work" && "$usr/bin/kvdtool" check sample.kvd && "$usr/bin/kvdtool" export sample.kvd &&
    "$usr/bin/kvdtool" render sample.kvd --sheet pt_edit.bmp --output sample.png) ||
    fail "the unpacked kvdtool cannot work on the unpacked samples"
grep -q 'PARAM NAME="map0-0"' "$work/game.html" || fail "the exported page holds no map"
[ -s "$work/sample.png" ] || fail "the sample's picture is empty"
bash "$(dirname "$0")/check_thumbnailer.sh" "$usr" || fail "the unpacked thumbnailer does not work"
echo "package test: ok"
