/*
 * Writes and reads the game's text files, mapping each game file name to a native path with
 * GameFilePath. Reading loads the whole file into memory, then ReadLines cuts it at LF, drops a CR
 * that sits just before an LF, and hands each line to a callback that refuses once its capacity is
 * reached. InTextSet fills a fixed span and InTextLines a list it grows. Each entry point puts
 * kSuccess or an error-tagged message naming the file in result.
 */
#include "engine/DrelFileAccess.h"

#include <cstdio>
#include <filesystem>
#include <string_view>

#include "engine/GameFiles.h"
#include "engine/Result.h"
#include "engine/ShiftJis.h"
#include "platform/SjisLiteral.h"

void TDrelFileAccess::OutText(const std::string& fileName, const std::string& text, bool append, std::string& result) {
  const std::string path = GameFilePath(fileName);
  std::FILE* file = std::fopen(path.c_str(), append ? "ab" : "wb");
  bool ok = file != nullptr;
  if (ok) {
    // The flush and the close run even after a failed write, so the file is always closed; ok
    // keeps any earlier failure.
    ok = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    ok = std::fflush(file) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;
  }
  result = ok ? kSuccess : kErrorTag + "【TDrelFileAccess.OutText】"_sj + fileName;
}

namespace {

// The whole file's bytes; false on any read error (a folder in place of the file included).
bool ReadWholeFile(const std::string& path, std::string& content) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  char buffer[65536];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) content.append(buffer, got);
  const bool ok = std::ferror(file) == 0;
  std::fclose(file);
  return ok;
}

// Reads the file and hands its lines to addLine, which returns false when it can take no more.
// False only when there is no such file.
template <typename AddLine>
bool ReadLines(const std::string& fileName, AddLine addLine, std::string& result) {
  const std::string path = GameFilePath(fileName);
  std::error_code error;
  // With an error_code, exists does not throw; a status that cannot be read counts as no file.
  if (!std::filesystem::exists(path, error)) {
    result = kErrorTag + "存在しないファイル："_sj + fileName;
    return false;
  }
  const std::string failed = kErrorTag + "【TDrelFileAccess.InTextSet】"_sj + fileName;
  std::string content;
  if (!ReadWholeFile(path, content)) {
    result = failed;
    return true;
  }
  std::size_t start = 0;
  // An empty file gives no lines, and a final LF leaves start equal to the size, so no empty line
  // follows it.
  while (start < content.size()) {
    std::size_t newline = content.find('\n', start);
    std::size_t end = newline == std::string::npos ? content.size() : newline;
    std::size_t next = newline == std::string::npos ? content.size() : newline + 1;
    // The CR is dropped only before an LF: a last line "ab\r" with no LF after it stays "ab\r".
    if (end > start && content[end - 1] == '\r' && newline != std::string::npos) --end;
    if (!addLine(std::string_view(content).substr(start, end - start))) {
      result = failed;
      return true;
    }
    start = next;
  }
  result = kSuccess;
  return true;
}

}  // namespace

void TDrelFileAccess::InTextSet(const std::string& fileName, std::span<std::string> lines, int& count,
                                std::string& result) {
  std::size_t read = 0;
  auto addLine = [&](std::string_view line) {
    // Refusing makes ReadLines report failure, while read still counts the lines already stored.
    if (read >= lines.size()) return false;
    lines[read++].assign(line);
    return true;
  };
  // A missing file leaves count as it was.
  if (ReadLines(fileName, addLine, result)) count = static_cast<int>(read);
}

void TDrelFileAccess::InTextLines(const std::string& fileName, std::size_t capacity, std::vector<std::string>& lines,
                                  std::string& result) {
  // The list is cleared first, so a missing file leaves it empty, unlike InTextSet, which keeps
  // the old count.
  lines.clear();
  auto addLine = [&](std::string_view line) {
    if (lines.size() >= capacity) return false;
    lines.emplace_back(line);
    return true;
  };
  ReadLines(fileName, addLine, result);
}
