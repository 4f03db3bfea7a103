#!/usr/bin/env bash
# check-package.sh ASSETS ICONS WORK: what can be checked of the Android package without the
# SDK. The manifest, completed as the Gradle build completes it (package, SDK levels,
# version), and the resources with the desktop build's launcher icons are parsed by aapt
# against the Android framework's resources; the asset folder is packaged with them,
# aligned, signed with a key made for this check alone and verified; and the package must
# hold every asset where the game reads it, the launcher icon at every density, and the
# settings the store and new Android ask for.
#
# Debian's framework resources are Android 10's (API 29): an attribute of a later Android
# is unknown to them, and aapt refuses it. Such attributes, named in NEWER below with the
# level that brought them, are checked for their values in the sources and taken out of
# the copies aapt reads; any other attribute that the framework does not know is an error,
# so a misspelt one is still caught.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
assets="$1"
icons="$2"
work="$3"
framework=/usr/share/android-framework-res/framework-res.apk
gradle="$here/app/build.gradle"
properties="$here/gradle.properties"
main="$here/app/src/main"
fail() { echo "check-package: $*" >&2; exit 1; }

# Settings written `name = value` in build.gradle, and `fifteenRooms.name=value` in gradle.properties.
setting() { sed -n "s/^ *$1 = '\{0,1\}\([^' ]*\)'\{0,1\}$/\1/p" "$gradle" | head -1; }
property() { sed -n "s/^fifteenRooms\.$1=\(.*\)$/\1/p" "$properties" | head -1; }
namespace="$(setting namespace)"
compile_sdk="$(setting compileSdk)"
min_sdk="$(setting minSdk)"
target_sdk="$(setting targetSdk)"
version_code="$(property versionCode)"
version_name="$(property versionName)"
for v in namespace compile_sdk min_sdk target_sdk version_code version_name; do
  [ -n "${!v}" ] || fail "no $v in $gradle or $properties"
done
# The store takes new apps and updates only at a recent target level: 35 from August 2025.
(( target_sdk >= 35 )) || fail "targetSdk $target_sdk is below what the store takes"
(( compile_sdk >= target_sdk )) || fail "compileSdk $compile_sdk is below targetSdk $target_sdk"
[[ "$version_code" =~ ^[1-9][0-9]*$ ]] || fail "versionCode $version_code is no positive whole number"

rm -rf "$work"
mkdir -p "$work"
aapt dump resources "$framework" | grep -o 'android:attr/[A-Za-z_]*' | sed 's|android:attr/||' | sort -u > "$work/known.txt"
# Attributes newer than API 29: name and level.
NEWER="dataExtractionRules 31
enableOnBackInvokedCallback 33"
used() { grep -oh 'android:[A-Za-z_]*=' "$@" | sed 's/^android:\(.*\)=$/\1/'; grep -oh 'name="android:[A-Za-z_]*"' "$@" | sed 's/^name="android:\(.*\)"$/\1/'; }
xml=("$main/AndroidManifest.xml")
while IFS= read -r -d '' f; do xml+=("$f"); done < <(find "$main/res" -name '*.xml' -print0)
unknown="$(used "${xml[@]}" | sort -u | comm -23 - "$work/known.txt")"
strip=(-e '')
stripped=0
for name in $unknown; do
  level="$(awk -v n="$name" '$1 == n { print $2 }' <<<"$NEWER")"
  [ -n "$level" ] || fail "android:$name is no attribute of Android's"
  (( level <= compile_sdk )) || fail "android:$name needs API $level, compileSdk is $compile_sdk"
  strip+=(-e "s/ *android:$name=\"[^\"]*\"//g")
  stripped=$((stripped + 1))
done

# What the store and new Android ask of the manifest, read from the source.
manifest_attr() { grep -q "android:$1=\"$2\"" "$main/AndroidManifest.xml" || fail "the manifest has no android:$1=\"$2\""; }
manifest_attr appCategory game
manifest_attr enableOnBackInvokedCallback true
manifest_attr icon "@mipmap/ic_launcher"
manifest_attr fullBackupContent "@xml/backup_rules"
manifest_attr dataExtractionRules "@xml/data_extraction_rules"
# The backup leaves the device id out, in every kind of backup each file describes.
for rules in backup_rules:1 data_extraction_rules:2; do
  file="$main/res/xml/${rules%%:*}.xml"
  [ -f "$file" ] || fail "no $file"
  n="$(grep -c '<exclude domain="file" path="device_id" */>' "$file" || true)"
  [ "$n" -eq "${rules##*:}" ] || fail "$file leaves the device id in a backup"
done

# The copies aapt reads: the newer attributes out, the package's name in.
cp -r "$main/res" "$work/res"
sed "${strip[@]}" -e "s|<manifest |<manifest package=\"$namespace\" |" "$main/AndroidManifest.xml" > "$work/AndroidManifest.xml"
while IFS= read -r -d '' f; do sed -i "${strip[@]}" "$f"; done < <(find "$work/res" -name '*.xml' -print0)
aapt package -f -M "$work/AndroidManifest.xml" -S "$work/res" -S "$icons" --auto-add-overlay -I "$framework" \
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
grep -q "^package: name='$namespace' versionCode='$version_code' versionName='$version_name'" <<<"$badging" ||
  fail "the package is not $namespace $version_code $version_name"
grep -q "^targetSdkVersion:'$target_sdk'" <<<"$badging" || fail "the package does not target API $target_sdk"
grep -q "^launchable-activity: name='$namespace.FifteenRoomsActivity'" <<<"$badging" ||
  fail "no launchable FifteenRoomsActivity"
grep -q "^application: label='Fifteen Rooms' icon='res/mipmap-" <<<"$badging" || fail "the application has no launcher icon"
grep -q "^application-label-zh:'十五间密室'" <<<"$badging" || fail "no Chinese name under the icon"
tree="$(aapt dump xmltree "$work/assets.apk" AndroidManifest.xml)"
# sensorLandscape is orientation 6; the game category is 0.
grep -q 'screenOrientation(0x0101001e)=(type 0x10)0x6' <<<"$tree" || fail "the activity is not landscape only"
grep -q 'appCategory(0x[0-9a-f]*)=(type 0x10)0x0$' <<<"$tree" || fail "the application is not of the game category"

unzip -Z1 "$work/assets.apk" > "$work/entries.txt"
# The launcher icon: adaptive from Android 8 on, a picture at every density before it.
grep -qx 'res/mipmap-anydpi-v26/ic_launcher.xml' "$work/entries.txt" || fail "no adaptive launcher icon"
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ print $1*16777216 + $2*65536 + $3*256 + $4 "x" $5*16777216 + $6*65536 + $7*256 + $8 }'; }
for density in mdpi:2 hdpi:3 xhdpi:4 xxhdpi:6 xxxhdpi:8; do
  half="${density##*:}"
  for picture in ic_launcher:48 ic_launcher_foreground:108; do
    size=$(( ${picture##*:} * half / 2 ))
    file="$icons/mipmap-${density%%:*}/${picture%%:*}.png"
    [ -f "$file" ] || fail "no $file"
    [ "$(png_size "$file")" = "${size}x${size}" ] || fail "$file is $(png_size "$file"), not ${size}x${size}"
    grep -q "^res/mipmap-${density%%:*}[-v0-9]*/${picture%%:*}.png$" "$work/entries.txt" ||
      fail "${picture%%:*} of ${density%%:*} is not packaged"
  done
done

sed -n 's|^assets/||p' "$work/entries.txt" | sort > "$work/packaged.txt"
(cd "$assets" && find . -type f ! -name '.*' | sed 's|^\./||' | sort) > "$work/folder.txt"
missing="$(comm -13 "$work/packaged.txt" "$work/folder.txt")"
[ -z "$missing" ] || fail "not packaged: $missing"
unlisted="$(sort "$assets/art.index" | comm -13 "$work/packaged.txt" -)"
[ -z "$unlisted" ] || fail "indexed but not packaged: $unlisted"
for asset in art.index channel.txt; do
  grep -qx "$asset" "$work/packaged.txt" || fail "no $asset"
done
for folder in sounds hints fonts; do
  grep -q "^$folder/" "$work/packaged.txt" || fail "nothing in $folder/"
done
if grep -q '/\.\|^\.' "$work/packaged.txt"; then
  fail "a dot file is packaged"
fi
echo "check-package: $(wc -l < "$work/packaged.txt") assets, $(stat -c %s "$work/assets.apk") bytes, signed and verified;" \
  "$stripped newer attributes checked and left out for aapt: $(tr '\n' ' ' <<<"$unknown")"
