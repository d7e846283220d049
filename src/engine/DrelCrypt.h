// The story's cipher: 48-byte blocks keyed by the pass phrase chained with the previous cipher
// line, written as 64-character text lines after a "Cryptia" header, ending in a check line that
// hashes the plain text through the same rounds. The game only deciphers; EncipherLines is for the
// authoring tool and the tests.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

using TCipherBlock = std::array<std::uint8_t, 48>;

class TDrelCrypt {
 public:
  TDrelCrypt() = delete;

  static constexpr int kBlockSize = 48;
  static constexpr int kLineCapacity = 10000;
  static constexpr std::string_view kHeader = "Cryptia";
  static constexpr std::string_view kAlphabet = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ+/";

  // Reads and deciphers fileName into lines[0 .. count - 1] (capacity lines.size(), 10000 in the
  // game), the check line removed. Lines already produced stay on failure; use them only after success.
  static void DecipherFile(const std::string& fileName, const std::string& passPhrase, std::span<std::string> lines,
                           int& count, std::string& result);

  // "CheckCode:" and 64 characters over lines[0 .. n - 1].
  static std::string CheckCodeLine(std::span<const std::string> lines, int n);

  // The file lines (header first) that DecipherFile turns back into plainLines under passPhrase.
  // Plain lines must not hold CR LF. Padding of a short last block is zero bytes.
  static std::vector<std::string> EncipherLines(std::span<const std::string> plainLines, const std::string& passPhrase);

  // The rounds and block codecs.
  static void KeyStep(TCipherBlock& block, std::uint8_t keyChar);
  static void UnKeyStep(TCipherBlock& block, std::uint8_t keyChar);
  static void ApplyKey(TCipherBlock& block, std::string_view key);
  static void RemoveKey(TCipherBlock& block, std::string_view key);
  static void RotateRight(std::array<std::uint8_t, 48>& values, int k);
  static std::string EncodeBlock(const TCipherBlock& block);
  // Fails with "【エラー】不正な文字：" and the first character outside the alphabet.
  static bool DecodeBlock(std::string_view text, TCipherBlock& block, std::string& result);
};
