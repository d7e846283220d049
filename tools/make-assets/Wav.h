// Writes a sound as a RIFF WAVE file: 16-bit PCM, one channel.
#pragma once

#include <cstdint>
#include <vector>

std::vector<std::uint8_t> WavBytes(const std::vector<float>& samples, int sampleRate);
