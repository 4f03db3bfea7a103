#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
set -euo pipefail
packages=(cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libvorbis-dev zlib1g-dev
  libpugixml-dev nlohmann-json3-dev libunibreak-dev libgtest-dev libgmock-dev libbenchmark-dev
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
# libunibreak's packages are not multiarch (the amd64 and arm64 ones conflict): the arm64
# library is unpacked from its package into /usr/local/lib/aarch64-linux-gnu, which the
# arm64 build searches first; the header is the amd64 package's.
unibreak_arm64=/usr/local/lib/aarch64-linux-gnu
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && [ -e "$unibreak_arm64/libunibreak.so" ] && exit 0
line="apt-get install -y --no-install-recommends ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages; run as root: dpkg --add-architecture arm64 && apt-get update && $line, then scripts/setup.sh again" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
if ! dpkg --print-foreign-architectures | grep -qx arm64; then
  dpkg --add-architecture arm64
  apt-get update
fi
if [ ${#missing[@]} -gt 0 ]; then
  $line || { apt-get update && $line; }
fi
if [ ! -e "$unibreak_arm64/libunibreak.so" ]; then
  work=$(mktemp -d)
  chmod 755 "$work"
  trap 'rm -rf "$work"' EXIT
  (cd "$work" && { apt-get download libunibreak1:arm64 || { apt-get update && apt-get download libunibreak1:arm64; }; })
  dpkg-deb -x "$work"/libunibreak1_*_arm64.deb "$work/root"
  mkdir -p "$unibreak_arm64"
  cp -P "$work"/root/usr/lib/libunibreak.so.* "$unibreak_arm64/"
  ln -sf libunibreak.so.1 "$unibreak_arm64/libunibreak.so"
fi
