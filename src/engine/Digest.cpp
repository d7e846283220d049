#include "engine/Digest.h"

// Fills the digits from the right, one nibble at a time, so the most significant digit comes
// first.
std::string TDigest::Hex() const {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex(16, '0');
  std::uint64_t value = value_;
  for (auto digit = hex.rbegin(); digit != hex.rend(); ++digit) {
    *digit = kDigits[value & 15u];
    value >>= 4u;
  }
  return hex;
}
