#!/usr/bin/env bash
# Installs every build and test dependency on a Debian machine. Idempotent:
# when everything is present it only checks and returns.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  clang libclang-rt-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libcairo2-dev libfontconfig-dev libfreetype-dev libpng-dev fonts-dejavu-core
  ghostscript poppler-utils attr file binutils
  # PWG Raster and IPP for the IPP add-on; its tests print to ippeveprinter,
  # which needs a DNS-SD responder (the tests start dbus and avahi-daemon).
  libcups2-dev cups-ipp-utils dbus avahi-daemon
  # The x11 display back-end (Xlib) and its tests: a virtual X server, a
  # window manager, real input and screenshots.
  libx11-dev xvfb openbox xdotool x11-apps
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
echo "setup: all dependencies present"
