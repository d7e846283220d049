/*
 * Serializes float samples as a 44-byte RIFF WAVE header followed by little-endian 16-bit mono
 * PCM.
 */
#include "Wav.h"

#include <algorithm>
#include <cmath>

namespace {

void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  Put16(out, v & 0xFFFFu);
  Put16(out, v >> 16);
}

// Copies only the four letters, not the terminating NUL.
void PutTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

std::vector<std::uint8_t> WavBytes(const std::vector<float>& samples, int sampleRate) {
  constexpr std::uint32_t kBytesPerSample = 2;
  const auto dataSize = static_cast<std::uint32_t>(samples.size()) * kBytesPerSample;
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataSize);
  PutTag(out, "RIFF");
  // The RIFF size excludes its own 8-byte tag and length.
  Put32(out, 36 + dataSize);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  Put32(out, static_cast<std::uint32_t>(sampleRate));
  Put32(out, static_cast<std::uint32_t>(sampleRate) * kBytesPerSample);
  Put16(out, kBytesPerSample);
  Put16(out, 16);
  PutTag(out, "data");
  Put32(out, dataSize);
  for (float s : samples) {
    // Samples beyond ±1 clip rather than wrap.
    long v = std::clamp(std::lround(s * 32767.0f), -32768L, 32767L);
    // Casting through int16 keeps two's-complement bits for negatives.
    Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
  }
  return out;
}
