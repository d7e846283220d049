// The one save slot, "save.dat" in the working folder: a block of bytes followed by its
// ten-byte check value.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

using TSaveCheck = std::array<std::uint8_t, 10>;

class TDrelSaveLoad {
 public:
  TDrelSaveLoad() = delete;

  static constexpr int kMaxBlockSize = 32768;
  static constexpr int kCheckSize = 10;

  // The check value over a byte sequence; "abc" gives 243, 34, 81, ..., nothing gives 0, 1, ..., 9.
  static TSaveCheck SaveCheck(std::span<const std::uint8_t> data);

  // Writes data and its check value. The new file is written beside the old one and renamed over it
  // only when complete, so a failed save keeps the previous one.
  static void SaveBlock(const void* data, std::int32_t n, std::string& result);

  // Reads n bytes and verifies the check value; data changes only on success. Bytes after the
  // check value are ignored.
  static void LoadBlock(void* data, std::int32_t n, std::string& result);
};
