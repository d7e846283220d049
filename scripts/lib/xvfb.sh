# Sourced by the scripts that run the real game on a virtual X display.

# Starts Xvfb with one screen of the given size ("1024x768x24") on a display number it finds free
# itself, so that two runs never share one; returns once it takes connections. Sets and exports
# DISPLAY, and sets xvfb_pid. Fails when no display came up within five seconds.
start_xvfb() {
  local number_file
  number_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$number_file" ] && break
    sleep 0.05
  done
  DISPLAY=:$(tr -d '\n' <"$number_file")
  export DISPLAY
  rm -f "$number_file"
  [ "$DISPLAY" != ":" ]
}
