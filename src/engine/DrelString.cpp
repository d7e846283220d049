/*
 * Byte-counted left and right slices, and a split that finds each delimiter only where a Shift-JIS
 * character starts.
 */
#include "engine/DrelString.h"

#include "engine/ShiftJis.h"

std::string TDrelString::Left(std::string_view s, int n) {
  if (n <= 0) return {};
  return std::string(s.substr(0, static_cast<std::size_t>(n)));
}

std::string TDrelString::Right(std::string_view s, int n) {
  if (n <= 0) return {};
  std::size_t count = static_cast<std::size_t>(n);
  // Without this check, size minus count would wrap below zero.
  if (count >= s.size()) return std::string(s);
  return std::string(s.substr(s.size() - count));
}

void TDrelString::Split(std::string_view text, std::string_view delimiter, std::vector<std::string>& parts) {
  if (delimiter.empty()) return;
  parts.clear();
  for (;;) {
    std::size_t found = FindSjis(text, delimiter);
    if (found == std::string_view::npos) {
      parts.emplace_back(text);
      return;
    }
    parts.emplace_back(text.substr(0, found));
    // The part and its delimiter go together: "a,,b" split at "," gives "a", "" and "b".
    text.remove_prefix(found + delimiter.size());
  }
}
