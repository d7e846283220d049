#include "platform/SjisText.h"

#include <cstdint>

#include "platform/Cp932Table.h"

namespace {

constexpr char32_t kUnknownSingle = U'?';
constexpr char32_t kUnknownDouble = U'\u30FB';  // KATAKANA MIDDLE DOT

bool IsLead(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

// Slot of a lead byte in the table: 0x81..0x9F then 0xE0..0xFC.
std::size_t LeadSlot(unsigned char lead) { return lead <= 0x9F ? lead - 0x81u : lead - 0xE0u + 31u; }

// A double-byte character, from the table made at build time with glibc's iconv.
char32_t DecodePair(unsigned char lead, unsigned char trail) {
  if (trail < 0x40 || trail > 0xFC) return kUnknownDouble;
  const char32_t code = sjis::kCp932Pairs[LeadSlot(lead) * sjis::kCp932TrailCount + (trail - 0x40u)];
  return code != 0 ? code : kUnknownDouble;
}

char32_t DecodeSingle(unsigned char b) {
  if (b < 0x80) return b;                                  // code page 932 keeps ASCII, "\" and "~" included
  if (b >= 0xA1 && b <= 0xDF) return 0xFF61 + (b - 0xA1);  // half-width katakana
  return kUnknownSingle;
}

}  // namespace

SjisChar DecodeSjisChar(std::string_view text, std::size_t pos) {
  auto lead = static_cast<unsigned char>(text[pos]);
  if (IsLead(lead) && pos + 1 < text.size()) {
    auto trail = static_cast<unsigned char>(text[pos + 1]);
    return {DecodePair(lead, trail), 2};
  }
  if (IsLead(lead)) return {kUnknownSingle, 1};  // a lead byte cut off at the end of the text
  return {DecodeSingle(lead), 1};
}
