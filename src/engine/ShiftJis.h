// Shift-JIS (code page 932) in one place: every game string is Shift-JIS bytes, and only the
// edges of the program (file names, glyph lookup, tools, test messages) see UTF-8.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// A lead byte opens a double-byte character; its trail byte may be 0x40..0xFC, "\" and "@" included.
constexpr bool IsLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

// Bytes taken by the character starting at pos: 2 for a lead byte with a byte after it, else 1.
std::size_t CharLengthAt(std::string_view text, std::size_t pos);

// First occurrence of needle at or after from that begins on a character boundary
// (never on the second byte of a double-byte character); npos when there is none.
std::size_t FindSjis(std::string_view text, std::string_view needle, std::size_t from = 0);

// Strict conversions through iconv's CP932: nullopt when the input is not valid in its encoding.
std::optional<std::string> Cp932ToUtf8(std::string_view sjis);
std::optional<std::string> Utf8ToCp932(std::string_view utf8);

// For messages and tools: undecodable bytes become "?" instead of failing.
std::string Cp932ToUtf8Lenient(std::string_view sjis);

// A game file name ("dat\タ2.wav") as a native path ("dat/タ2.wav" in UTF-8). A backslash becomes "/"
// only where it is a character of its own, not the trail byte of a double-byte character.
// Undecodable bytes become "?".
std::string NativePath(std::string_view gameName);
