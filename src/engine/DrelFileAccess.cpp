#include "engine/DrelFileAccess.h"

#include <cstdio>
#include <filesystem>

#include "engine/Result.h"
#include "engine/ShiftJis.h"

void TDrelFileAccess::OutText(const std::string& fileName, const std::string& text, bool append, std::string& result) {
  const std::string path = NativePath(fileName);
  std::FILE* file = std::fopen(path.c_str(), append ? "ab" : "wb");
  bool ok = file != nullptr;
  if (ok) {
    ok = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    ok = std::fflush(file) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;
  }
  result = ok ? kSuccess : kErrorTag + "【TDrelFileAccess.OutText】" + fileName;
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

}  // namespace

void TDrelFileAccess::InTextSet(const std::string& fileName, std::span<std::string> lines, int& count,
                                std::string& result) {
  const std::string path = NativePath(fileName);
  std::error_code error;
  if (!std::filesystem::exists(path, error)) {
    result = kErrorTag + "存在しないファイル：" + fileName;
    return;
  }
  const std::string failed = kErrorTag + "【TDrelFileAccess.InTextSet】" + fileName;
  count = 0;
  std::string content;
  if (!ReadWholeFile(path, content)) {
    result = failed;
    return;
  }
  std::size_t start = 0;
  while (start < content.size()) {
    std::size_t newline = content.find('\n', start);
    std::size_t end = newline == std::string::npos ? content.size() : newline;
    std::size_t next = newline == std::string::npos ? content.size() : newline + 1;
    if (end > start && content[end - 1] == '\r' && newline != std::string::npos) --end;
    if (static_cast<std::size_t>(count) >= lines.size()) {
      result = failed;
      return;
    }
    lines[static_cast<std::size_t>(count)].assign(content, start, end - start);
    ++count;
    start = next;
  }
  result = kSuccess;
}
