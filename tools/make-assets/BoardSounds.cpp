// The sounds of the board's events: buying, refusing, fighting, traps, voz.
#include <algorithm>
#include <cmath>

#include "SoundParts.h"
#include "Sounds.h"

namespace board_sounds {

namespace {

// The peak that Finished gives every sound unless a caller passes its own.
constexpr double kPeakDb = -3.0;
// Refusals are steady buzzes, loud for their peak, and the player hears them often: set them lower.
constexpr double kRefusalPeakDb = -5.0;

Signal Finished(Signal s, double peakDb = kPeakDb) {
  Finish(s, peakDb);
  return s;
}

// A coin struck on a hard surface: bright, slightly inharmonic, with a tick at the strike.
Signal CoinStrike(double hz, std::uint64_t seed) {
  // The partial ratios 2.76, 5.40 and 8.93 are not whole numbers, which gives the inharmonic ring.
  Signal s = Struck(0.45, hz, {{1.0, 1.0, 0.22}, {2.76, 0.45, 0.09}, {5.40, 0.22, 0.05}, {8.93, 0.1, 0.025}});
  Percussive(s, 0.0015, 10.0);
  Rng rng(seed);
  // A 20 ms noise burst laid at the very start of the strike supplies the tick.
  MixAt(s, Burst(rng, 0.02, 6000.0, 1.5, 0.003), 0.0, 0.6);
  return s;
}

// One bite: crunchy grains of noise over a low jaw thump.
Signal Chomp(Rng& rng, double pitch) {
  Signal crunch = Noise(0.13, rng);
  Signal grains = Crackle(rng, 0.13, 900.0);
  // Indexes grains with crunch's indices, so both must cover the same 0.13 s and have the same
  // length.
  for (std::size_t i = 0; i < crunch.size(); ++i) crunch[i] = 0.5f * crunch[i] + 2.0f * grains[i];
  // The band's centre falls as t grows: for pitch 1100 it starts at 1100 Hz and reaches 1100 ×
  // 0.805 ≈ 886 Hz at 0.13 s.
  BandPass(
      crunch, [=](double t) { return pitch * (1.0 - 1.5 * t); }, 1.8);
  Percussive(crunch, 0.006, 0.045);
  MixAt(crunch, Thump(95.0, 60.0, 0.1, 0.03), 0.0, 0.6);
  return crunch;
}

}  // namespace

Signal Coin() {
  Signal s;
  // Two strikes start 75 ms apart and use seeds 11 and 12, so their ticks differ.
  MixAt(s, CoinStrike(Semitone(22), 11), 0.0, 0.8);    // G6
  MixAt(s, CoinStrike(Semitone(27), 12), 0.075, 1.0);  // C7
  SetLength(s, 0.6);
  return Finished(s);
}

Signal Buzz() {
  Signal s;
  // Two buzzes, each 0.13 s long, start at 0 and 0.16 s, which leaves a 30 ms gap between them.
  for (double at : {0.0, 0.16}) {
    Signal b = Tone(0.13, 98.0, 92.0, Wave::Saw);
    MixAt(b, Tone(0.13, 196.0, 184.0, Wave::Square), 0.0, 0.3);
    // The first low pass softens the saw before saturation; the second, at 1400 Hz, tames the
    // harmonics that saturation adds.
    LowPass(b, 700.0);
    Saturate(b, 2.5);
    LowPass(b, 1400.0);
    // Rises over 6 ms and falls over the last 30 ms; at t = 0.115 the fall gives (0.13 − 0.115) /
    // 0.03 = 0.5.
    Shape(b, [](double t) { return std::min(1.0, t / 0.006) * std::min(1.0, (0.13 - t) / 0.03); });
    MixAt(s, b, at, 1.0);
  }
  // 0.34 s leaves 50 ms after the second buzz ends at 0.29 s.
  SetLength(s, 0.34);
  return Finished(s, kRefusalPeakDb);
}

Signal NoNo() {
  Signal s;
  double at = 0.0;
  // Two notes, the second a fourth lower; each one's pitch sags 3% over its length.
  for (double hz : {Semitone(0), Semitone(-5)}) {
    Signal b = Tone(0.085, hz, hz * 0.97, Wave::Square);
    LowPass(b, 1500.0);
    // Runs the same filter a second time so the cut above 1500 Hz is steeper than a single pass
    // gives.
    LowPass(b, 1500.0);
    Shape(b, [](double t) { return std::min(1.0, t / 0.004) * std::min(1.0, (0.085 - t) / 0.02); });
    MixAt(s, b, at, 1.0);
    at += 0.11;
  }
  SetLength(s, 0.26);
  return Finished(s, kRefusalPeakDb);
}

Signal Lullaby() {
  Signal s;
  double at = 0.0;
  // Notes start 0.28 s apart, and each carries an octave above it mixed in at 0.18.
  for (double step : {7.0, 3.0, -2.0}) {  // E5, C5, G4
    Signal n = Note(Semitone(step), 0.9, Wave::Sine, 0.02, 0.35);
    MixAt(n, Note(Semitone(step + 12), 0.9, Wave::Sine, 0.02, 0.18), 0.0, 0.18);
    MixAt(s, n, at, 1.0);
    at += 0.28;
  }
  Echo(s, 0.19, 0.25);
  SetLength(s, 1.4);
  // Stays at full level for a second, then falls linearly to zero at 1.4 s; at 1.2 s the level is
  // 0.5.
  Shape(s, [](double t) { return t < 1.0 ? 1.0 : 1.0 - (t - 1.0) / 0.4; });
  return Finished(s);
}

Signal Insight() {
  Signal s;
  double at = 0.0;
  for (double step : {3.0, 7.0, 10.0, 15.0}) {  // C5 E5 G5 C6
    // Notes start 85 ms apart, and each has a quiet struck tone two octaves above it.
    MixAt(s, Note(Semitone(step), 0.55, Wave::Triangle, 0.004, 0.16), at, 0.7);
    MixAt(s, Struck(0.3, Semitone(step + 24), {{1.0, 1.0, 0.06}, {2.4, 0.3, 0.03}}), at, 0.12);
    at += 0.085;
  }
  SetLength(s, 0.9);
  return Finished(s);
}

Signal Victory() {
  Signal s;
  // Vibrato at 5.5 Hz fades in over its first 0.3 s; a depth of zero gives a steady pitch.
  auto brass = [](double hz, double seconds, double vibrato) {
    Signal b = ToneFollowing(
        seconds, [=](double t) { return hz * (1.0 + vibrato * std::sin(2 * M_PI * 5.5 * t) * std::min(1.0, t / 0.3)); },
        Wave::Saw);
    LowPass(b, 1800.0);
    LowPass(b, 2600.0);
    Shape(b, [=](double t) { return std::min(1.0, t / 0.012) * std::min(1.0, (seconds - t) / 0.08); });
    return b;
  };
  double at = 0.0;
  for (double step : {-2.0, 3.0, 7.0}) {  // G4 C5 E5, quick
    MixAt(s, brass(Semitone(step), 0.11, 0.0), at, 0.6);
    at += 0.1;
  }
  // at is now 0.3 s, so the held chord starts just after the third quick note, with 0.6% vibrato.
  for (double step : {3.0, 7.0, 10.0})  // C major chord, held
    MixAt(s, brass(Semitone(step), 0.85, 0.006), at, 0.4);
  SetLength(s, 1.2);
  return Finished(s);
}

Signal HexHalving() {
  // 880 Hz and 905 Hz sweep down to 220 Hz and 214 Hz, so the two detuned tones beat against each
  // other.
  Signal s = Tone(0.9, 880.0, 220.0, Wave::Sine);
  MixAt(s, Tone(0.9, 905.0, 214.0, Wave::Sine), 0.0, 0.8);
  // A 12 Hz tremolo swings the level between 0.2 and 1.0, with a 50 ms fade-in.
  Shape(s, [](double t) { return (0.6 + 0.4 * std::sin(2 * M_PI * 12.0 * t)) * std::min(1.0, t / 0.05); });
  Rng rng(31);
  Signal air = Noise(0.9, rng);
  // The band's centre sweeps from 1600 Hz at the start to 430 Hz at 0.9 s.
  BandPass(
      air, [](double t) { return 1600.0 - 1300.0 * t; }, 2.0);
  MixAt(s, air, 0.0, 0.8);
  // The exponential tail leaves about e^(−0.9 / 0.35) ≈ 0.08 of the level at the end.
  Shape(s, [](double t) { return std::exp(-t / 0.35); });
  return Finished(s);
}

Signal NewStage() {
  Signal s =
      Struck(1.5, 110.0, {{1.0, 1.0, 0.9}, {2.01, 0.5, 0.6}, {2.8, 0.35, 0.5}, {4.1, 0.2, 0.3}, {5.3, 0.1, 0.2}});
  Percussive(s, 0.01, 10.0);
  // The pitch doubles every second: from 660 Hz to about 1516 Hz at 1.2 s, with a fifth above at
  // 990 Hz.
  Signal rise = ToneFollowing(
      1.2, [](double t) { return 660.0 * std::pow(2.0, t); }, Wave::Sine);
  MixAt(rise,
        ToneFollowing(
            1.2, [](double t) { return 990.0 * std::pow(2.0, t); }, Wave::Sine),
        0.0, 0.6);
  // A half-sine arch over 1.2 s, fluttering at 9 Hz.
  Shape(rise, [](double t) { return std::sin(M_PI * t / 1.2) * (0.6 + 0.4 * std::sin(2 * M_PI * 9 * t)); });
  MixAt(s, rise, 0.15, 0.12);
  return Finished(s);
}

Signal Shatter() {
  Rng rng(61);
  Signal s = Burst(rng, 0.5, 4200.0, 0.8, 0.08);
  for (int i = 0; i < 9; ++i) {
    // Each shard's pitch is drawn between 2500 and 6000 Hz.
    double hz = 2500.0 + 3500.0 * rng.Unit();
    Signal shard = Struck(0.25, hz, {{1.0, 1.0, 0.04}, {1.53, 0.6, 0.03}, {2.71, 0.3, 0.02}});
    // Multiplying two uniform draws bunches the start times toward 0.01 s, with the latest at 0.31
    // s, so most shards land early.
    MixAt(s, shard, 0.01 + 0.3 * rng.Unit() * rng.Unit(), 0.35);
  }
  MixAt(s, Thump(120.0, 55.0, 0.35, 0.09), 0.0, 0.9);
  SetLength(s, 0.8);
  return Finished(s);
}

Signal PlasmaCharge() {
  // Rises from 150 Hz to 150 × 6 = 900 Hz at 0.9 s, with a 3% wobble at 31 Hz.
  Signal s = ToneFollowing(
      0.9, [](double t) { return 150.0 * std::pow(6.0, t / 0.9) * (1.0 + 0.03 * std::sin(2 * M_PI * 31 * t)); },
      Wave::Saw);
  // The band's centre climbs from 500 Hz to 2750 Hz over the sound.
  BandPass(
      s, [](double t) { return 500.0 + 2500.0 * t; }, 1.2);
  Saturate(s, 2.0);
  Rng rng(71);
  MixAt(s, Crackle(rng, 0.9, 140.0), 0.0, 0.9);
  // Swells in over 0.25 s and cuts off over the last 0.1 s.
  Shape(s, [](double t) { return std::min(1.0, t / 0.25) * std::min(1.0, (0.9 - t) / 0.1); });
  return Finished(s);
}

Signal CharmSlap() {
  Rng rng(81);
  Signal s = Burst(rng, 0.1, 1200.0, 0.9, 0.025);
  // The two sines sit a fifth apart (330 and 495 Hz) and sag by the same ratio, to 310 and 465 Hz.
  Signal tone = ToneFollowing(
      0.5, [](double t) { return 330.0 - 40.0 * t; }, Wave::Sine);
  MixAt(tone,
        ToneFollowing(
            0.5, [](double t) { return 495.0 - 60.0 * t; }, Wave::Sine),
        0.0, 0.3);
  Shape(tone, [](double t) {
    return std::min(1.0, t / 0.03) * std::exp(-t / 0.18) * (0.75 + 0.25 * std::sin(2 * M_PI * 6 * t));
  });
  // The ringing tone enters 40 ms after the slap's noise burst.
  MixAt(s, tone, 0.04, 0.7);
  SetLength(s, 0.6);
  return Finished(s);
}

Signal Zap() {
  Signal s = Tone(0.3, 2000.0, 200.0, Wave::Saw);
  // The band's centre falls 6000 Hz per second, reaching 600 Hz at the tone's end of 0.3 s.
  BandPass(
      s, [](double t) { return 2400.0 - 6000.0 * t; }, 1.0);
  Rng rng(91);
  MixAt(s, Crackle(rng, 0.3, 400.0), 0.0, 0.6);
  Percussive(s, 0.003, 0.1);
  SetLength(s, 0.36);
  return Finished(s);
}

Signal Thud() {
  Signal s = Thump(160.0, 55.0, 0.3, 0.08);
  Rng rng(101);
  MixAt(s, Burst(rng, 0.05, 900.0, 1.0, 0.012), 0.0, 0.5);
  return Finished(s);
}

Signal Fizz() {
  // One generator feeds the noise, the crackle and every bubble, so adding or removing a draw
  // changes every value drawn after it.
  Rng rng(111);
  Signal s = Noise(1.0, rng);
  BandPass(
      s, [](double) { return 4200.0; }, 0.9);
  Signal grains = Crackle(rng, 1.0, 1500.0);
  MixAt(s, grains, 0.0, 1.2);
  for (int i = 0; i < 7; ++i) {
    // Seven bubbles, each starting between 900 and 1800 Hz and rising by a factor of 1.8, begin
    // between 0.05 and 0.85 s.
    double hz = 900.0 + 900.0 * rng.Unit();
    MixAt(s, Bubble(hz, hz * 1.8, 0.05), 0.05 + 0.8 * rng.Unit(), 0.5);
  }
  Shape(s, [](double t) { return std::min(1.0, t / 0.03) * std::exp(-t / 0.45); });
  return Finished(s);
}

Signal Leap() {
  // Rises from 500 Hz to 1500 Hz by 0.35 s, then falls 600 Hz per half second, reaching 900 Hz at
  // 0.85 s.
  auto pitch = [](double t) { return t < 0.35 ? 500.0 * std::pow(3.0, t / 0.35) : 1500.0 - 600.0 * (t - 0.35) / 0.5; };
  Signal s = ToneFollowing(0.85, pitch, Wave::Sine);
  Rng rng(121);
  Signal air = Noise(0.85, rng);
  // The noise is filtered along the same pitch curve as the tone, so the air follows it.
  BandPass(air, pitch, 3.0);
  MixAt(s, air, 0.0, 1.5);
  // Full level from 0.1 s; the decay only starts after 0.3 s.
  Shape(s, [](double t) { return std::min(1.0, t / 0.1) * std::exp(-std::max(0.0, t - 0.3) / 0.22); });
  return Finished(s);
}

Signal Clink() {
  Signal s = Struck(0.45, 2400.0, {{1.0, 1.0, 0.12}, {2.32, 0.6, 0.07}, {4.25, 0.4, 0.05}, {6.63, 0.25, 0.03}});
  Percussive(s, 0.0008, 10.0);
  Rng rng(131);
  MixAt(s, Burst(rng, 0.02, 7000.0, 1.2, 0.002), 0.0, 0.5);
  return Finished(s);
}

Signal Door() {
  // the creak: a hinge sticking and slipping at a wavering rate, heard through the door's wood
  Signal creak = ToneFollowing(
      0.7, [](double t) { return 55.0 + 30.0 * std::sin(2 * M_PI * 1.3 * t) + 12.0 * std::sin(2 * M_PI * 5.1 * t); },
      Wave::Saw);
  // The copy is taken before either filter runs, so both band passes start from the same saw.
  Signal body = creak;
  BandPass(
      creak, [](double) { return 750.0; }, 3.0);
  BandPass(
      body, [](double) { return 1650.0; }, 4.0);
  MixAt(creak, body, 0.0, 0.7);
  // A half-sine over the creak's 0.7 s takes it from silence and back to silence.
  Shape(creak, [](double t) { return std::sin(M_PI * t / 0.7); });
  Signal s;
  MixAt(s, creak, 0.0, 1.8);
  // the knock of the door against its frame
  Signal knock = Struck(0.4, 140.0, {{1.0, 1.0, 0.09}, {2.3, 0.6, 0.05}, {3.9, 0.3, 0.03}});
  Percussive(knock, 0.002, 10.0);
  Rng rng(141);
  MixAt(knock, Burst(rng, 0.06, 500.0, 0.8, 0.015), 0.0, 0.6);
  // The knock lands at 0.72 s, just after the creak has died away at 0.7 s.
  MixAt(s, knock, 0.72, 1.6);
  SetLength(s, 1.2);
  return Finished(s);
}

Signal Popon() {
  Signal first = Tone(0.08, 900.0, 480.0, Wave::Sine);
  Percussive(first, 0.002, 0.03);
  Signal second = Tone(0.16, 1250.0, 680.0, Wave::Sine);
  Percussive(second, 0.002, 0.05);
  Signal s;
  MixAt(s, first, 0.0, 1.0);
  // The second, higher blip starts 30 ms after the first one ends at 80 ms.
  MixAt(s, second, 0.11, 1.0);
  SetLength(s, 0.32);
  return Finished(s);
}

Signal Whiff() {
  Rng rng(151);
  Signal s = Noise(0.3, rng);
  // The band's centre rises fourfold, from 800 Hz to 3200 Hz, over 0.3 s.
  BandPass(
      s, [](double t) { return 800.0 * std::pow(4.0, t / 0.3); }, 1.5);
  // Rises linearly for 60 ms, then decays with a 60 ms time constant.
  Shape(s, [](double t) { return t < 0.06 ? t / 0.06 : std::exp(-(t - 0.06) / 0.06); });
  return Finished(s);
}

Signal Steps() {
  Signal s;
  Rng rng(161);
  for (double at : {0.0, 0.12}) {
    Signal foot = Burst(rng, 0.08, 1400.0, 0.7, 0.02);
    MixAt(foot, Thump(120.0, 80.0, 0.08, 0.025), 0.0, 0.7);
    // Both steps draw from the shared generator, so they differ; the first is set quieter.
    MixAt(s, foot, at, at == 0.0 ? 0.8 : 1.0);
  }
  SetLength(s, 0.3);
  return Finished(s);
}

Signal PitFall() {
  Signal s = Tone(0.5, 1200.0, 200.0, Wave::Sine);
  Shape(s, [](double t) { return std::min(1.0, t / 0.02) * (1.0 - 0.5 * t); });
  // The thump and its burst both land at 0.5 s, where the falling whistle ends.
  MixAt(s, Thump(130.0, 50.0, 0.35, 0.1), 0.5, 1.3);
  Rng rng(171);
  MixAt(s, Burst(rng, 0.1, 700.0, 0.8, 0.03), 0.5, 0.7);
  SetLength(s, 0.9);
  return Finished(s);
}

Signal Bloop() {
  Signal s;
  double at = 0.0;
  // Three bubbles rising in pitch, 85 ms apart.
  for (double hz : {420.0, 560.0, 700.0}) {
    MixAt(s, Bubble(hz, hz * 2.6, 0.09), at, 1.0);
    at += 0.085;
  }
  Echo(s, 0.05, 0.2);
  SetLength(s, 0.45);
  return Finished(s);
}

Signal SaveChime() {
  Signal s;
  MixAt(s, Note(Semitone(17), 0.5, Wave::Sine, 0.005, 0.14), 0.0, 1.0);  // D6
  // The second copy sits 0.1 semitone sharp, roughly 7 Hz above D6, so the pair beats and
  // shimmers; the A5 pair below does the same a little flat.
  MixAt(s, Note(Semitone(17.1), 0.5, Wave::Sine, 0.005, 0.14), 0.0, 0.5);
  MixAt(s, Note(Semitone(12), 0.5, Wave::Sine, 0.005, 0.2), 0.16, 1.0);  // A5
  MixAt(s, Note(Semitone(11.9), 0.5, Wave::Sine, 0.005, 0.2), 0.16, 0.5);
  SetLength(s, 0.7);
  return Finished(s);
}

Signal Boom() {
  Signal s = Tone(1.3, 90.0, 30.0, Wave::Sine);
  Percussive(s, 0.004, 0.35);
  Rng rng(181);
  Signal rumble = Noise(1.3, rng);
  LowPass(rumble, 300.0);
  LowPass(rumble, 300.0);
  Percussive(rumble, 0.005, 0.25);
  // The rumble goes through the 300 Hz low pass twice for a steep cut, and is mixed in louder than
  // the sine.
  MixAt(s, rumble, 0.0, 2.5);
  MixAt(s, Burst(rng, 0.03, 2500.0, 0.7, 0.004), 0.0, 0.4);
  // Saturating after all the mixing rounds off the peaks of the combined sound.
  Saturate(s, 1.5);
  return Finished(s);
}

namespace {

// voz's three bites, the same in both munches.
Signal ThreeChomps(Rng& rng) {
  Signal s;
  double at = 0.0;
  // Bites start 0.18 s apart; the last begins at 0.36 s.
  for (double pitch : {1100.0, 1250.0, 1000.0}) {
    MixAt(s, Chomp(rng, pitch), at, 1.0);
    at += 0.18;
  }
  return s;
}

}  // namespace

Signal Munch() {
  Rng rng(191);
  Signal s = ThreeChomps(rng);
  SetLength(s, 0.6);
  return Finished(s);
}

Signal MunchSpit() {
  // Uses the same seed as Munch, so its three chomps come out identical; the spit's burst
  // continues the same draw sequence.
  Rng rng(191);
  Signal s = ThreeChomps(rng);
  // "pe!": lips part with a puff and a short falling pop
  Signal spit = Burst(rng, 0.08, 2600.0, 1.0, 0.02);
  Signal pop = Tone(0.09, 750.0, 330.0, Wave::Sine);
  Percussive(pop, 0.002, 0.04);
  MixAt(spit, pop, 0.005, 1.2);
  // The spit comes at 0.62 s, after the last chomp ends at 0.49 s.
  MixAt(s, spit, 0.62, 1.3);
  SetLength(s, 0.85);
  return Finished(s);
}

Signal Scrape() {
  Rng rng(201);
  Signal s = Noise(0.4, rng);
  Signal grains = Crackle(rng, 0.4, 700.0);
  // Like Chomp, indexes grains with s's indices, which relies on both being made for the same 0.4
  // s.
  for (std::size_t i = 0; i < s.size(); ++i) s[i] = 0.6f * s[i] + 1.5f * grains[i];
  BandPass(
      s, [](double t) { return 2500.0 - 4000.0 * t; }, 1.3);
  Shape(s, [](double t) { return std::min(1.0, t / 0.01) * std::exp(-t / 0.12); });
  MixAt(s, Thump(110.0, 60.0, 0.25, 0.07), 0.0, 0.8);
  Saturate(s, 1.8);
  SetLength(s, 0.45);
  return Finished(s);
}

Signal Wobble() {
  auto voice = [](double base, double direction) {
    return ToneFollowing(
        1.2,
        [=](double t) {
          // The pitch bends by up to direction octaves along a half-sine arch, plus a ±0.35-octave
          // warble at 6 Hz; the two voices bend in opposite directions.
          return base * std::pow(2.0, direction * std::sin(M_PI * t / 1.2) + 0.35 * std::sin(2 * M_PI * 6.0 * t));
        },
        Wave::Triangle);
  };
  Signal s = voice(520.0, 0.8);
  MixAt(s, voice(780.0, -0.6), 0.0, 0.6);
  Shape(s, [](double t) { return std::min(1.0, t / 0.05) * std::min(1.0, (1.2 - t) / 0.25); });
  LowPass(s, 3000.0);
  return Finished(s);
}

Signal SadPhrase() {
  Signal s;
  const double notes[] = {0.0, -2.0, -4.0, -5.0};  // A4 G4 F4 E4
  const double starts[] = {0.0, 0.24, 0.48, 0.72};
  for (int i = 0; i < 4; ++i) {
    bool last = i == 3;
    // Only the last note is longer (0.78 s), and only it gets vibrato and a slower decay.
    double hz = Semitone(notes[i]), length = last ? 0.78 : 0.3;
    Signal n = ToneFollowing(
        length,
        [=](double t) {
          return hz * (1.0 + (last ? 0.008 * std::sin(2 * M_PI * 5.0 * t) * std::min(1.0, t / 0.2) : 0.0));
        },
        Wave::Triangle);
    Shape(n, [=](double t) { return std::min(1.0, t / 0.02) * std::exp(-t / (last ? 0.4 : 0.22)); });
    // A sine one octave below doubles each note at half level.
    MixAt(n, Note(hz / 2, length, Wave::Sine, 0.02, last ? 0.4 : 0.2), 0.0, 0.5);
    LowPass(n, 2000.0);
    MixAt(s, n, starts[i], 1.0);
  }
  return Finished(s);
}

}  // namespace board_sounds
