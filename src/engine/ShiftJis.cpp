#include "engine/ShiftJis.h"

#include <iconv.h>

#include <cerrno>

namespace {

// Converts between two encodings; lenient mode replaces each undecodable input byte with "?".
std::optional<std::string> Convert(const char* to, const char* from, std::string_view in, bool lenient) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string out;
  out.reserve(in.size() * 2);
  char* src = const_cast<char*>(in.data());
  std::size_t srcLeft = in.size();
  char buffer[256];
  bool ok = true;
  while (srcLeft > 0) {
    char* dst = buffer;
    std::size_t dstLeft = sizeof buffer;
    std::size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    out.append(buffer, static_cast<std::size_t>(dst - buffer));
    if (rc != static_cast<std::size_t>(-1)) continue;
    if (errno == E2BIG) continue;
    // EILSEQ (invalid sequence) or EINVAL (cut off at the end)
    if (!lenient) {
      ok = false;
      break;
    }
    out.push_back('?');
    ++src;
    --srcLeft;
  }
  iconv_close(cd);
  if (!ok) return std::nullopt;
  return out;
}

}  // namespace

std::size_t CharLengthAt(std::string_view text, std::size_t pos) {
  if (pos + 1 < text.size() && IsLeadByte(static_cast<unsigned char>(text[pos]))) return 2;
  return 1;
}

std::size_t FindSjis(std::string_view text, std::string_view needle, std::size_t from) {
  if (needle.empty()) return from <= text.size() ? from : std::string_view::npos;
  std::size_t pos = 0;
  while (pos < text.size() && pos + needle.size() <= text.size()) {
    if (pos >= from && text.compare(pos, needle.size(), needle) == 0) return pos;
    pos += CharLengthAt(text, pos);
  }
  return std::string_view::npos;
}

std::optional<std::string> Cp932ToUtf8(std::string_view sjis) { return Convert("UTF-8", "CP932", sjis, false); }

std::optional<std::string> Utf8ToCp932(std::string_view utf8) { return Convert("CP932", "UTF-8", utf8, false); }

std::string Cp932ToUtf8Lenient(std::string_view sjis) { return *Convert("UTF-8", "CP932", sjis, true); }

std::string NativePath(std::string_view gameName) {
  std::string slashed;
  slashed.reserve(gameName.size());
  for (std::size_t pos = 0; pos < gameName.size();) {
    std::size_t len = CharLengthAt(gameName, pos);
    if (len == 1 && gameName[pos] == '\\')
      slashed.push_back('/');
    else
      slashed.append(gameName.substr(pos, len));
    pos += len;
  }
  return Cp932ToUtf8Lenient(slashed);
}
