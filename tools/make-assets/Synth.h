// Sound synthesis in floating point at one sample rate: oscillators, noise, envelopes, filters and
// mixing. Times are in seconds, frequencies in hertz, levels 1.0 = full scale.
#pragma once

#include <functional>
#include <vector>

#include "Rng.h"

constexpr int kSampleRate = 22050;

using Signal = std::vector<float>;
using OfTime = std::function<double(double t)>;

std::size_t Samples(double seconds);

enum class Wave { Sine, Triangle, Square, Saw };

// A tone gliding exponentially from one frequency to another over its length.
Signal Tone(double seconds, double fromHz, double toHz, Wave wave);

// A tone whose frequency follows a function of time (vibrato, warble, sweeps).
Signal ToneFollowing(double seconds, const OfTime& hz, Wave wave);

// One mode of a struck body: a multiple of the base frequency, its level and its decay time constant.
struct Partial {
  double ratio, amplitude, decay;
};

// A struck bar, bell or coin: a sum of exponentially decaying sines.
Signal Struck(double seconds, double baseHz, const std::vector<Partial>& partials);

// White noise in [-1, 1].
Signal Noise(double seconds, Rng& rng);

// Envelopes, in place: a linear rise over attack, then an exponential fall with time constant decay.
void Percussive(Signal& s, double attack, double decay);
// Multiplies every sample by gain(t).
void Shape(Signal& s, const OfTime& gain);

// One-pole filters, in place.
void LowPass(Signal& s, double hz);
void HighPass(Signal& s, double hz);
// Resonant band-pass (two-pole) whose centre may move with time; q sets the width.
void BandPass(Signal& s, const OfTime& hz, double q);

// Soft saturation for buzz and crunch; drive 1 is gentle.
void Saturate(Signal& s, double drive);

// Repeats of the sound fading by feedback each time: a room or a far valley.
void Echo(Signal& s, double delay, double feedback);

// Adds sound into the mix starting at time at, scaled by gain; the mix grows if needed. The
// sound's last few milliseconds are faded, so a part cut off while it still rings never clicks.
void MixAt(Signal& mix, const Signal& sound, double at, double gain);

// Cuts the sound or pads it with silence to the given length.
void SetLength(Signal& s, double seconds);

// Makes the sound ready to write: no DC offset, a short fade in and out so it starts and ends at
// silence without a click, and its peak at peakDb below full scale.
void Finish(Signal& s, double peakDb);
