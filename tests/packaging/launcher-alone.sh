#!/usr/bin/env bash
# The launcher away from the game it starts: it names what is missing, ends with status 1 and
# leaves the player's folder alone. Usage: launcher-alone.sh LAUNCHER
set -u
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/games" "$work/home"
cp "$1" "$work/games/nevira"
chmod +x "$work/games/nevira"
out=$(env -u XDG_DATA_HOME HOME="$work/home" "$work/games/nevira" 2>&1)
status=$?
echo "$out"
[ $status -eq 1 ] || { echo "FAIL: status $status, not 1"; exit 1; }
if [[ $out != *"not installed beside this launcher"* ]]; then
  echo "FAIL: the launcher did not say what is missing"
  exit 1
fi
if [ -e "$work/home/.local" ]; then
  echo "FAIL: the launcher made a player's folder for a game it cannot start"
  exit 1
fi
echo "the launcher alone said what is missing and changed nothing"
