/*
 * Text files are enciphered line by line. Each plain block has the pass phrase applied first and
 * then the previous cipher line (the header line, for the first block). It is then written as 64
 * characters of kAlphabet, six bits each, with a 65th length character when the last block is
 * short. Deciphering removes the keys in the reverse order, splits the bytes into CR LF lines, and
 * requires the last line to equal the check code of all lines before it. The check code comes from
 * keying a fixed block with every line in turn, so any changed byte or wrong pass phrase is likely
 * to show up as a mismatch.
 */
#include "engine/DrelCrypt.h"

#include <algorithm>
#include <cstring>

#include "engine/DrelFileAccess.h"
#include "engine/Result.h"
#include "platform/SjisLiteral.h"

namespace {

constexpr std::string_view kCheckCodePrefix = "CheckCode:";

// The round parameters of one key character.
struct TRound {
  int rotateHigh;      // 1..4
  int rotateLow;       // 9..12
  std::uint8_t times;  // odd, 3..33
  std::uint8_t undo;   // times's inverse modulo 256
};

// For odd m, the x with x * m = 1 (mod 256); Newton's iteration doubles the correct bits each time.
constexpr std::uint8_t InverseMod256(std::uint8_t m) {
  std::uint8_t x = m;  // correct to 3 bits for any odd m
  // Three steps give 6, 12 and then 24 correct bits, at least the 8 needed. For example, m = 5
  // goes 5 → 141 → 205, and 5 * 205 = 1025 = 4 * 256 + 1.
  for (int i = 0; i < 3; ++i) x = static_cast<std::uint8_t>(x * (2 - m * x));
  return x;
}

constexpr std::array<TRound, 256> MakeRounds() {
  std::array<TRound, 256> rounds{};
  for (int c = 0; c < 256; ++c) {
    // The multiplier is always odd, so it has an inverse mod 256. For example, c = 65 gives
    // rotateHigh 2, rotateLow 9, times 5 and undo 205.
    const auto times = static_cast<std::uint8_t>((c % 16) * 2 + 3);
    rounds[static_cast<std::size_t>(c)] = {c / 64 + 1, (c / 16) % 4 + 9, times, InverseMod256(times)};
  }
  return rounds;
}

constexpr std::array<TRound, 256> kRounds = MakeRounds();

constexpr std::array<std::int8_t, 256> MakeAlphabetIndex() {
  std::array<std::int8_t, 256> index{};
  // -1 marks every byte outside the alphabet, so both decoders report it as a bad character.
  index.fill(-1);
  for (std::size_t i = 0; i < TDrelCrypt::kAlphabet.size(); ++i)
    index[static_cast<unsigned char>(TDrelCrypt::kAlphabet[i])] = static_cast<std::int8_t>(i);
  return index;
}

constexpr std::array<std::int8_t, 256> kAlphabetIndex = MakeAlphabetIndex();

int AlphabetIndex(char c) { return kAlphabetIndex[static_cast<unsigned char>(c)]; }

std::string BadCharacter(char c) { return kErrorTag + "不正な文字："_sj + std::string(1, c); }

// Collects deciphered bytes into lines that end with CR LF.
class TLineSplitter {
 public:
  // Lines are written into the caller's table, and count is the caller's variable, so the caller
  // sees how many lines were filled even after a failure.
  TLineSplitter(std::span<std::string> lines, int& count) : lines_(lines), count_(count) {}

  // False when the table is full.
  bool Put(const std::uint8_t* bytes, int n) {
    for (int i = 0; i < n; ++i) {
      pending_.push_back(static_cast<char>(bytes[i]));
      const std::size_t size = pending_.size();
      // The pair is checked after every byte, so a CR LF split across two blocks is still found.
      if (size >= 2 && pending_[size - 2] == '\r' && pending_[size - 1] == '\n') {
        pending_.resize(size - 2);
        if (!Emit()) return false;
      }
    }
    return true;
  }

  // Bytes after the last CR LF become one more line, and this fails only when the table has no
  // room for it.
  bool Finish() { return pending_.empty() || Emit(); }

 private:
  bool Emit() {
    if (static_cast<std::size_t>(count_) >= lines_.size()) return false;
    // The swap moves the text without copying. The clear then drops the old slot contents that the
    // swap handed back.
    lines_[static_cast<std::size_t>(count_)].swap(pending_);
    pending_.clear();
    ++count_;
    return true;
  }

  std::span<std::string> lines_;
  int& count_;
  std::string pending_;
};

// Deciphers one cipher line with its key and hands its bytes on; false with result set on failure.
bool DecipherLine(std::string_view line, std::string_view passPhrase, std::string_view previousLine,
                  TLineSplitter& splitter, std::string& result) {
  int length = TDrelCrypt::kBlockSize;
  // A 65-character line carries its real byte count as the last character's alphabet index plus 1.
  // For example, index 9 means 10 bytes.
  if (line.size() == 65) {
    const int index = AlphabetIndex(line[64]);
    if (index < 0) {
      result = BadCharacter(line[64]);
      return false;
    }
    length = index + 1;
  } else if (line.size() != 64) {
    result = kErrorTag + "不正な行："_sj + std::string(line);
    return false;
  }
  TCipherBlock block;
  if (!TDrelCrypt::DecodeBlock(line.substr(0, 64), block, result)) return false;
  // The keys come off in the reverse of the order EncipherLines put them on: the previous cipher
  // line first, then the pass phrase.
  TDrelCrypt::RemoveKey(block, previousLine);
  TDrelCrypt::RemoveKey(block, passPhrase);
  // An index of up to 63 can claim as many as 64 bytes, more than one block holds.
  if (length > TDrelCrypt::kBlockSize || !splitter.Put(block.data(), length)) {
    result = kErrorTag + "復号化失敗"_sj;
    return false;
  }
  return true;
}

}  // namespace

void TDrelCrypt::RotateRight(std::array<std::uint8_t, 48>& values, int k) {
  std::array<std::uint8_t, 48> rotated;
  for (int j = 0; j < kBlockSize; ++j)
    rotated[static_cast<std::size_t>((j + k) % kBlockSize)] = values[static_cast<std::size_t>(j)];
  values = rotated;
}

// The nibble rotations read from a doubled copy of the block, so each output byte is one high and
// one low nibble fetched at a fixed offset; no per-byte modulo.
void TDrelCrypt::KeyStep(TCipherBlock& block, std::uint8_t keyChar) {
  const TRound& round = kRounds[keyChar];
  std::uint8_t twice[2 * kBlockSize];
  std::memcpy(twice, block.data(), kBlockSize);
  std::memcpy(twice + kBlockSize, block.data(), kBlockSize);
  // high[i] is block[(i - rotateHigh) mod size] and low[i] is block[(i - rotateLow) mod size]. For
  // example, with rotateHigh 2, high[0] is block[46].
  const std::uint8_t* high = twice + kBlockSize - round.rotateHigh;
  const std::uint8_t* low = twice + kBlockSize - round.rotateLow;
  for (int i = 0; i < kBlockSize; ++i) {
    const auto mixed = static_cast<std::uint8_t>((high[i] & 0xF0) | (low[i] & 0x0F));
    // The arithmetic wraps mod 256. Adding i + 1 makes the result depend on the byte's position.
    block[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(mixed * round.times + i + 1);
  }
}

void TDrelCrypt::UnKeyStep(TCipherBlock& block, std::uint8_t keyChar) {
  const TRound& round = kRounds[keyChar];
  std::uint8_t twice[2 * kBlockSize];
  for (int i = 0; i < kBlockSize; ++i) {
    // The steps are undone in reverse: subtract i + 1 first, then multiply by the inverse.
    const auto v = static_cast<std::uint8_t>(block[static_cast<std::size_t>(i)] - i - 1);
    twice[i] = twice[i + kBlockSize] = static_cast<std::uint8_t>(v * round.undo);
  }
  // In KeyStep, output byte j got its high nibble from index j - rotateHigh. So the source byte's
  // high nibble is read at j + rotateHigh here, and likewise for the low nibble.
  const std::uint8_t* high = twice + round.rotateHigh;
  const std::uint8_t* low = twice + round.rotateLow;
  for (int i = 0; i < kBlockSize; ++i)
    block[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>((high[i] & 0xF0) | (low[i] & 0x0F));
}

void TDrelCrypt::ApplyKey(TCipherBlock& block, std::string_view key) {
  for (char c : key) KeyStep(block, static_cast<std::uint8_t>(c));
}

void TDrelCrypt::RemoveKey(TCipherBlock& block, std::string_view key) {
  // Each step must be undone last-first, so the key is walked backwards.
  for (auto it = key.rbegin(); it != key.rend(); ++it) UnKeyStep(block, static_cast<std::uint8_t>(*it));
}

std::string TDrelCrypt::EncodeBlock(const TCipherBlock& block) {
  std::string text;
  text.reserve(64);
  for (std::size_t i = 0; i < block.size(); i += 3) {
    // Three bytes make 24 bits, split into four 6-bit indices from the highest bits down. For
    // example, the bytes 0, 0, 1 give the indices 0, 0, 0, 1.
    const std::uint32_t bits = (std::uint32_t{block[i]} << 16) | (std::uint32_t{block[i + 1]} << 8) | block[i + 2];
    for (int shift = 18; shift >= 0; shift -= 6) text.push_back(kAlphabet[(bits >> shift) & 63]);
  }
  return text;
}

bool TDrelCrypt::DecodeBlock(std::string_view text, TCipherBlock& block, std::string& result) {
  // The text must hold at least 64 characters. The caller passes the first 64 of a line whose
  // length it has already checked.
  for (std::size_t group = 0; group < 16; ++group) {
    std::uint32_t bits = 0;
    for (std::size_t k = 0; k < 4; ++k) {
      const char c = text[group * 4 + k];
      const int index = AlphabetIndex(c);
      if (index < 0) {
        result = BadCharacter(c);
        return false;
      }
      bits = (bits << 6) | static_cast<std::uint32_t>(index);
    }
    block[group * 3] = static_cast<std::uint8_t>(bits >> 16);
    block[group * 3 + 1] = static_cast<std::uint8_t>(bits >> 8);
    block[group * 3 + 2] = static_cast<std::uint8_t>(bits);
  }
  return true;
}

std::string TDrelCrypt::CheckCodeLine(std::span<const std::string> lines, int n) {
  TCipherBlock block;
  // Starting from the fixed values 1, 2, 3 and so on, each line in turn is applied as a key. The
  // result therefore depends on every byte and on the order of the lines.
  for (int i = 0; i < kBlockSize; ++i) block[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i + 1);
  for (int i = 0; i < n; ++i) ApplyKey(block, lines[static_cast<std::size_t>(i)]);
  return std::string(kCheckCodePrefix) + EncodeBlock(block);
}

void TDrelCrypt::DecipherFile(const std::string& fileName, const std::string& passPhrase, std::span<std::string> lines,
                              int& count, std::string& result) {
  std::vector<std::string> raw;
  TDrelFileAccess::InTextLines(fileName, kLineCapacity, raw, result);
  if (!Succeeded(result)) return;
  const int rawCount = static_cast<int>(raw.size());
  // The first file line must be exactly kHeader. It also serves as the previous line that keys the
  // first cipher line.
  if (rawCount < 1 || raw[0] != kHeader) {
    result = kErrorTag + "不正なヘッダ"_sj;
    return;
  }
  // count is reset here because the splitter only adds to it.
  count = 0;
  TLineSplitter splitter(lines, count);
  for (int j = 1; j < rawCount; ++j) {
    // Passing the preceding raw line chains the lines together, so the file must be read in order,
    // starting from the header.
    if (!DecipherLine(raw[static_cast<std::size_t>(j)], passPhrase, raw[static_cast<std::size_t>(j - 1)], splitter,
                      result))
      return;
  }
  // A full table or a file with no output at all is reported as a failed decipher.
  if (!splitter.Finish() || count == 0) {
    result = kErrorTag + "復号化失敗"_sj;
    return;
  }
  const int last = count - 1;
  // The last line must equal the check code of the lines before it, or the data is rejected.
  if (lines[static_cast<std::size_t>(last)] != CheckCodeLine(lines, last)) {
    result = kErrorTag + "不正なデータ"_sj;
    return;
  }
  // The check-code line stays in the table but is left out of count.
  count = last;
  result = kSuccess;
}

std::vector<std::string> TDrelCrypt::EncipherLines(std::span<const std::string> plainLines,
                                                   const std::string& passPhrase) {
  std::string plain;
  for (const std::string& line : plainLines) plain += line + "\r\n";
  // The check code is taken over the plain lines before the CR LF is added, matching how
  // DecipherFile checks it against lines that were split without CR LF.
  plain += CheckCodeLine(plainLines, static_cast<int>(plainLines.size())) + "\r\n";

  std::vector<std::string> file{std::string(kHeader)};
  for (std::size_t start = 0; start < plain.size(); start += kBlockSize) {
    const std::size_t length = std::min<std::size_t>(kBlockSize, plain.size() - start);
    // The block starts zeroed, so the tail of a short last block is zero. Its real length travels
    // in the 65th character.
    TCipherBlock block{};
    std::memcpy(block.data(), plain.data() + start, length);
    ApplyKey(block, passPhrase);
    // file.back() is the cipher line just written, or the header for the first block, which is the
    // same previousLine that DecipherLine removes.
    ApplyKey(block, file.back());
    std::string line = EncodeBlock(block);
    // A short block ends with kAlphabet[length - 1]. When the plain text fills its last block
    // exactly, there is no 65th character, and the line reads back as a full block.
    if (length < kBlockSize) line.push_back(kAlphabet[length - 1]);
    file.push_back(std::move(line));
  }
  return file;
}
