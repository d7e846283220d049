#include "engine/DrelScriptCommand.h"

#include <string_view>
#include <utility>

#include "engine/Assert.h"
#include "engine/DrelString.h"
#include "engine/Result.h"
#include "engine/ShiftJis.h"
#include "platform/SjisLiteral.h"

namespace {

constexpr std::string_view kFullWidthSpace = "\x81\x40";

bool IsBlank(std::string_view character) {
  return character == " " || character == "\t" || character == kFullWidthSpace;
}

// Every run of blanks becomes one half-width space. Walking character by character keeps a
// double-byte character whose bytes merely look like a blank (or like half of one) intact.
std::string CollapseBlanks(std::string_view line) {
  std::string collapsed;
  collapsed.reserve(line.size());
  bool afterBlank = false;
  for (std::size_t pos = 0; pos < line.size();) {
    const std::string_view character = line.substr(pos, CharLengthAt(line, pos));
    const bool blank = IsBlank(character);
    if (!blank)
      collapsed.append(character);
    else if (!afterBlank)
      collapsed.push_back(' ');
    afterBlank = blank;
    pos += character.size();
  }
  return collapsed;
}

// Leading and trailing bytes with a code of 32 or less go.
std::string_view Trim(std::string_view text) {
  auto isControlOrSpace = [](char c) { return static_cast<unsigned char>(c) <= 32; };
  while (!text.empty() && isControlOrSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isControlOrSpace(text.back())) text.remove_suffix(1);
  return text;
}

char FoldCase(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Equal ignoring the case of single-byte letters; the bytes of a double-byte character must match
// exactly, since its second byte may fall in the letter range ("ア" and "ヂ" differ only there).
bool SameTextIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t pos = 0; pos < a.size();) {
    const std::size_t length = CharLengthAt(a, pos);
    if (length == 1) {
      if (FoldCase(a[pos]) != FoldCase(b[pos])) return false;
    } else if (a.compare(pos, length, b, pos, length) != 0) {
      return false;
    }
    pos += length;
  }
  return true;
}

}  // namespace

TDrelScriptCommand::TDrelScriptCommand(std::string name, TCommandHandler handler, int minParams, int maxParams)
    : name_(std::move(name)), minParams_(minParams), maxParams_(maxParams), handler_(handler) {
  DREL_ASSERT(handler_ != nullptr, "DrelScriptCommand");
  DREL_ASSERT(minParams_ >= 0 && minParams_ <= maxParams_, "DrelScriptCommand");
}

void TDrelScriptCommand::Execute(const std::string& line, std::string& result) const {
  std::vector<std::string> words;
  SplitWords(line, words);
  Execute(line, words, result);
}

void TDrelScriptCommand::Execute(const std::string& line, const std::vector<std::string>& words,
                                 std::string& result) const {
  if (!IsCommandWord(words.front(), name_)) {
    result = kNotApplied;
    return;
  }
  const auto parameters = static_cast<long long>(words.size()) - 1;
  if (parameters < minParams_)
    result = kErrorTag + "パラメータ過少："_sj + line;
  else if (parameters > maxParams_)
    result = kErrorTag + "パラメータ過多："_sj + line;
  else
    handler_(words, result);
}

bool TDrelScriptCommand::IsCommand(const std::string& line, const std::string& name) {
  std::vector<std::string> words;
  SplitWords(line, words);
  return IsCommandWord(words.front(), name);
}

bool TDrelScriptCommand::IsCommandWord(const std::string& firstWord, const std::string& name) {
  return SameTextIgnoringCase(firstWord, name);
}

bool TDrelScriptCommand::GetWord(const std::string& line, int index, std::string& word) {
  std::vector<std::string> words;
  SplitWords(line, words);
  if (index < 0 || static_cast<std::size_t>(index) >= words.size()) return false;
  word = words[static_cast<std::size_t>(index)];
  return true;
}

void TDrelScriptCommand::SplitWords(const std::string& line, std::vector<std::string>& words) {
  const std::string collapsed = CollapseBlanks(line);
  TDrelString::Split(Trim(collapsed), " ", words);
}
