#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
set -euo pipefail
packages=(cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libvorbis-dev zlib1g-dev
  libpugixml-dev nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
  fonts-noto-cjk python3 fonttools xvfb xauth
  # The fuzz targets' compiler and its libFuzzer.
  clang libclang-rt-14-dev
  # The 64-bit ARM build, run under qemu.
  g++-aarch64-linux-gnu qemu-user
  # The check of the Android manifest and of a package of the assets.
  aapt zipalign apksigner android-framework-res unzip)
# The same libraries for arm64. libjack0 is named, or apt refuses the sound libraries'
# choice of JACK.
arm64=(libc6-dev libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libvorbis-dev zlib1g-dev
  libpugixml-dev libgtest-dev libgmock-dev libbenchmark-dev libjack0)
for p in "${arm64[@]}"; do packages+=("$p:arm64"); done
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
line="apt-get install -y --no-install-recommends ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages; run as root: dpkg --add-architecture arm64 && apt-get update && $line" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
if ! dpkg --print-foreign-architectures | grep -qx arm64; then
  dpkg --add-architecture arm64
  apt-get update
fi
$line || { apt-get update && $line; }
