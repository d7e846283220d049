#!/usr/bin/env bash
# nevira-autoplay-lookahead.sh AUTOPLAY HEADLESS DAT: the autoplay looking ahead, in copies of the
# game, plays a game and records it, once on the board alone and once lingering at the stories too;
# each recording must be the game it told (the line held, the same step), hold every checkpoint
# under the headless driver, and leave no scratch folder behind; the line kept and played again
# must record the same game, byte for byte, deaths and games resumed from the save included.
set -u
autoplay=$1 headless=$2 dat=$3
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
export TMPDIR=$work/tmp
mkdir -p "$TMPDIR" "$work/game" "$work/check" && ln -s "$dat" "$work/game/dat" && cp -r "$dat" "$work/check/dat" || exit 1
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# play NAME OPTIONS...: one game looked ahead, recorded as NAME.replay and replayed under the driver.
play() {
  local name=$1
  shift
  local replay=$work/$name.replay
  cd "$work/game" || exit 1
  "$autoplay" --seed 9 --lookahead 3 --horizon 15 --commit 5 --rounds 2 --points 3 --calls 2 --record "$replay" \
    --progress --save-line "$work/$name.line" "$@" > told.txt 2> err.txt
  local status=$?
  cat told.txt
  [ $status -eq 0 ] || { cat err.txt; fail "$name: the autoplay exited $status"; }
  grep -q ' line=held' told.txt || fail "$name: the game played drifted from the line chosen"
  grep -q ' choices=[1-9]' told.txt || fail "$name: the game followed no choice of the lookahead"
  [ -z "$(ls -A "$TMPDIR")" ] || fail "$name: scratch folders were left: $(ls "$TMPDIR")"
  # The game told may save where it is played; the lines tried never do.
  if grep -q ' saves=0 ' told.txt; then [ ! -e save.dat ] || fail "$name: a line tried wrote the player's save"; fi
  rm -f save.dat
  local step last
  step=$(sed -n 's/.* step=\([-0-9]*\) .*/\1/p' told.txt)
  last=$(grep '^check ' "$replay" | tail -1)
  [ -n "$step" ] && [[ "$last" == *" step=$step "* ]] || fail "$name: the replay ends at '$last', the game told step $step"

  "$autoplay" --line "$work/$name.line" --record "$work/$name.again.replay" "$@" > again.txt 2>&1 ||
    { cat again.txt; fail "$name: the line kept did not play"; }
  rm -f save.dat
  cmp -s "$replay" "$work/$name.again.replay" || fail "$name: the line kept played another game"
  "$autoplay" --line "$work/$name.line" --seed 1 > /dev/null 2>&1
  [ $? -eq 2 ] || fail "$name: a line played with another seed was not refused"
  "$autoplay" --line "$work/$name.line" --strategy plain > /dev/null 2>&1
  [ $? -eq 2 ] || fail "$name: a line played with another strategy was not refused"

  cd "$work/check" || exit 1
  "$headless" --replay "$replay" > replayed.txt 2>&1 || { cat replayed.txt; fail "$name: the replay did not hold"; }
  grep -q ' checkpoints held' replayed.txt || fail "$name: the replay held no checkpoint"
}

play steps
# Lingering at the title and the stories, two copies at once: a linger chosen must be played again
# alike, or the road after it comes otherwise and the line drifts.
play lingers --lingers 3 --copies 2
grep -q 'story at step .* linger [1-9]' "$work/game/err.txt" || fail "lingers: no story was lingered over"
# Going on from the save after each death: the line kept must die and resume alike.
play retries --retries 2
grep -q ' deaths=3 ' "$work/game/told.txt" || fail "retries: the game did not die and go on from its save twice"
# Ending the session once the wanted cards are taken: the line kept ends there too.
play wanted --want 攻 --quit-when-wanted
grep -q ' ending=wanted-used ' "$work/game/told.txt" || fail "wanted: the session did not end once the card was taken"
printf 'nevira-line 1 seed=9 commit=5 lingers=1 strategy=stones want=-\n12 7 0x1p-3\n' > "$work/damaged.line"
(cd "$work/game" && "$autoplay" --line "$work/damaged.line" > damaged.txt 2>&1)
[ $? -eq 1 ] && grep -q 'damaged choice on line 2' "$work/game/damaged.txt" || fail "a damaged line was not told"
[ $failures -eq 0 ]
