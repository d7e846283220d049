#!/usr/bin/env bash
# Runs the browser test against a browser build: installs the pinned puppeteer-core into
# build/web-test/ (never globally), takes the title frames and the frames of a resumed save from
# the headless driver for the same seed, serves the build with a recorded game beside it on the
# loopback and drives it in Debian's headless Chromium.
# Usage: run.sh WEB_BUILD_DIR NEVIRA_HEADLESS GAME_DIR
set -u
here=$(cd "$(dirname "$0")" && pwd)
web=$(cd "$1" && pwd)
headless=$2
game=$3
seed=7
tools="$here/../../build/web-test"
work=${NEVIRA_WEB_TEST_KEEP:-$(mktemp -d)}
server_pid=""
trap '[ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null; [ -n "${NEVIRA_WEB_TEST_KEEP:-}" ] || rm -rf "$work"' EXIT

mkdir -p "$tools"
cp "$here/package.json" "$here/package-lock.json" "$tools/"
if ! cmp -s "$here/package-lock.json" "$tools/node_modules/.installed-lock" 2>/dev/null; then
  (cd "$tools" && npm ci --ignore-scripts --no-audit --no-fund >npm.log 2>&1) || { cat "$tools/npm.log"; exit 1; }
  cp "$here/package-lock.json" "$tools/node_modules/.installed-lock"
fi

# The frames the desktop's code draws for this seed while the title is up: the title redraws every
# 100 ms from the seeded generator, so these are its first 30 seconds, one frame between each two
# redraws (they come at 110, 210, ... ms).
# The headless driver draws with the very dat/ the page holds when scripts/web left it staged: a
# Clang build paints one of its pictures a shade differently from the GCC build the page's came from.
dat=$game/dat
[ -d "$web/../web-stage/dat" ] && dat=$web/../web-stage/dat
mkdir -p "$work/game" "$work/title"
cp -r "$dat" "$work/game/"
script=""
for t in $(seq 50 100 30050); do script+="at $t"$'\n'"shot $work/title/$(printf %05d "$t").bmp"$'\n'; done
(cd "$work/game" && printf '%s' "$script" | "$headless" --seed "$seed" >/dev/null) ||
  { echo "FAIL: the headless driver drew no title"; exit 1; }

# A desktop player's save (the one a recorded game resumed), and the frames the desktop's code
# draws once a click on the title has resumed it, from 2 to 8 seconds after the click.
python3 - "$here/../replays/resumes-the-save.replay" "$work/desktop-save.dat" <<'PY'
import sys
for line in open(sys.argv[1]):
    if line.startswith("# start save "):
        open(sys.argv[2], "wb").write(bytes.fromhex(line.split()[3]))
        break
else:
    sys.exit("no save in " + sys.argv[1])
PY
mkdir -p "$work/resumed-game" "$work/resumed"
cp -r "$dat" "$work/resumed-game/"
cp "$work/desktop-save.dat" "$work/resumed-game/save.dat"
script=$'at 1000\nmove 300 200\ndown\nup\n'
for t in $(seq 3050 100 9050); do script+="at $t"$'\n'"shot $work/resumed/$(printf %05d "$t").bmp"$'\n'; done
(cd "$work/resumed-game" && printf '%s' "$script" | "$headless" --seed "$seed" >/dev/null) ||
  { echo "FAIL: the headless driver did not resume the save"; exit 1; }

# The page as served, with a whole recorded game from the desktop beside it.
mkdir -p "$work/site" "$work/downloads"
for file in "$web"/*; do ln -s "$file" "$work/site/"; done
cp "$here/../replays/plain-seed-273.replay" "$work/site/desktop.replay"

port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server --bind 127.0.0.1 --directory "$work/site" "$port" >"$work/server.log" 2>&1 &
server_pid=$!
for _ in $(seq 50); do
  python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/')" 2>/dev/null && break
  sleep 0.1
done
node "$here/browser-test.js" "$tools/node_modules" "http://127.0.0.1:$port/index.html" "$seed" "$work"
