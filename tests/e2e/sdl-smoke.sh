#!/usr/bin/env bash
# The real game in a real window: starts it on a virtual X display, clicks through the title,
# looks at the screen, and closes it as a desktop would. Usage: sdl-smoke.sh GAME_FOLDER [SHOTS_FOLDER]
set -u
here=$(cd "$(dirname "$0")" && pwd)
game=$1
shots=${2:-}
work=$(mktemp -d)
trap 'kill "$game_pid" "$xvfb_pid" 2>/dev/null; rm -rf "$work"' EXIT
cp -r "$game/dat" "$game/nevira" "$work/"
cd "$work"

source "$here/../../scripts/lib/xvfb.sh"
start_xvfb 1024x768x24 || { echo "FAIL: no virtual display came up"; exit 1; }
export SDL_AUDIODRIVER=dummy
# The display and desktop-bus libraries that SDL loads keep memory until exit; our own code's
# leaks are the unit tests' concern.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
./nevira 2>err.txt &
game_pid=$!
fail() { echo "FAIL: $*"; cat err.txt; exit 1; }
wait_for_game_window "$game_pid" || fail "no window called Nevira. appeared"
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" -eq 600 ] && [ "$HEIGHT" -eq 450 ] || fail "window is ${WIDTH}x${HEIGHT}, not 600x450"

sleep 0.5
[ -n "$shots" ] && import -window root "$shots/title.png"
# A click on the title starts a new game; a click on an empty place goes forward.
xdotool mousemove --window "$window" 300 200 click 1
sleep 0.5
xdotool mousemove --window "$window" 300 230 click 1
sleep 1
[ -n "$shots" ] && import -window root "$shots/board.png"
kill -0 "$game_pid" 2>/dev/null || fail "the game stopped by itself"

# Closing: the window system's request to quit ends the clock loop and the program, saving nothing.
close_game "$game_pid" || fail "$close_failure"
[ -e save.dat ] && fail "closing the window wrote a save"

# The session was recorded, and its replay plays back on the headless clock to the same state.
replays=(replays/*.txt)
[ ${#replays[@]} -eq 1 ] && [ -s "${replays[0]}" ] || fail "the session left no replay"
if [ -n "${NEVIRA_HEADLESS:-}" ]; then
  "$NEVIRA_HEADLESS" --replay "${replays[0]}" 2>replay-err.txt || { cat replay-err.txt; fail "the session's replay did not play back"; }
fi
# The same replay shown in the window, sixteen times as fast, holds its checkpoints too.
./nevira --replay "${replays[0]}" --speed 16 >replay-out.txt 2>replay-err.txt || { cat replay-err.txt; fail "the window did not show the replay"; }
grep -q '^nevira: the replay held all [1-9][0-9]* checkpoints$' replay-out.txt || fail "the window's replay did not say it held: $(cat replay-out.txt)"
echo "the game opened its window, took two clicks, closed cleanly and its replay played back headless and in the window"
