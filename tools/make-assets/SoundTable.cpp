/*
 * Lists every sound the game loads: for each, the path the game asks for, a short description of
 * how it sounds and in what moment it plays, and the recipe function that makes its samples. Main
 * walks this list in order, renders each recipe, wraps it as WAV at kSampleRate, and writes it
 * under the mapped path, so a sound is added by a new entry here and a recipe. The recipes come
 * from the board_sounds and story_sounds namespaces.
 */
#include "Sounds.h"
#include "platform/SjisLiteral.h"

using namespace board_sounds;
using namespace story_sounds;

const std::vector<SoundRecipe>& SoundTable() {
  // Built once, on the first call, and kept for the rest of the run; names with characters outside
  // ASCII carry the _sj suffix. The game paths use backslashes as the game writes them, and
  // NativePath in Main maps them for the host.
  static const std::vector<SoundRecipe> table = {
      {"dat\\1109円.wav"_sj, "two struck coin chimes, the second higher (money made active)", Coin},
      {"dat\\bub.wav", "two low saw-and-square buzzes, saturated (refused)", Buzz},
      {"dat\\タ2.wav"_sj, "two short square blips stepping down (no room, cannot use)", NoNo},
      {"dat\\cap_other03-2.wav", "three soft falling sine chimes with an echo (the inn: good night)", Lullaby},
      {"dat\\cap_tiron02-2.wav", "rising triangle arpeggio with a sparkle (a new insight)", Insight},
      {"dat\\cap_tiron03-2.wav", "quick brassy rise to a held major chord with vibrato (a battle won)", Victory},
      {"dat\\cap_tu1.wav", "two detuned falling sines with tremolo and a dark whoosh (magic halves HP)", HexHalving},
      {"dat\\cap_von01-2.wav", "low struck gong with a rising shimmer (a new stage)", NewStage},
      {"dat\\cap_von06-2.wav", "noise crash with scattered glassy shards and a thud (cards destroyed)", Shatter},
      {"dat\\damage1-2.wav", "rising buzzing saw with crackles through a sweeping band (voz turns to plasma)",
       PlasmaCharge},
      {"dat\\dh.wav", "paper slap then a hollow wavering tone (a charm laid on)", CharmSlap},
      {"dat\\dh2.wav", "falling saw zap with crackle (an electric bolt)", Zap},
      {"dat\\dun.wav", "falling low sine thump with a soft click (a blow lands)", Thud},
      {"dat\\duty.wav", "fizzing high noise with popping bubbles (acid)", Fizz},
      {"dat\\hyuunPer2.wav", "whistle swooping up and settling, with air (a leap)", Leap},
      {"dat\\kin.wav", "short bright inharmonic clink (a blow that does nothing)", Clink},
      {"dat\\open.wav", "wobbling stick-slip creak, then a wooden knock (a door opens)", Door},
      {"dat\\popon.wav", "two bubbly pops, the second higher (a card taken)", Popon},
      {"dat\\suka.wav", "quick rising band of air (a miss)", Whiff},
      {"dat\\thatha.wav", "two light footfalls (a step forward)", Steps},
      {"dat\\turn.wav", "falling whistle into a thud (a fall into a pit)", PitFall},
      {"dat\\water.wav", "three rising water bloops (a card appears)", Bloop},
      {"dat\\weak.wav", "two soft falling chimes, slightly detuned (saved at a cost)", SaveChime},
      {"dat\\zusin.wav", "deep falling boom with rumble and a crack (a bomb)", Boom},
      {"dat\\カウカウカウ.wav"_sj, "three crunchy chomps (voz eats a card)", Munch},
      {"dat\\カウカウカウペッ.wav"_sj, "three chomps and a spitting pop (voz spits out an upgraded card)", MunchSpit},
      {"dat\\ガソ.wav"_sj, "rough falling scrape over a hit (the enemy strikes)", Scrape},
      {"dat\\ヘンテコの魔法.wav"_sj, "two warbling voices swooping against each other (odd magic)", Wobble},
      {"dat\\残念.wav"_sj, "four falling minor notes, the last long with vibrato (death)", SadPhrase},
      {"dat\\風.wav"_sj, "noise through a slowly drifting band, swelling and fading (wind)", Wind},
      {"dat\\鐘.wav"_sj, "struck bell partials, softened and echoed (a distant bell)", DistantBell},
      {"dat\\水滴.wav"_sj, "fast rising sine chirp with a cave echo (a water drop)", WaterDrop},
      {"dat\\足音.wav"_sj, "four footfalls on gravel (footsteps)", Footsteps},
      {"dat\\虹.wav"_sj, "scattered high pentatonic sparkles over a soft chord (a rainbow)", Shimmer},
  };
  // The same 34 entries, in the same order, are returned by reference on every call, so callers
  // may hold the reference for as long as the program runs.
  return table;
}
