#!/usr/bin/env bash
# Installs the Debian 12 packages that building, testing and running need,
# and any named as arguments, and nothing when they are all there already.
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config libacl1-dev libattr1-dev acl attr libpng-dev
    libgtest-dev libgmock-dev libbenchmark-dev python3
    qt6-base-dev libgl-dev qt6-translations-l10n
    xvfb xdotool x11-utils x11-apps openbox fonts-noto-cjk strace time git python3
    desktop-file-utils appstream shared-mime-info libglib2.0-bin dpkg-dev file lintian
    "$@"
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
fi
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
