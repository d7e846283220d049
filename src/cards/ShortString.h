// A fixed-size text field of the records: one length byte, then N bytes of storage. The records are
// the save file's memory image, so the field is exactly N + 1 bytes with byte alignment.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

template <std::size_t N>
struct ShortString {
  static_assert(N >= 1 && N <= 255, "the length must fit its one length byte");
  static constexpr std::size_t kCapacity = N;

  std::uint8_t Length;
  char Storage[N];

  // Keeps the first N bytes of a longer text (a double-byte character may be cut in two); the
  // unused tail is zeroed so that equal texts are equal bytes.
  void assign(std::string_view text) {
    const std::size_t size = std::min(text.size(), N);
    Length = static_cast<std::uint8_t>(size);
    // An empty view may hold no pointer at all, which memcpy must not be given.
    if (size > 0) std::memcpy(Storage, text.data(), size);
    std::memset(Storage + size, 0, N - size);
  }

  // A length byte beyond the storage (only a foreign file can hold one) reads as the whole storage.
  std::string_view view() const { return {Storage, std::min<std::size_t>(Length, N)}; }

  bool empty() const { return view().empty(); }
};

template <std::size_t N>
bool operator==(const ShortString<N>& text, std::string_view other) {
  return text.view() == other;
}
