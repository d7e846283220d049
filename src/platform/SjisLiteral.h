// Game text written in the source: "攻撃力"_sj is the Shift-JIS (CP932) form of the UTF-8 text
// between the quotes, converted while compiling with a table made from iconv at build time, so it
// holds the bytes the run-time conversion (Utf8ToCp932 in engine/ShiftJis.h) gives. It names a
// static, NUL-terminated char array, as a plain literal does: it works as const char*,
// std::string_view and std::string, in sizeof and in constant expressions, and costs nothing at run
// time. It lives in the lowest layer because the platform's font table names faces in Shift-JIS.
//
// A character CP932 lacks stops the build at CharacterNotInCp932<'U', '+', ...>, which spells its
// code point (so do the tag characters U+E0000 to U+E007F, which iconv would drop without a trace);
// text that is not UTF-8 (a "\x83" escape: raw bytes) stops it at NotUtf8AtByte<index>.
// There is no character form: a Shift-JIS character may take two bytes, so it is a one-character
// string.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/Cp932Table.h"

namespace sjis {

#ifdef __GNUC_EXECUTION_CHARSET_NAME
// The conversion reads the literal's UTF-8; a compiler switch would hand it over converted.
static_assert(std::string_view(__GNUC_EXECUTION_CHARSET_NAME) == "UTF-8",
              "_sj literals need UTF-8 string literals: build without an execution character set switch");
#endif

// The Shift-JIS code of a character (one byte below 0x100), or -1 when CP932 lacks it.
constexpr int Cp932Code(char32_t codePoint) {
  if (codePoint < 0x80) return static_cast<int>(codePoint);
  std::size_t low = 0, high = std::size(kCp932Table);
  while (low < high) {
    const std::size_t middle = (low + high) / 2;
    const char32_t found = kCp932Table[middle] >> 16;
    if (found == codePoint) return static_cast<int>(kCp932Table[middle] & 0xFFFF);
    if (found < codePoint)
      low = middle + 1;
    else
      high = middle;
  }
  return -1;
}

// The character starting at text[at]: its code point and its length in bytes, 0 when the bytes there
// are not UTF-8 (a stray or missing continuation byte, an overlong form, a surrogate, beyond U+10FFFF).
struct TUtf8Char {
  char32_t CodePoint;
  std::size_t Length;
};

constexpr TUtf8Char DecodeUtf8(const char* text, std::size_t size, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char first = byte(at);
  if (first < 0x80) return {first, 1};
  std::size_t length = 0;
  char32_t codePoint = 0, lowest = 0;
  if (first >= 0xC2 && first <= 0xDF) {
    length = 2, codePoint = first & 0x1F, lowest = 0x80;
  } else if (first >= 0xE0 && first <= 0xEF) {
    length = 3, codePoint = first & 0x0F, lowest = 0x800;
  } else if (first >= 0xF0 && first <= 0xF4) {
    length = 4, codePoint = first & 0x07, lowest = 0x10000;
  } else {
    return {0, 0};
  }
  if (at + length > size) return {0, 0};
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return {0, 0};
    codePoint = (codePoint << 6) | (byte(at + i) & 0x3F);
  }
  if (codePoint < lowest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) return {0, 0};
  return {codePoint, length};
}

// The outcome of converting a text: its Shift-JIS size, or where and why it stopped.
struct TConversion {
  enum class TFault { None, NotUtf8, NotInCp932 };
  std::size_t Size = 0;  // bytes written (when there is no fault)
  TFault Fault = TFault::None;
  std::size_t At = 0;      // index of the first byte of the character that stopped it
  char32_t CodePoint = 0;  // the character CP932 lacks
};

// Converts text[0, size) into out (which may be null, to learn the size first).
constexpr TConversion ToShiftJis(const char* text, std::size_t size, char* out) {
  TConversion result;
  for (std::size_t at = 0; at < size;) {
    const TUtf8Char c = DecodeUtf8(text, size, at);
    if (c.Length == 0) return {result.Size, TConversion::TFault::NotUtf8, at, 0};
    const int code = Cp932Code(c.CodePoint);
    if (code < 0) return {result.Size, TConversion::TFault::NotInCp932, at, c.CodePoint};
    if (code >= 0x100) {
      if (out) out[result.Size] = static_cast<char>(code >> 8);
      ++result.Size;
    }
    if (out) out[result.Size] = static_cast<char>(code & 0xFF);
    ++result.Size;
    at += c.Length;
  }
  return result;
}

// "U+" and at least four hexadecimal digits, as the code point of a missing character is shown.
struct TCodePointName {
  char Text[8];
  std::size_t Size;
};

consteval TCodePointName NameOf(char32_t codePoint) {
  TCodePointName name{{'U', '+'}, 2};
  std::size_t digits = 4;
  while (digits < 6 && (codePoint >> (4 * digits)) != 0) ++digits;
  for (std::size_t i = digits; i-- > 0;) name.Text[name.Size++] = "0123456789ABCDEF"[(codePoint >> (4 * i)) & 0xF];
  return name;
}

// The compile errors: instantiating one fails, and the compiler shows its template arguments.
template <char... CodePoint>
struct CharacterNotInCp932 {
  static_assert(sizeof...(CodePoint) == 0, "a _sj literal holds a character that Shift-JIS (CP932) lacks");
};

template <std::size_t Index>
struct NotUtf8AtByte {
  static_assert(Index != Index, "a _sj literal is not UTF-8 text from this byte on (raw bytes cannot be converted)");
};

template <char32_t CodePoint, std::size_t... Digit>
consteval void ReportMissing(std::index_sequence<Digit...>) {
  static_cast<void>(sizeof(CharacterNotInCp932<NameOf(CodePoint).Text[Digit]...>));
}

// A literal's UTF-8 bytes come as a pack of characters; the terminating NUL is converted with them.
template <char... Utf8>
inline constexpr TConversion kConversion = [] {
  constexpr char text[] = {Utf8..., '\0'};
  return ToShiftJis(text, sizeof text, nullptr);
}();

template <std::size_t N>
struct TShiftJisText {
  char Bytes[N];
};

// The converted bytes, NUL-terminated as the source was. Text that cannot be converted stops the
// build here.
template <char... Utf8>
inline constexpr auto kConverted = [] {
  constexpr TConversion conversion = kConversion<Utf8...>;
  if constexpr (conversion.Fault == TConversion::TFault::NotInCp932)
    ReportMissing<conversion.CodePoint>(std::make_index_sequence<NameOf(conversion.CodePoint).Size>{});
  if constexpr (conversion.Fault == TConversion::TFault::NotUtf8)
    static_cast<void>(sizeof(NotUtf8AtByte<conversion.At>));
  constexpr char text[] = {Utf8..., '\0'};
  TShiftJisText<conversion.Size> converted{};
  ToShiftJis(text, sizeof text, converted.Bytes);
  return converted;
}();

// The same bytes as a plain char array, one for each distinct literal: the compilers see through
// it to the characters (strlen, comparisons fold), which they do not through kConverted's member.
template <typename Indices, char... Utf8>
struct TShiftJis;

template <std::size_t... Index, char... Utf8>
struct TShiftJis<std::index_sequence<Index...>, Utf8...> {
  static constexpr char kBytes[] = {kConverted<Utf8...>.Bytes[Index]...};
};

}  // namespace sjis

// The literal takes its text as a pack of characters, a form GCC and Clang both accept beside the
// standard one, whose class-type template argument crashes Clang 14 wherever it prints the literal
// (in the notes of a constant evaluation that fails, as a const std::vector's initialiser does).
// The conversion happens in the constexpr variables above; the operator only names the array.
// It is not consteval because Clang 14 leaves a consteval call inside a function template
// unevaluated (a link error); always_inline keeps even unoptimised builds free of the call.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wgnu-string-literal-operator-template"
#elif defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpedantic"
#endif
template <typename Char, Char... Utf8>
requires std::is_same_v<Char, char>
[[gnu::always_inline]] constexpr const auto& operator""_sj() {
  constexpr std::size_t size = sizeof(sjis::kConverted<Utf8...>.Bytes);
  return sjis::TShiftJis<std::make_index_sequence<size>, Utf8...>::kBytes;
}
#if defined(__clang__)
#pragma clang diagnostic pop
#elif defined(__GNUC__)
#pragma GCC diagnostic pop
#endif
