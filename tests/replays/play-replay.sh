#!/bin/bash
# play-replay.sh HEADLESS DAT REPLAY USES: plays one recorded game with the headless driver in a
# scratch copy of the game folder's dat/, every checkpoint checked, and keeps what the game came to
# and what its player did with each card in USES for the coverage test.
set -u
headless=$1 dat=$2 replay=$3 uses=$4
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
rm -f "$uses"
mkdir -p "$(dirname "$uses")" && cp -r "$dat" "$work/dat" || exit 1
cd "$work" || exit 1
"$headless" --replay "$replay" --uses > uses.txt 2> told.txt
status=$?
cat told.txt >&2
if [ $status -ne 0 ]; then exit $status; fi
# A replay that held no checkpoint has proved nothing.
grep -q ' checkpoints held' told.txt || { echo "no checkpoint in $replay" >&2; exit 1; }
mv uses.txt "$uses"
