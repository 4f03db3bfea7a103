#!/usr/bin/env bash
# check-package.sh ASSETS WORK: what can be checked of the Android package without the
# SDK. The manifest, completed as the Gradle build completes it (package, SDK levels,
# version), is parsed by aapt against the Android framework's resources; the asset folder
# is packaged with it, aligned, signed with a key made for this check alone and verified;
# and the package must hold every asset where the game reads it.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
assets="$1"
work="$2"
framework=/usr/share/android-framework-res/framework-res.apk
gradle="$here/app/build.gradle"
setting() { sed -n "s/^ *$1 '\{0,1\}\([^' ]*\)'\{0,1\}$/\1/p" "$gradle" | head -1; }
namespace="$(setting namespace)"
min_sdk="$(setting minSdk)"
target_sdk="$(setting targetSdk)"
version_code="$(setting versionCode)"
version_name="$(setting versionName)"
for v in namespace min_sdk target_sdk version_code version_name; do
  [ -n "${!v}" ] || { echo "check-package: no $v in $gradle" >&2; exit 1; }
done

rm -rf "$work"
mkdir -p "$work"
sed "s|<manifest |<manifest package=\"$namespace\" |" "$here/app/src/main/AndroidManifest.xml" > "$work/AndroidManifest.xml"
aapt package -f -M "$work/AndroidManifest.xml" -S "$here/app/src/main/res" -I "$framework" \
  --min-sdk-version "$min_sdk" --target-sdk-version "$target_sdk" \
  --version-code "$version_code" --version-name "$version_name" \
  --ignore-assets '!.*:!*~' -A "$assets" -F "$work/unaligned.apk"
zipalign -f -p 4 "$work/unaligned.apk" "$work/unsigned.apk"
zipalign -c 4 "$work/unsigned.apk"

# A throwaway key with a password of this run alone: nothing here signs a real release.
password="$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')"
export FR_CHECK_PASSWORD="$password"
keytool -genkeypair -keystore "$work/check.jks" -storepass:env FR_CHECK_PASSWORD -keypass:env FR_CHECK_PASSWORD \
  -alias check -keyalg RSA -keysize 2048 -validity 1 -dname "CN=Fifteen Rooms package check" >/dev/null 2>&1
apksigner sign --ks "$work/check.jks" --ks-pass env:FR_CHECK_PASSWORD --out "$work/assets.apk" "$work/unsigned.apk"
apksigner verify "$work/assets.apk"

badging="$(aapt dump badging "$work/assets.apk")"
grep -q "^package: name='$namespace'" <<<"$badging" || { echo "check-package: the package is not $namespace" >&2; exit 1; }
grep -q "^launchable-activity: name='$namespace.FifteenRoomsActivity'" <<<"$badging" ||
  { echo "check-package: no launchable FifteenRoomsActivity" >&2; exit 1; }
# sensorLandscape is orientation 6.
aapt dump xmltree "$work/assets.apk" AndroidManifest.xml | grep -q 'screenOrientation(0x0101001e)=(type 0x10)0x6' ||
  { echo "check-package: the activity is not landscape only" >&2; exit 1; }

unzip -Z1 "$work/assets.apk" | sed -n 's|^assets/||p' | sort > "$work/packaged.txt"
(cd "$assets" && find . -type f ! -name '.*' | sed 's|^\./||' | sort) > "$work/folder.txt"
missing="$(comm -13 "$work/packaged.txt" "$work/folder.txt")"
[ -z "$missing" ] || { echo "check-package: not packaged: $missing" >&2; exit 1; }
unlisted="$(sort "$assets/art.index" | comm -13 "$work/packaged.txt" -)"
[ -z "$unlisted" ] || { echo "check-package: indexed but not packaged: $unlisted" >&2; exit 1; }
for asset in art.index channel.txt; do
  grep -qx "$asset" "$work/packaged.txt" || { echo "check-package: no $asset" >&2; exit 1; }
done
for folder in sounds hints fonts; do
  grep -q "^$folder/" "$work/packaged.txt" || { echo "check-package: nothing in $folder/" >&2; exit 1; }
done
if grep -q '/\.\|^\.' "$work/packaged.txt"; then
  echo "check-package: a dot file is packaged" >&2
  exit 1
fi
echo "check-package: $(wc -l < "$work/packaged.txt") assets, $(stat -c %s "$work/assets.apk") bytes, signed and verified"
