#!/usr/bin/env bash
# Installs the Debian 12 packages that building, testing and running Facewright need.
# Only missing packages are installed; sudo is used when not running as root.
#   scripts/install-deps.sh [fuzz]   with "fuzz", also clang and its libFuzzer runtime
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config python3
  libcairo2-dev librsvg2-dev libxml2-dev libpng-dev zlib1g-dev libglib2.0-dev libsdl2-dev libsdl2-mixer-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core
  # the picture-export benchmark's anchor
  librsvg2-bin
  # end-to-end tests: a real X server, real clicks, real screenshots
  xvfb xdotool imagemagick x11-utils
)
[ "${1:-}" = fuzz ] && packages+=(clang libclang-rt-dev)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
