# SPDX-FileCopyrightText: 2026 The slabpunch developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the scripts: installs the Debian packages the build needs when
# they are missing, with sudo when not root.

slabpunch_packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins libgl-dev libxcb1-dev
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  libgtest-dev libbenchmark-dev libjpeg62-turbo-dev
  xvfb xauth fonts-wine fonts-dejavu-core poppler-utils qpdf
  desktop-file-utils appstream man-db groff-base dpkg-dev file
  libx11-dev xdotool python3-pyatspi at-spi2-core dbus-x11 clang-format
)

ensure_packages() {
  local missing=() package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure_build DIR [cmake options...]
# scripts/run and scripts/test share the tree "build" with the same build
# type and flags (warnings as errors in both), so that the second of them
# builds only what the first did not: the tests, after scripts/run.
configure_build() {
  local dir=$1
  shift
  cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSLABPUNCH_WERROR=ON "$@" >/dev/null
}
