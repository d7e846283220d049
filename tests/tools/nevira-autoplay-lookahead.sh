#!/usr/bin/env bash
# nevira-autoplay-lookahead.sh AUTOPLAY HEADLESS DAT: the autoplay looking ahead, in copies of the
# game, plays one game and records it; the recording must be the game it told (the line held, the
# same step), hold every checkpoint under the headless driver, and leave no scratch folder behind.
set -u
autoplay=$1 headless=$2 dat=$3
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
export TMPDIR=$work/tmp
mkdir -p "$TMPDIR" "$work/game" "$work/check" && ln -s "$dat" "$work/game/dat" && cp -r "$dat" "$work/check/dat" || exit 1
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cd "$work/game" || exit 1
"$autoplay" --seed 9 --lookahead 3 --horizon 15 --commit 5 --rounds 2 --points 3 --calls 2 --record "$work/game.replay" \
  > told.txt 2> err.txt
status=$?
cat told.txt err.txt
[ $status -eq 0 ] || fail "the autoplay exited $status"
grep -q ' line=held' told.txt || fail "the game played drifted from the line chosen"
grep -q ' choices=[1-9]' told.txt || fail "the game followed no choice of the lookahead"
[ -z "$(ls -A "$TMPDIR")" ] || fail "scratch folders were left: $(ls "$TMPDIR")"
[ ! -e save.dat ] || fail "a line tried wrote the player's save"
step=$(sed -n 's/.* step=\([-0-9]*\) .*/\1/p' told.txt)
last=$(grep '^check ' "$work/game.replay" | tail -1)
[ -n "$step" ] && [[ "$last" == *" step=$step "* ]] || fail "the replay ends at '$last', the game told step $step"

cd "$work/check" || exit 1
"$headless" --replay "$work/game.replay" > replayed.txt 2>&1 || { cat replayed.txt; fail "the replay did not hold"; }
grep -q ' checkpoints held' replayed.txt || fail "the replay held no checkpoint"
[ $failures -eq 0 ]
