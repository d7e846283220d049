// Reading back the game's data files as the game will meet them: BMP and WAV headers and samples.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct BmpPicture {
  std::int32_t width = 0, height = 0;  // height > 0: rows stored bottom-up
  std::uint16_t bitsPerPixel = 0;
  std::uint32_t compression = 0;
  std::vector<std::uint32_t> pixels;  // 0xRRGGBB, top row first
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// A 24-bit uncompressed BMP whose sizes add up; nullopt (with the reason in why) otherwise.
std::optional<BmpPicture> ReadBmp24(const std::filesystem::path& path, std::string& why);

struct WavSound {
  std::uint16_t format = 0, channels = 0, bitsPerSample = 0;
  std::uint32_t sampleRate = 0;
  std::vector<std::int16_t> samples;
  double Seconds() const { return static_cast<double>(samples.size()) / sampleRate; }
  // Peak level in decibels below full scale (0 dB = 32768).
  double PeakDb() const;
};

// A RIFF WAVE file walked chunk by chunk; nullopt (with the reason in why) when it is not one.
std::optional<WavSound> ReadWav(const std::filesystem::path& path, std::string& why);
