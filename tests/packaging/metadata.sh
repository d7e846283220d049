#!/usr/bin/env bash
# The files that describe the game to desktops, software centres, man and Debian: each passes its
# own validator, they name the game, its icon and its program alike, they carry the project's
# version and the same release date, and the icons are the sizes their folders say, drawn on a
# clear ground. Usage: metadata.sh PACKAGING_FOLDER PROJECT_VERSION ICON_FOLDER
set -u
packaging=$1 version=$2 icons=$3
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

metainfo=$packaging/io.nevira.Nevira.metainfo.xml
desktop=$packaging/io.nevira.Nevira.desktop
changelog=$packaging/debian/changelog

out=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli validate: $out"
desktop-file-validate "$desktop" || fail "desktop-file-validate"

# One name for the game everywhere: the metainfo's id and launchable, the desktop entry's file
# name and icon, the program the entry starts and the metainfo provides.
id=$(sed -n 's:.*<id>\(.*\)</id>.*:\1:p' "$metainfo")
[ "$id" = "$(basename "$desktop" .desktop)" ] || fail "the metainfo's id $id is not the desktop entry's name"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo launches no $id.desktop"
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry's icon is not $id"
program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
grep -q "<binary>$program</binary>" "$metainfo" || fail "the metainfo does not provide the program $program"
[ "$(sed -n 's/^Name=//p' "$desktop")" = "$(sed -n 's:.*<name>\(.*\)</name>.*:\1:p' "$metainfo" | head -n 1)" ] ||
  fail "the desktop entry and the metainfo name the game differently"

# The project's version in the newest release, the changelog and every manual page; one date.
release=$(grep -m 1 '<release ' "$metainfo")
[[ $release == *"version=\"$version\""* ]] || fail "the newest release in the metainfo is not $version: $release"
[ "$(dpkg-parsechangelog -l "$changelog" -S Version)" = "$version" ] ||
  fail "the changelog's newest entry is not $version"
changelog_date=$(date -u -d "$(dpkg-parsechangelog -l "$changelog" -S Date)" +%F)
[[ $release == *"date=\"$changelog_date\""* ]] ||
  fail "the release date in the metainfo is not the changelog's $changelog_date"

# Manual pages: the project's version, a name line man's index understands, no warnings.
for page in "$packaging"/man/*.[16]; do
  name=$(basename "$page")
  grep -q "^\.TH .*\"Nevira\. $version\"" "$page" || fail "$name is not marked with version $version"
  lexgrog "$page" >/dev/null || fail "$name has no NAME line that man's index understands"
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "$name: $warnings"
done

# Icons: one PNG a size, as large as its name says, with clear corners and a solid middle.
for size in 48 64 128 256; do
  icon=$icons/nevira-$size.png
  [ -f "$icon" ] || { fail "no icon $icon"; continue; }
  read -r width height alpha < <(identify -format '%w %h %A\n' "$icon" 2>&1) || true
  [ "$width x $height" = "$size x $size" ] || fail "$icon is ${width}x${height}, not ${size}x${size}"
  [ "$alpha" != "Undefined" ] && [ "$alpha" != "False" ] || fail "$icon has no alpha channel"
  corner=$(convert "$icon" -alpha extract -format '%[fx:p{0,0}]' info:)
  middle=$(convert "$icon" -alpha extract -format "%[fx:p{$((size / 2)),$((size / 2))}]" info:)
  [ "$corner" = 0 ] || fail "$icon is not clear in its corner (opacity $corner)"
  [ "$middle" = 1 ] || fail "$icon is not solid in its middle (opacity $middle)"
done

[ $failures -eq 0 ] || exit 1
echo "metainfo, desktop entry, manual pages and icons agree and validate"
