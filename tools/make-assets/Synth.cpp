/*
 * Builds and processes mono float signals at kSampleRate. Oscillators and partial sums create
 * buffers, the in-place envelopes and filters reshape them, and MixAt layers them at time offsets.
 * Finish removes DC, fades both ends and scales the peak, so it has to be the last call on a
 * sound.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTwoPi = 2.0 * M_PI;

// Converts a sample index to seconds; every OfTime callback here is evaluated at these times.
double Time(std::size_t i) { return static_cast<double>(i) / kSampleRate; }

// Band-limiting correction at a jump of the wave (polyBLEP): rounds off the corner over one sample
// on each side, so high notes do not fold back as inharmonic whistles.
double Blep(double p, double step) {
  // Inside one sample after the wrap: a saw at p=0 reads 2*0-1 = -1, minus Blep = -1, giving 0,
  // halfway across the jump.
  if (p < step) {
    double t = p / step;
    return t + t - t * t - 1.0;
  }
  if (p > 1.0 - step) {
    double t = (p - 1.0) / step;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

// One sample of the wave at phase (in cycles); step is the phase advance per sample.
double WaveAt(Wave wave, double phase, double step) {
  double p = phase - std::floor(phase);
  switch (wave) {
    case Wave::Sine:
      return std::sin(kTwoPi * p);
    case Wave::Triangle:
      return 4.0 * std::abs(p - 0.5) - 1.0;
    case Wave::Square: {
      // q is the phase shifted half a cycle, so the second correction lands on the falling edge at
      // p=0.5.
      double q = p + 0.5 - std::floor(p + 0.5);
      return (p < 0.5 ? 1.0 : -1.0) + Blep(p, step) - Blep(q, step);
    }
    case Wave::Saw:
      return 2.0 * p - 1.0 - Blep(p, step);
  }
  return 0.0;
}

}  // namespace

// Rounds to the nearest sample: 0.004 s gives lround(88.2) = 88.
std::size_t Samples(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kSampleRate)); }

Signal ToneFollowing(double seconds, const OfTime& hz, Wave wave) {
  Signal s(Samples(seconds));
  double phase = 0.0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    double step = hz(Time(i)) / kSampleRate;
    s[i] = static_cast<float>(WaveAt(wave, phase, step));
    // Phase is accumulated rather than computed as hz*t, so a changing frequency never makes the
    // wave jump.
    phase += step;
  }
  return s;
}

Signal Tone(double seconds, double fromHz, double toHz, Wave wave) {
  double ratio = toHz / fromHz;
  // Exponential glide: from 200 Hz to 800 Hz over 1 s passes 400 Hz at 0.5 s.
  return ToneFollowing(
      seconds, [=](double t) { return fromHz * std::pow(ratio, t / seconds); }, wave);
}

Signal Struck(double seconds, double baseHz, const std::vector<Partial>& partials) {
  Signal s(Samples(seconds), 0.0f);
  for (const Partial& p : partials) {
    double hz = baseHz * p.ratio;
    // Partials at or above Nyquist (11025 Hz) are dropped, since they would alias.
    if (hz >= kSampleRate / 2.0) continue;
    for (std::size_t i = 0; i < s.size(); ++i) {
      double t = Time(i);
      s[i] += static_cast<float>(p.amplitude * std::exp(-t / p.decay) * std::sin(kTwoPi * hz * t));
    }
  }
  return s;
}

Signal Noise(double seconds, Rng& rng) {
  Signal s(Samples(seconds));
  for (float& v : s) v = static_cast<float>(rng.Signed());
  return s;
}

void Percussive(Signal& s, double attack, double decay) {
  // Gain reaches 1 at attack; one decay later it is e^-1, about 0.37.
  Shape(s, [=](double t) { return (t < attack ? t / attack : 1.0) * std::exp(-std::max(0.0, t - attack) / decay); });
}

void Shape(Signal& s, const OfTime& gain) {
  for (std::size_t i = 0; i < s.size(); ++i) s[i] = static_cast<float>(s[i] * gain(Time(i)));
}

void LowPass(Signal& s, double hz) {
  double a = 1.0 - std::exp(-kTwoPi * hz / kSampleRate), y = 0.0;
  for (float& v : s) v = static_cast<float>(y += a * (v - y));
}

void HighPass(Signal& s, double hz) {
  double a = std::exp(-kTwoPi * hz / kSampleRate), y = 0.0, previous = 0.0;
  for (float& v : s) {
    // With a = exp(-2*pi*20/22050), Finish uses this to remove DC.
    y = a * (y + v - previous);
    previous = v;
    v = static_cast<float>(y);
  }
}

void BandPass(Signal& s, const OfTime& hz, double q) {
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // Coefficients are recomputed every sample so the centre can move; the clamp keeps w below
    // Nyquist (at most 9922.5 Hz).
    double w = kTwoPi * std::clamp(hz(Time(i)), 20.0, kSampleRate * 0.45) / kSampleRate;
    double alpha = std::sin(w) / (2.0 * q), a0 = 1.0 + alpha;
    double x = s[i];
    double y = (alpha * x - alpha * x2 + 2.0 * std::cos(w) * y1 - (1.0 - alpha) * y2) / a0;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    s[i] = static_cast<float>(y);
  }
}

void Saturate(Signal& s, double drive) {
  // Dividing by tanh(drive) keeps an input of 1.0 at 1.0.
  for (float& v : s) v = static_cast<float>(std::tanh(drive * v) / std::tanh(drive));
}

void Echo(Signal& s, double delay, double feedback) {
  std::size_t d = Samples(delay);
  // Runs forward in place, so s[i-d] already holds earlier echoes: feedback 0.3 gives repeats at
  // 0.3, 0.09, and so on. Repeats past the end are lost.
  for (std::size_t i = d; i < s.size(); ++i) s[i] += static_cast<float>(feedback * s[i - d]);
}

void MixAt(Signal& mix, const Signal& sound, double at, double gain) {
  std::size_t start = Samples(at);
  if (mix.size() < start + sound.size()) mix.resize(start + sound.size(), 0.0f);
  // a part that is cut off while still sounding is faded over its last few milliseconds: no click
  const std::size_t fade = std::min(sound.size(), Samples(0.004));
  for (std::size_t i = 0; i < sound.size(); ++i) {
    std::size_t left = sound.size() - i;
    // left counts samples to the end, so the final sample (left=1) gets gain 0. This applies to
    // every sound, cut off or not.
    double g = left > fade ? gain : gain * 0.5 * (1.0 - std::cos(M_PI * static_cast<double>(left - 1) / fade));
    mix[start + i] += static_cast<float>(g * sound[i]);
  }
}

void SetLength(Signal& s, double seconds) { s.resize(Samples(seconds), 0.0f); }

void Finish(Signal& s, double peakDb) {
  HighPass(s, 20.0);
  const double fadeIn = 0.004, fadeOut = 0.02, length = static_cast<double>(s.size()) / kSampleRate;
  // raised-cosine ramps: zero at the very first and last sample
  Shape(s, [=](double t) {
    // Subtracting one sample period makes the very last sample's out ramp exactly 0.
    double in = std::min(1.0, t / fadeIn), out = std::clamp((length - t - 1.0 / kSampleRate) / fadeOut, 0.0, 1.0);
    return 0.25 * (1.0 - std::cos(M_PI * in)) * (1.0 - std::cos(M_PI * out));
  });
  float peak = 0.0f;
  for (float v : s) peak = std::max(peak, std::abs(v));
  // A silent signal is left as is, which avoids dividing by zero.
  if (peak <= 0.0f) return;
  // -4 dB gives a peak of about 0.631.
  const double target = std::pow(10.0, peakDb / 20.0);
  for (float& v : s) v = static_cast<float>(v * target / peak);
}
