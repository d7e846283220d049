// Script files for the script engine's tests: plain lines enciphered the way the story file is,
// written with CR LF, and loaded through the real loader.
#pragma once

#include <string>
#include <vector>

#include "engine/DrelCrypt.h"
#include "engine/Result.h"
#include "engine/ShiftJis.h"
#include "support/TestSupport.h"

inline const std::string kScriptPass = "Quandetris";

inline void WriteScriptFile(const std::string& gameName, const std::vector<std::string>& plainLines,
                            const std::string& passPhrase = kScriptPass) {
  std::string bytes;
  for (const std::string& line : TDrelCrypt::EncipherLines(plainLines, passPhrase)) bytes += line + "\r\n";
  WriteFileBytes(NativePath(gameName), bytes);
}

// A readable view of Shift-JIS lines for failure messages: UTF-8, joined by " | ".
inline std::string Shown(const std::vector<std::string>& lines) {
  std::string shown = "[";
  for (std::size_t i = 0; i < lines.size(); ++i) shown += (i ? " | " : "") + Utf8(lines[i]);
  return shown + "]";
}

// A result string that must be "【成功】", shown as UTF-8 when it is not.
#define EXPECT_SUCCEEDED(result) EXPECT_EQ(Utf8(kSuccess), Utf8(result))
#define ASSERT_SUCCEEDED(result) ASSERT_EQ(Utf8(kSuccess), Utf8(result))
