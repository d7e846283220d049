// A 64-bit FNV-1a digest (Fowler, Noll and Vo): a short fingerprint of bytes that is the same on every
// machine. Replays carry digests of the story file and of the game state to notice any difference.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class TDigest {
 public:
  void Add(std::span<const std::uint8_t> bytes) {
    for (std::uint8_t byte : bytes) {
      value_ ^= byte;
      value_ *= kPrime;
    }
  }
  void Add(std::string_view text) {
    Add(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  }
  // The value's bytes, little end first, so that a number digests alike on every machine.
  void Add(std::uint64_t number) {
    std::uint8_t bytes[8];
    for (std::uint8_t& byte : bytes) {
      byte = static_cast<std::uint8_t>(number);
      number >>= 8u;
    }
    Add(bytes);
  }
  std::uint64_t Value() const { return value_; }
  // Sixteen lower-case hexadecimal digits.
  std::string Hex() const;

 private:
  static constexpr std::uint64_t kOffsetBasis = 14695981039346656037u;
  static constexpr std::uint64_t kPrime = 1099511628211u;
  std::uint64_t value_ = kOffsetBasis;
};
