#!/usr/bin/env bash
# The installed game as a player starts it: installs or unpacks it into a temporary root, starts
# the launcher there on a virtual X display with a temporary HOME, clicks past the title into a
# saved game, double-clicks the record card in the hand to save, and finds the new save and the
# report in the player's data folder. Then closes the window as a desktop would.
#
# Usage: install-and-play.sh MODE WRITE_SAVE NEVIRA_SAVE SOURCE...
#   prefix  BUILD_TREE          cmake --install BUILD_TREE --prefix ROOT; XDG_DATA_HOME absolute
#   destdir BUILD_TREE PREFIX   DESTDIR=ROOT cmake --install BUILD_TREE; XDG_DATA_HOME relative,
#                               so ignored for HOME/.local/share
#   deb     GAME_DEB TOOLS_DEB  dpkg-deb -x both into ROOT; XDG_DATA_HOME unset; the save is
#                               checked with the packaged nevira-save
# Exits 77 (skipped) when a .deb is missing, unless NEVIRA_REQUIRE_PACKAGES=1 (scripts/test).
set -u
here=$(cd "$(dirname "$0")" && pwd)
mode=$1 write_save=$2 nevira_save=$3
shift 3
work=$(mktemp -d)
game_pid="" xvfb_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  [ -f "$work/err.txt" ] && cat "$work/err.txt"
  exit 1
}

root=$work/root
home=$work/home
mkdir -p "$root" "$home"
data_home_setting=()
case $mode in
  prefix)
    cmake --install "$1" --prefix "$root" >"$work/install.txt" || { cat "$work/install.txt"; fail "install"; }
    launcher=$root/games/nevira
    installed_dat=$root/share/games/nevira/dat
    data_home_setting=(XDG_DATA_HOME="$work/data")
    player=$work/data/nevira
    ;;
  destdir)
    DESTDIR=$root cmake --install "$1" >"$work/install.txt" || { cat "$work/install.txt"; fail "install"; }
    launcher=$root$2/games/nevira
    installed_dat=$root$2/share/games/nevira/dat
    data_home_setting=(XDG_DATA_HOME="relative/data")
    player=$home/.local/share/nevira
    ;;
  deb)
    for deb in "$@"; do
      if [ ! -f "$deb" ]; then
        [ "${NEVIRA_REQUIRE_PACKAGES:-0}" = 1 ] && fail "$deb is missing"
        echo "SKIP: $deb is missing: make it with bash scripts/package"
        exit 77
      fi
      dpkg-deb -x "$deb" "$root" || fail "cannot unpack $deb"
    done
    launcher=$root/usr/games/nevira
    installed_dat=$root/usr/share/games/nevira/dat
    nevira_save=$root/usr/bin/nevira-save
    player=$home/.local/share/nevira
    ;;
  *) fail "unknown mode $mode" ;;
esac
[ -x "$launcher" ] || fail "no launcher at $launcher"

# A saved game whose first hand card is a record, dated long ago so that a new save shows.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
mkdir -p "$player"
(cd "$player" && "$write_save") || fail "cannot write the starting save"
touch -d '2001-01-01 00:00' "$player/save.dat"
report=$player/$(printf '\343\203\254\343\203\235\343\203\274\343\203\210.txt')  # レポート.txt
[ -e "$report" ] && fail "a report before any save"

source "$here/../../scripts/lib/xvfb.sh"
start_xvfb 1024x768x24 || fail "no virtual display came up"
env -u XDG_DATA_HOME HOME="$home" "${data_home_setting[@]}" SDL_AUDIODRIVER=dummy "$launcher" 2>"$work/err.txt" &
game_pid=$!
wait_for_game_window "$game_pid" || fail "no window called Nevira. appeared"
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" -eq 600 ] && [ "$HEIGHT" -eq 450 ] || fail "window is ${WIDTH}x${HEIGHT}, not 600x450"

[ "$(readlink -f "$player/dat")" = "$(readlink -f "$installed_dat")" ] ||
  fail "the player's dat is $(readlink -f "$player/dat"), not the installed $installed_dat"

# The title click resumes the saved game; once the cards have glided home, a double click on the
# first hand card uses the record, which saves.
sleep 0.5
xdotool mousemove --window "$window" 300 200 click 1
sleep 3  # the cards glide home; a busy machine draws fewer frames a second
xdotool mousemove --window "$window" 37 390 click --repeat 2 --delay 120 1
for _ in $(seq 150); do
  [ -e "$report" ] && break
  sleep 0.1
done
[ -e "$report" ] || fail "no report in $player after the record card: the game did not save"
[ -n "$(find "$player/save.dat" -newermt '2001-01-02')" ] || fail "save.dat in $player was not written again"
"$nevira_save" check "$player/save.dat" || fail "the game would not load the save it wrote"
kill -0 "$game_pid" 2>/dev/null || fail "the game stopped by itself"

close_game "$game_pid" || fail "$close_failure"
game_pid=""
echo "$mode: the launched game showed its window, saved into $player and closed cleanly"
