#include "platform/SjisText.h"

#include <iconv.h>

#include <array>
#include <cstdint>

namespace {

constexpr char32_t kUnknownSingle = U'?';
constexpr char32_t kUnknownDouble = U'\u30FB';  // KATAKANA MIDDLE DOT

bool IsLead(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

// Slot of a lead byte in the table: 0x81..0x9F then 0xE0..0xFC, 60 leads of 256 trail bytes each.
std::size_t LeadSlot(unsigned char lead) { return lead <= 0x9F ? lead - 0x81u : lead - 0xE0u + 31u; }

char32_t ConvertPair(iconv_t cd, unsigned char lead, unsigned char trail) {
  char in[2] = {static_cast<char>(lead), static_cast<char>(trail)};
  unsigned char out[8] = {};
  char* src = in;
  std::size_t srcLeft = sizeof in;
  char* dst = reinterpret_cast<char*>(out);
  std::size_t dstLeft = sizeof out;
  iconv(cd, nullptr, nullptr, nullptr, nullptr);  // reset the state after a failed pair
  // A pair must make exactly one character.
  if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) == static_cast<std::size_t>(-1) || srcLeft != 0 ||
      sizeof out - dstLeft != 4)
    return kUnknownDouble;
  return static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 | out[3] << 24);
}

// Every double-byte character of code page 932, converted once through iconv on first use.
using PairTable = std::array<char32_t, 60 * 256>;

PairTable BuildPairTable() {
  PairTable table;
  table.fill(kUnknownDouble);
  iconv_t cd = iconv_open("UTF-32LE", "CP932");
  if (cd == reinterpret_cast<iconv_t>(-1)) return table;  // NOLINT(performance-no-int-to-ptr): iconv's failure value
  for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
    if (!IsLead(static_cast<unsigned char>(lead))) continue;
    for (unsigned trail = 0x40; trail <= 0xFC; ++trail)
      table[LeadSlot(static_cast<unsigned char>(lead)) * 256 + trail] =
          ConvertPair(cd, static_cast<unsigned char>(lead), static_cast<unsigned char>(trail));
  }
  iconv_close(cd);
  return table;
}

const PairTable& Pairs() {
  static const PairTable table = BuildPairTable();
  return table;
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
    return {Pairs()[LeadSlot(lead) * 256 + trail], 2};
  }
  if (IsLead(lead)) return {kUnknownSingle, 1};  // a lead byte cut off at the end of the text
  return {DecodeSingle(lead), 1};
}
