#include "engine/ShiftJis.h"

#include <iconv.h>

#include <cerrno>

namespace {

// An open iconv descriptor for one direction. Opening one costs far more than converting a short
// text, so each thread keeps one per direction (see the conversions below) and resets it per use.
class TConverter {
 public:
  TConverter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~TConverter() {
    if (IsOpen()) iconv_close(cd_);
  }
  TConverter(const TConverter&) = delete;
  TConverter& operator=(const TConverter&) = delete;

  // iconv_open's failure value is (iconv_t)-1.
  bool IsOpen() const { return cd_ != reinterpret_cast<iconv_t>(-1); }  // NOLINT(performance-no-int-to-ptr)

  // Converts the whole input; lenient mode replaces each undecodable input byte with "?".
  std::optional<std::string> Convert(std::string_view in, bool lenient) {
    if (!IsOpen()) return std::nullopt;
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // no shift state left from an earlier text
    std::string out;
    out.reserve(in.size() * 2);
    char* src = const_cast<char*>(in.data());
    std::size_t srcLeft = in.size();
    char buffer[256];
    while (srcLeft > 0) {
      char* dst = buffer;
      std::size_t dstLeft = sizeof buffer;
      std::size_t rc = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
      out.append(buffer, static_cast<std::size_t>(dst - buffer));
      if (rc != static_cast<std::size_t>(-1)) continue;
      if (errno == E2BIG) continue;
      // EILSEQ (invalid sequence) or EINVAL (cut off at the end)
      if (!lenient) return std::nullopt;
      out.push_back('?');
      ++src;
      --srcLeft;
    }
    return out;
  }

 private:
  iconv_t cd_;
};

TConverter& FromCp932() {
  thread_local TConverter converter("UTF-8", "CP932");
  return converter;
}

TConverter& ToCp932() {
  thread_local TConverter converter("CP932", "UTF-8");
  return converter;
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

std::optional<std::string> Cp932ToUtf8(std::string_view sjis) { return FromCp932().Convert(sjis, false); }

std::optional<std::string> Utf8ToCp932(std::string_view utf8) { return ToCp932().Convert(utf8, false); }

std::string Cp932ToUtf8Lenient(std::string_view sjis) {
  return FromCp932().Convert(sjis, true).value_or(std::string(sjis));
}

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
