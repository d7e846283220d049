// Loading, indexing and moving through a script's lines; registering commands and handlers.
#include "engine/DrelScript.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/Assert.h"
#include "engine/DrelCrypt.h"
#include "engine/GameFiles.h"
#include "engine/Result.h"
#include "engine/ShiftJis.h"
#include "platform/SjisLiteral.h"

namespace {

// "//" and everything after it; a double-byte character never counts as half of the mark.
std::string WithoutComment(const std::string& line) {
  const std::size_t mark = FindSjis(line, "//");
  return mark == std::string::npos ? line : line.substr(0, mark);
}

bool FileExists(const std::string& fileName) {
  std::error_code ignored;
  return std::filesystem::exists(GameFilePath(fileName), ignored);
}

}  // namespace

void TDrelScript::LoadScript(const std::string& fileName, const std::string& passPhrase, std::string& result) {
  // The table holds 10000 lines, so a 10000-line file deciphers but LoadLines then refuses it,
  // keeping its last slot for "#stop".
  std::vector<std::string> plain(kLineCapacity);
  int count = 0;
  TDrelCrypt::DecipherFile(fileName, passPhrase, plain, count, result);
  // Returning here skips LoadLines, so the installed script stays as it was.
  if (!Succeeded(result)) return;
  LoadLines(fileName, plain, count, result);
}

void TDrelScript::LoadLines(const std::string& fileName, std::span<const std::string> lines, int count,
                            std::string& result) {
  DREL_ASSERT(count >= 0 && static_cast<std::size_t>(count) <= lines.size(), "DrelScript");
  if (!FileExists(fileName)) {
    result = kErrorTag + "存在しないファイル："_sj + fileName;
    return;
  }
  // One slot of the table is kept for the closing "#stop".
  if (count > kLineCapacity - 1) {
    result = kErrorTag + "行数超過："_sj + fileName;
    return;
  }
  // The new table and labels are built in locals and moved in only at the end, so any failure
  // leaves the previous script whole.
  std::vector<std::string> cleaned;
  cleaned.reserve(static_cast<std::size_t>(count) + 1);
  std::unordered_map<std::string, int> labels;
  std::vector<std::string> words;
  for (int i = 0; i < count; ++i) {
    std::string line = WithoutComment(lines[static_cast<std::size_t>(i)]);
    TDrelScriptCommand::SplitWords(line, words);
    // A label line keeps only its label, whatever follows it.
    if (IsLabelAt(words.front(), 1)) {
      line = words.front();
      // The label maps to i, which is also its index in cleaned, because each input line adds
      // exactly one cleaned line.
      if (!labels.emplace(line, i).second) {
        result = kErrorTag;
        result.append("ラベル重複："_sj).append(line).append("\r\nin ").append(fileName);
        return;
      }
    }
    cleaned.push_back(std::move(line));
  }
  // "#stop" lands at index count, where AtEnd becomes true.
  cleaned.emplace_back("#stop");

  lines_ = std::move(cleaned);
  labelLines_ = std::move(labels);
  scriptName_ = fileName;
  position_ = 0;
  result = kSuccess;
}

void TDrelScript::GotoLabel(const std::string& label, std::string& result) {
  if (!IsLabelAt(label, 1)) {
    result = InScript(kErrorTag + "不正なアドレス名："_sj + label);
    return;
  }
  const auto found = labelLines_.find(label);
  if (found == labelLines_.end()) {
    result = InScript(kErrorTag + label + "が見つかりませんでした。"_sj);
    return;
  }
  // The label line itself is the next line fetched.
  position_ = found->second;
  result = kSuccess;
}

void TDrelScript::FetchLine(std::string& line) {
  // Past the end, "#stop" comes back and position does not move.
  if (position_ >= LineCount()) {
    line = "#stop";
    return;
  }
  line = lines_[static_cast<std::size_t>(position_)];
  ++position_;
}

bool TDrelScript::IsLabelAt(std::string_view text, int index) {
  // Index 0, or any index on empty text, is never a label position.
  if (index < 1 || static_cast<std::size_t>(index) > text.size()) return false;
  const std::size_t target = static_cast<std::size_t>(index) - 1;
  std::size_t pos = 0;
  while (pos < target) pos += CharLengthAt(text, pos);
  // Landing past the target means it is the second byte of a double-byte character.
  return pos == target && text[pos] == '@';
}

void TDrelScript::AddCommand(const std::string& name, TCommandHandler handler, int count) {
  AddCommand(name, handler, count, count);
}

void TDrelScript::AddCommand(const std::string& name, TCommandHandler handler, int minParams, int maxParams) {
  // A name registered twice is kept both times, the earlier entry first.
  commands_.emplace_back(name, handler, minParams, maxParams);
}

void TDrelScript::SetParagraphHandler(TParagraphHandler handler) {
  paragraphHandler_ = handler;
  // Paragraph mode and line mode exclude each other, so setting one clears the other's handlers.
  lineHandler_ = nullptr;
  pageHandler_ = nullptr;
}

void TDrelScript::SetLineHandlers(TLineHandler lineHandler, TPageHandler pageHandler) {
  lineHandler_ = lineHandler;
  pageHandler_ = pageHandler;
  paragraphHandler_ = nullptr;
}

std::string TDrelScript::InScript(const std::string& message) const { return message + "\r\nin " + scriptName_; }

std::string TDrelScript::KickLoopMessage() const { return kErrorTag + "Kickループが終わらないin "_sj + scriptName_; }
