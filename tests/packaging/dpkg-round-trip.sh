#!/usr/bin/env bash
# dpkg installs the packages and purges them again, in a disposable root with a database of its
# own, so this machine's packages stay as they are. The database lists the packages this machine
# has for every dependency (with their versions), so dpkg checks the dependencies for real.
# Usage: dpkg-round-trip.sh GAME_DEB TOOLS_DEB
# Exits 77 (skipped) when a .deb is missing, unless NEVIRA_REQUIRE_PACKAGES=1 (scripts/test).
set -u
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}
for deb in "$@"; do
  if [ ! -f "$deb" ]; then
    [ "${NEVIRA_REQUIRE_PACKAGES:-0}" = 1 ] && fail "$deb is missing"
    echo "SKIP: $deb is missing: make it with bash scripts/package"
    exit 77
  fi
done

root=$work/root
admin=$root/var/lib/dpkg
mkdir -p "$admin/info" "$admin/updates" "$admin/triggers"
dpkg_here=(dpkg --admindir="$admin" --instdir="$root" --log="$work/dpkg.log")
query=(dpkg-query --admindir="$admin")

# Every dependency, as installed on this machine: its stanza in the database and an empty file list.
stanza='Package: ${Package}\nStatus: ${Status}\nArchitecture: ${Architecture}\nMulti-Arch: ${Multi-Arch}\n'
stanza+='Version: ${Version}\nMaintainer: ${Maintainer}\nDescription: ${binary:Summary}\n\n'
dependencies=$(for deb in "$@"; do dpkg-deb -f "$deb" Depends; echo ,; done |
  tr ',' '\n' | sed 's/(.*//; s/|.*//; s/[[:space:]]//g' | grep -v -e '^$' -e '^nevira' | sort -u)
[ -n "$dependencies" ] || fail "the packages declare no dependencies"
for name in $dependencies; do
  dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q 'install ok installed' ||
    fail "dependency $name is not installed on this machine"
  dpkg-query -W -f="$stanza" "$name" | sed '/^Multi-Arch: $/d' >>"$admin/status"
  : >"$admin/info/$(dpkg-query -W -f='${binary:Package}' "$name").list"
done

"${dpkg_here[@]}" -i "$@" >"$work/out.txt" 2>&1 || { cat "$work/out.txt"; fail "dpkg -i"; }
for package in nevira nevira-tools; do
  [ "$("${query[@]}" -W -f='${Status}' "$package")" = "install ok installed" ] || fail "$package is not installed"
done
for file in usr/games/nevira usr/libexec/nevira/nevira usr/share/games/nevira/dat/story.c.txt \
  usr/share/applications/io.nevira.Nevira.desktop usr/share/metainfo/io.nevira.Nevira.metainfo.xml \
  usr/share/icons/hicolor/256x256/apps/io.nevira.Nevira.png usr/share/man/man6/nevira.6.gz \
  usr/share/doc/nevira/copyright usr/bin/nevira-save usr/share/man/man1/nevira-headless.1.gz; do
  [ -f "$root/$file" ] || fail "dpkg -i did not install /$file"
done

"${dpkg_here[@]}" --purge nevira-tools nevira >"$work/out.txt" 2>&1 || { cat "$work/out.txt"; fail "dpkg --purge"; }
for package in nevira nevira-tools; do
  case $("${query[@]}" -W -f='${Status}' "$package" 2>/dev/null) in
    *" installed" | *" config-files") fail "$package is still installed after the purge" ;;
  esac
done
left=$(cd "$root" && find . -path ./var -prune -o ! -type d -print)
[ -z "$left" ] || fail "the purge left files behind: $left"
echo "dpkg installed nevira and nevira-tools with their dependencies met, and purged them without a trace"
