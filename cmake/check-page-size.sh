#!/usr/bin/env bash
# check-page-size.sh READELF FILE...: every LOAD segment of every ELF file named is aligned
# to 16 KB or more, so it loads on a phone whose pages are 16 KB (Android 15 and later).
set -euo pipefail
readelf="$1"
shift
[ $# -gt 0 ] || { echo "check-page-size: no files" >&2; exit 1; }
bad=0
for file in "$@"; do
  loads="$("$readelf" -lW "$file" | awk '$1 == "LOAD" { print $NF }')"
  [ -n "$loads" ] || { echo "check-page-size: $file has no LOAD segment" >&2; bad=1; continue; }
  while read -r align; do
    if (( align < 16384 )); then
      echo "check-page-size: $file has a LOAD segment aligned to $align" >&2
      bad=1
    fi
  done <<<"$loads"
done
[ "$bad" -eq 0 ] || exit 1
echo "check-page-size: $# files, every LOAD segment aligned to 16 KB or more"
