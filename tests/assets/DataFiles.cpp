/*
 * Test helpers that read a whole file into memory and decode its little-endian header fields.
 * ReadBmp24 accepts only uncompressed, bottom-up, 24-bit BMPs whose header sizes match the file
 * exactly, and returns their pixels top row first as 0xRRGGBB values. ReadWav walks the RIFF
 * chunks, taking the format fields and the 16-bit samples. Each reader returns nullopt with a
 * reason in why on any mismatch.
 */
#include "assets/DataFiles.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

// A file that cannot be opened gives no bytes, and both readers then reject it as too short.
std::vector<std::uint8_t> Bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t U16(const std::vector<std::uint8_t>& b, std::size_t at) {
  // Little-endian: the byte at 'at' is the low one.
  return static_cast<std::uint32_t>(b[at] | b[at + 1] << 8);
}

std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t at) { return U16(b, at) | U16(b, at + 2) << 16; }

}  // namespace

std::optional<BmpPicture> ReadBmp24(const std::filesystem::path& path, std::string& why) {
  const std::vector<std::uint8_t> b = Bytes(path);
  // 54 bytes is the 14-byte file header plus the 40-byte info header.
  if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') {
    why = "not a BMP file";
    return std::nullopt;
  }
  BmpPicture picture;
  const std::uint32_t offset = U32(b, 10), headerSize = U32(b, 14);
  picture.width = static_cast<std::int32_t>(U32(b, 18));
  picture.height = static_cast<std::int32_t>(U32(b, 22));
  picture.bitsPerPixel = static_cast<std::uint16_t>(U16(b, 28));
  picture.compression = U32(b, 30);
  // The number of planes, at offset 26, must be 1.
  if (headerSize < 40 || U16(b, 26) != 1 || picture.bitsPerPixel != 24 || picture.compression != 0) {
    why = "not an uncompressed 24-bit BMP";
    return std::nullopt;
  }
  // A top-down BMP stores a negative height, so it is rejected here.
  if (picture.width <= 0 || picture.height <= 0) {
    why = "not a bottom-up BMP with positive sizes";
    return std::nullopt;
  }
  // Rows are padded to a multiple of 4 bytes. A width of 65 gives 195 bytes of pixels, padded to a
  // stride of 196.
  const std::size_t stride = (static_cast<std::size_t>(picture.width) * 3 + 3) / 4 * 4;
  // Both the file size field and the end of the pixel rows must fall exactly at the end of the
  // file.
  if (U32(b, 2) != b.size() || offset + stride * static_cast<std::size_t>(picture.height) != b.size()) {
    why = "sizes in the header do not match the file";
    return std::nullopt;
  }
  for (std::int32_t y = 0; y < picture.height; ++y) {
    // The file stores the bottom row first, so picture row y is read from file row height - 1 - y.
    std::size_t row = offset + stride * static_cast<std::size_t>(picture.height - 1 - y);
    for (std::int32_t x = 0; x < picture.width; ++x) {
      std::size_t p = row + 3 * static_cast<std::size_t>(x);
      // Pixels are stored blue, green, red, and are packed here as 0xRRGGBB.
      picture.pixels.push_back(static_cast<std::uint32_t>(b[p + 2] << 16 | b[p + 1] << 8 | b[p]));
    }
  }
  return picture;
}

std::optional<WavSound> ReadWav(const std::filesystem::path& path, std::string& why) {
  const std::vector<std::uint8_t> b = Bytes(path);
  // The RIFF size field counts every byte after the first 8.
  if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
      std::string(b.begin() + 8, b.begin() + 12) != "WAVE" || U32(b, 4) + 8 != b.size()) {
    why = "not a RIFF WAVE file of the size its header gives";
    return std::nullopt;
  }
  WavSound sound;
  bool haveFormat = false, haveData = false;
  for (std::size_t at = 12; at + 8 <= b.size();) {
    std::string tag(b.begin() + static_cast<std::ptrdiff_t>(at), b.begin() + static_cast<std::ptrdiff_t>(at + 4));
    std::size_t size = U32(b, at + 4), body = at + 8;
    if (body + size > b.size()) {
      why = "chunk '" + tag + "' runs past the end";
      return std::nullopt;
    }
    // The format chunk keeps the format tag at offset 0, channels at 2, the sample rate at 4 and
    // bits per sample at 14. A later format chunk overwrites an earlier one.
    if (tag == "fmt " && size >= 16) {
      sound.format = static_cast<std::uint16_t>(U16(b, body));
      sound.channels = static_cast<std::uint16_t>(U16(b, body + 2));
      sound.sampleRate = U32(b, body + 4);
      sound.bitsPerSample = static_cast<std::uint16_t>(U16(b, body + 14));
      haveFormat = true;
    } else if (tag == "data") {
      // Samples are read as little-endian pairs, so a data chunk of 7 bytes yields 3 samples and
      // its last byte is ignored.
      for (std::size_t i = 0; i + 1 < size; i += 2)
        sound.samples.push_back(static_cast<std::int16_t>(U16(b, body + i)));
      haveData = true;
    }
    // Chunk bodies are padded to an even length, so a chunk of size 7 is followed by the next one
    // 8 bytes after its body starts.
    at = body + size + (size & 1);
  }
  if (!haveFormat || !haveData) {
    why = "no fmt or no data chunk";
    return std::nullopt;
  }
  return sound;
}

double WavSound::PeakDb() const {
  int peak = 0;
  for (std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  // The peak is taken relative to 32768. A peak of 16384 gives about -6.02 dB, -32768 gives
  // exactly 0 dB, and silence gives -1000.
  return peak == 0 ? -1000.0 : 20.0 * std::log10(peak / 32768.0);
}
