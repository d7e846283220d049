// The sounds the story calls for between its lines: wind, a bell, a drop, footsteps, a rainbow.
#include <algorithm>
#include <cmath>

#include "Noise.h"
#include "SoundParts.h"
#include "Sounds.h"

namespace story_sounds {

namespace {

// Ambient sounds sit a little lower than the board's events.
constexpr double kPeakDb = -4.0;

Signal Finished(Signal s) {
  Finish(s, kPeakDb);
  return s;
}

}  // namespace

Signal Wind() {
  Rng rng(301);
  ValueNoise drift(302);
  Signal s = Noise(1.5, rng);
  auto centre = [&](double t) { return 300.0 + 700.0 * drift.At1(t * 2.2); };
  Signal high = s;
  BandPass(s, centre, 0.9);
  BandPass(
      high, [&](double t) { return 2.6 * centre(t); }, 4.0);
  MixAt(s, high, 0.0, 0.35);
  LowPass(s, 1800.0);  // wind has no hiss on top
  Shape(s, [&](double t) {
    double gust = 0.55 + 0.45 * drift.At1(10.0 + t * 3.0);
    return gust * std::min(1.0, t / 0.4) * std::min(1.0, (1.5 - t) / 0.5);
  });
  return Finished(s);
}

Signal DistantBell() {
  // bell modes: hum, prime, minor third, fifth, nominal and the upper partials
  Signal s = Struck(1.5, 196.0,
                    {{0.5, 0.6, 1.2},
                     {1.0, 1.0, 0.9},
                     {1.183, 0.5, 0.7},
                     {1.506, 0.35, 0.6},
                     {2.0, 0.5, 0.5},
                     {2.514, 0.25, 0.35},
                     {2.662, 0.2, 0.3},
                     {3.011, 0.15, 0.25}});
  Percussive(s, 0.008, 10.0);
  LowPass(s, 2200.0);  // far away: the high partials are lost on the way
  Echo(s, 0.23, 0.3);
  return Finished(s);
}

Signal WaterDrop() {
  Signal s = ToneFollowing(
      0.12, [](double t) { return 1200.0 + 1400.0 * std::min(1.0, t / 0.025); }, Wave::Sine);
  Percussive(s, 0.001, 0.03);
  MixAt(s, Bubble(2600.0, 3100.0, 0.04), 0.03, 0.25);
  SetLength(s, 0.7);
  Echo(s, 0.11, 0.35);
  return Finished(s);
}

Signal Footsteps() {
  Signal s;
  Rng rng(321);
  for (int i = 0; i < 4; ++i) {
    double at = 0.33 * i + 0.01 * rng.Signed();
    Signal heel = Thump(95.0 + 10.0 * rng.Unit(), 65.0, 0.12, 0.03);
    Signal grit = Noise(0.08, rng);
    Signal grains = Crackle(rng, 0.08, 1200.0);
    for (std::size_t k = 0; k < grit.size(); ++k) grit[k] = 0.3f * grit[k] + 1.5f * grains[k];
    BandPass(
        grit, [](double) { return 2500.0; }, 0.9);
    Percussive(grit, 0.004, 0.03);
    MixAt(heel, grit, 0.012, 0.9);
    MixAt(s, heel, at + 0.01, i % 2 == 0 ? 1.0 : 0.85);
  }
  SetLength(s, 1.3);
  return Finished(s);
}

Signal Shimmer() {
  Rng rng(331);
  const double pentatonic[] = {15, 17, 19, 22, 24, 27, 29, 31};  // C6 D6 E6 G6 A6 C7 D7 E7
  Signal s;
  for (int i = 0; i < 22; ++i) {
    double hz = Semitone(pentatonic[rng.Next() % 8]);
    Signal sparkle = Struck(0.4, hz, {{1.0, 1.0, 0.22}, {2.0, 0.2, 0.1}});
    Percussive(sparkle, 0.004, 10.0);
    MixAt(s, sparkle, 0.05 + 1.0 * i / 22.0 + 0.03 * rng.Signed(), 0.25);
  }
  for (double step : {3.0, 7.0, 10.0}) {  // a soft C major chord beneath
    Signal pad = Tone(1.5, Semitone(step), Semitone(step), Wave::Sine);
    Shape(pad, [](double t) { return std::sin(M_PI * t / 1.5); });
    MixAt(s, pad, 0.0, 0.12);
  }
  SetLength(s, 1.5);
  Shape(s, [](double t) { return std::min(1.0, t / 0.2) * std::min(1.0, (1.5 - t) / 0.3); });
  return Finished(s);
}

}  // namespace story_sounds
