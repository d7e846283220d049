#!/usr/bin/env bash
# A game recorded by one build plays to the same checkpoints on another (GCC's and Clang's, with
# their own standard libraries): each records a walk with a door and the story, the other replays it.
# Usage: cross-replay.sh HEADLESS_A HEADLESS_B GAME_FOLDER
set -u
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$3/dat" "$work/"
cd "$work"
{
  echo "wait 300"; echo "move 300 230"; echo "down"; echo "up"; echo "wait 1500"
  for i in $(seq 60); do echo "move $((240 + i)) 230"; echo "down"; echo "up"; echo "wait $((55 + i % 9))"; done
  echo "move 37 225"; echo "down"; echo "up"; echo "wait 400"; echo "move 300 380"; echo "down"; echo "up"; echo "wait 300"
} >walk.txt
status=0
for pair in "$1 $2" "$2 $1"; do
  set -- $pair
  "$1" --seed 2026 --record walk.replay walk.txt >/dev/null 2>record-err.txt || { cat record-err.txt; exit 1; }
  if ! "$2" --replay walk.replay 2>replay-err.txt; then
    echo "FAIL: recorded by $1, replayed by $2:"; cat replay-err.txt; status=1
  fi
done
[ $status -eq 0 ] && echo "each build replayed the other's game to every checkpoint"
exit $status
