/*
 * Builds short sounds from the synth's parts: a tone or noise is made, then filtered, shaped over
 * time and, for Thump, mixed with a second signal.
 */
#include "SoundParts.h"

#include <cmath>

Signal Note(double hz, double seconds, Wave wave, double attack, double decay) {
  Signal s = Tone(seconds, hz, hz, wave);
  Percussive(s, attack, decay);
  return s;
}

Signal Thump(double fromHz, double toHz, double seconds, double decay) {
  Signal s = Tone(seconds, fromHz, toHz, Wave::Sine);
  Percussive(s, 0.002, decay);
  // The click uses a fixed seed, so every thump has the same click and each run makes the same
  // bytes.
  Rng rng(0x7417u);
  Signal click = Noise(0.012, rng);
  LowPass(click, 2500.0);
  Percussive(click, 0.0005, 0.003);
  MixAt(s, click, 0.0, 0.5);
  return s;
}

Signal Burst(Rng& rng, double seconds, double centreHz, double q, double decay) {
  Signal s = Noise(seconds, rng);
  // The band's centre is given as a function of time; here it stays at centreHz.
  BandPass(
      s, [=](double) { return centreHz; }, q);
  Percussive(s, 0.001, decay);
  return s;
}

Signal Bubble(double fromHz, double toHz, double seconds) {
  Signal s = ToneFollowing(
      seconds, [=](double t) { return fromHz + (toHz - fromHz) * (1.0 - std::exp(-t / (seconds * 0.3))); }, Wave::Sine);
  Percussive(s, 0.003, seconds * 0.35);
  return s;
}

Signal Crackle(Rng& rng, double seconds, double density) {
  Signal s(Samples(seconds), 0.0f);
  // Each sample starts a click with probability density / kSampleRate, so about density x seconds
  // clicks fall in all, each with a random level in [-1, 1).
  const double chance = density / kSampleRate;
  for (float& v : s)
    if (rng.Unit() < chance) v = static_cast<float>(rng.Signed());
  HighPass(s, 1500.0);
  return s;
}

// Twelve steps double the pitch: -12 gives 220 Hz, and 3 gives about 523.25 Hz.
double Semitone(double steps) { return 440.0 * std::pow(2.0, steps / 12.0); }
