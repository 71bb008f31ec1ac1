#!/usr/bin/env bash
# Installs every Debian package that building, running and testing the configuration
# program needs. Safe to run again: packages already present are left alone.
set -euo pipefail

packages=(
  cmake g++ make ccache
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6sql6-sqlite libqt6svg6
  qt6-charts-dev libqt6charts6 libqt6opengl6-dev  # Qt Charts' CMake package needs OpenGL's
  qt6-qpa-plugins libgl-dev
  libfreexl-dev
  postgresql libqt6sql6-psql  # the server backend; tests start a private server (scripts/pgserver.sh)
  xvfb xauth poppler-utils python3-xlrd python3-xlwt
  clang libclang-rt-14-dev lld  # the sanitizer build and libFuzzer (scripts/fuzz.sh)
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
