#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need.
# Idempotent: packages already present are not touched.
set -euo pipefail

packages=(
  cmake g++ make
  qt6-base-dev qt6-svg-dev qt6-multimedia-dev qt6-translations-l10n libgl-dev libqrencode-dev libfontconfig-dev zlib1g-dev pkg-config
  xvfb xauth imagemagick xdotool libx11-dev libxdamage-dev
  fonts-liberation fonts-dejavu-core fonts-wine
  librsvg2-bin desktop-file-utils appstream dpkg-dev debhelper lintian units
  clang-format-14 git
  clang-14 libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
if ! $sudo apt-get install -y --no-install-recommends "${missing[@]}"; then
  $sudo apt-get update
  $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
