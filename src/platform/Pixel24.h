// One pixel of a 24-bit device-independent bitmap: three bytes in memory order blue, green, red.
#pragma once

#include <cstdint>

struct Pixel24 {
  std::uint8_t Blue;
  std::uint8_t Green;
  std::uint8_t Red;

  friend constexpr bool operator==(Pixel24, Pixel24) = default;
};
static_assert(sizeof(Pixel24) == 3 && alignof(Pixel24) == 1, "a pixel is three bytes with no padding");
