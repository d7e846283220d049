#!/usr/bin/env bash
# Full screen on a 1920 x 1080 virtual desktop with a window manager: the board fills the screen at
# scale 2, centred, black around it; the mouse maps to the board's own pixels; F11 brings the window
# back. Usage: fullscreen.sh GAME_FOLDER
set -u
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'kill "${game_pid:-}" "${wm_pid:-}" 2>/dev/null; stop_xvfb; rm -rf "$work"' EXIT
cp -r "$1/dat" "$1/nevira" "$work/"
cd "$work"

source "$here/../../scripts/lib/xvfb.sh"
start_xvfb 1920x1080x24 || { echo "FAIL: no virtual display came up"; exit 1; }
start_window_manager wm.txt || { echo "FAIL: the window manager did not come up"; cat wm.txt; exit 1; }
export SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME="$work/config"
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
fail() { echo "FAIL: $*"; cat err.txt; exit 1; }
./nevira --fullscreen 2>err.txt &
game_pid=$!
wait_for_game_window "$game_pid" || fail "no window called Nevira. appeared"

geometry() { eval "$(xdotool getwindowgeometry --shell "$window")"; echo "${X},${Y} ${WIDTH}x${HEIGHT}"; }
# The window manager answers the request in its own time, later still on a busy machine.
for _ in $(seq 200); do [ "$(geometry)" = "0,0 1920x1080" ] && break; sleep 0.1; done
[ "$(geometry)" = "0,0 1920x1080" ] || fail "full screen is $(geometry), not the whole 1920 x 1080 screen"

# The screen's middle is the board's middle; a click there leaves the title for the board.
xdotool mousemove 960 540 click 1
sleep 1
import -window root screen.png
pixel() { convert screen.png -format "%[pixel:p{$1,$2}]" info:; }
for corner in "0 0" "1919 1079" "359 540" "1560 540" "960 89" "960 990"; do
  [ "$(pixel $corner)" = "srgb(0,0,0)" ] || fail "the screen at $corner is $(pixel $corner), not black around the board"
done
[ "$(pixel 960 540)" != "srgb(0,0,0)" ] || fail "the board is not in the middle of the screen"

xdotool key F11
for _ in $(seq 200); do [ "$(geometry | cut -d' ' -f2)" = "1200x900" ] && break; sleep 0.1; done
[ "$(geometry | cut -d' ' -f2)" = "1200x900" ] || fail "F11 left a window of $(geometry), not 1200 x 900"
# The setting is written just after the request; the window manager may answer first.
for _ in $(seq 200); do grep -qs '^fullscreen=false$' config/nevira/settings.ini && break; sleep 0.1; done
grep -qs '^fullscreen=false$' config/nevira/settings.ini || fail "leaving full screen was not kept in the settings"

kill -TERM "$game_pid"
wait "$game_pid"
# The session's replay holds the mouse as the board saw it: the screen's middle is (300, 225).
grep -q '^move 300 225$' replays/*.txt || fail "the mouse at the screen's middle did not reach the board's middle"
echo "full screen filled the screen with the board centred, mapped the mouse, and F11 went back"
