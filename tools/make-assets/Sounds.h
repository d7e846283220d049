// The game's sounds: one table row per file, with the recipe that makes it.
#pragma once

#include <vector>

#include "Synth.h"

struct SoundRecipe {
  const char* gameName;  // as the game names it, Shift-JIS with a backslash: "dat\dun.wav"
  const char* recipe;    // what it is made of, for the reader of the table
  Signal (*make)();
};

// Every sound the board's events and the story play.
const std::vector<SoundRecipe>& SoundTable();

// The recipes, grouped by where the game uses them.
namespace board_sounds {
Signal Coin();
Signal Buzz();
Signal NoNo();
Signal Lullaby();
Signal Insight();
Signal Victory();
Signal HexHalving();
Signal NewStage();
Signal Shatter();
Signal PlasmaCharge();
Signal CharmSlap();
Signal Zap();
Signal Thud();
Signal Fizz();
Signal Leap();
Signal Clink();
Signal Door();
Signal Popon();
Signal Whiff();
Signal Steps();
Signal PitFall();
Signal Bloop();
Signal SaveChime();
Signal Boom();
Signal Munch();
Signal MunchSpit();
Signal Scrape();
Signal Wobble();
Signal SadPhrase();
}  // namespace board_sounds

namespace story_sounds {
Signal Wind();
Signal DistantBell();
Signal WaterDrop();
Signal Footsteps();
Signal Shimmer();
}  // namespace story_sounds
