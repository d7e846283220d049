# Sourced by the scripts that run the real game on a virtual X display.

# Starts Xvfb with one screen of the given size ("1024x768x24") on a display number it finds free
# itself, so that two runs never share one, and returns once a client can really connect: Xvfb
# names its display before it takes connections. A server that dies on the way (two servers raced
# for one number) is started once more. Sets and exports DISPLAY, and sets xvfb_pid. Fails when no
# display took connections within five seconds, twice.
#
# -noreset: by default the server resets itself whenever its last client leaves, and refuses
# connections while it does. The readiness check below is such a client; a game that connected
# during the reset on a busy machine found no X display and started on none.
start_xvfb() {
  local attempt
  for attempt in 1 2; do
    try_xvfb "$1" && return 0
    stop_xvfb
  done
  return 1
}

stop_xvfb() {
  [ -n "${xvfb_pid:-}" ] || return 0
  kill "$xvfb_pid" 2>/dev/null
  wait "$xvfb_pid" 2>/dev/null
  xvfb_pid=""
}

try_xvfb() {
  local number_file
  number_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp -noreset 3>"$number_file" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$number_file" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.05
  done
  DISPLAY=:$(tr -d '\n' <"$number_file")
  export DISPLAY
  rm -f "$number_file"
  [ "$DISPLAY" != ":" ] || return 1
  for _ in $(seq 100); do
    xdpyinfo >/dev/null 2>&1 && return 0
    kill -0 "$xvfb_pid" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}

# Waits until the game started as process $1 shows its window "Nevira." and sets window to its
# id. A sanitizer build on a busy machine may take many seconds. Fails when the game ends first
# or no window came within 30 seconds.
wait_for_game_window() {
  window=""
  for _ in $(seq 300); do
    window=$(xdotool search --name '^Nevira\.$' 2>/dev/null | head -n 1)
    [ -n "$window" ] && return 0
    kill -0 "$1" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# Starts openbox and waits until it manages windows: a window mapped before that is never
# managed, so full screen would silently stay a window. Openbox has been seen to end at once on a
# busy machine, so it is started up to three times; what it said goes to the file $1. Sets wm_pid.
# Fails after three starts or 30 seconds.
start_window_manager() {
  local attempt
  for attempt in 1 2 3; do
    echo "openbox, start $attempt:" >>"$1"
    openbox >>"$1" 2>&1 &
    wm_pid=$!
    for _ in $(seq 300); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
      kill -0 "$wm_pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -0 "$wm_pid" 2>/dev/null && return 1  # running, but never said it manages windows
    wait "$wm_pid" 2>/dev/null
    echo "openbox ended with status $?" >>"$1"
  done
  return 1
}

# Asks the game started as process $1 to end, as a desktop does when its window is closed, and
# waits for it. Fails, saying why in close_failure, when it does not end within five seconds or
# ends with an error.
close_game() {
  close_failure=""
  kill -TERM "$1"
  for _ in $(seq 50); do kill -0 "$1" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$1" 2>/dev/null; then
    close_failure="the game did not end when asked"
    return 1
  fi
  local status=0
  wait "$1" || status=$?
  [ $status -eq 0 ] || close_failure="the game ended with status $status"
  [ $status -eq 0 ]
}
