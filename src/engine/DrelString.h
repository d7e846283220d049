// Left and right parts of a Shift-JIS string and splitting at a delimiter.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class TDrelString {
 public:
  TDrelString() = delete;

  // The first n bytes of s (all of s if shorter; empty for n <= 0).
  static std::string Left(std::string_view s, int n);
  // The last n bytes of s (all of s if n reaches its length; empty for n <= 0).
  static std::string Right(std::string_view s, int n);
  // n delimiters give n + 1 parts, empty ones kept; a match never starts on the second byte of a
  // double-byte character. An empty delimiter leaves parts as it was.
  static void Split(std::string_view text, std::string_view delimiter, std::vector<std::string>& parts);
};
