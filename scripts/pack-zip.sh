#!/usr/bin/env bash
# Packs a folder into a zip that holds nothing of the machine it was made on: scripts/pack-zip.sh FOLDER ZIP
#
# The zip holds FOLDER's files under FOLDER's own name, in byte order, each 755 if it is executable and 644 if not,
# dated at SOURCE_DATE_EPOCH when that is set (in UTC: zip keeps local times), without the owners and the extra
# time fields zip would add (-X) and without entries for the folders (-D). The release's zips are made this way.
set -euo pipefail
folder=$(cd "$1" && pwd)
zip=$(realpath -m "$2")
cd "$(dirname "$folder")"
name=$(basename "$folder")
find "$name" -type f -perm /111 -exec chmod 755 {} + -o -type f -exec chmod 644 {} +
[ -z "${SOURCE_DATE_EPOCH:-}" ] || find "$name" -type f -exec touch -d "@$SOURCE_DATE_EPOCH" {} +
rm -f "$zip"
find "$name" -type f | LC_ALL=C sort | TZ=UTC0 zip -q -X -D -9 -@ "$zip"
