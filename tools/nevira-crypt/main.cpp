// nevira-crypt: enciphers story files for the game and checks or shows enciphered ones.
//   nevira-crypt encode IN OUT --pass PHRASE [--from-utf8]
//   nevira-crypt decode FILE --pass PHRASE
//   nevira-crypt check FILE --pass PHRASE
// Words on the command line are UTF-8; they reach the engine as Shift-JIS.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engine/DrelCrypt.h"
#include "engine/DrelFileAccess.h"
#include "engine/Result.h"
#include "engine/ShiftJis.h"

namespace {

// Filled by ParseOptions: command is the first argument, files holds every word not starting with
// -- in order, and pass must be set for any command to proceed.
struct TOptions {
  std::string command;
  std::vector<std::string> files;
  std::optional<std::string> pass;
  bool fromUtf8 = false;
};

int Usage() {
  std::fputs(
      "usage: nevira-crypt encode IN OUT --pass PHRASE [--from-utf8]\n"
      "       nevira-crypt decode FILE --pass PHRASE\n"
      "       nevira-crypt check FILE --pass PHRASE\n",
      stderr);
  return 2;
}

// Rejects fewer than two arguments, any unknown word starting with --, a trailing --pass with no
// value (it falls through to the unknown branch), a file count other than two for encode or one
// otherwise, a missing pass, and --from-utf8 with any command but encode; a repeated --pass keeps
// the last value.
std::optional<TOptions> ParseOptions(int argc, char** argv) {
  if (argc < 2) return std::nullopt;
  TOptions options;
  options.command = argv[1];
  for (int i = 2; i < argc; ++i) {
    const std::string word = argv[i];
    if (word == "--pass" && i + 1 < argc) {
      options.pass = argv[++i];
    } else if (word == "--from-utf8") {
      options.fromUtf8 = true;
    } else if (word.starts_with("--")) {
      return std::nullopt;
    } else {
      options.files.push_back(word);
    }
  }
  const std::size_t wanted = options.command == "encode" ? 2 : 1;
  if (options.files.size() != wanted || !options.pass) return std::nullopt;
  if (options.fromUtf8 && options.command != "encode") return std::nullopt;
  return options;
}

// A command-line word as Shift-JIS; reports and returns nullopt when it has no Shift-JIS form.
std::optional<std::string> ToSjis(const std::string& utf8, const char* what) {
  std::optional<std::string> sjis = Utf8ToCp932(utf8);
  if (!sjis) std::fprintf(stderr, "nevira-crypt: the %s \"%s\" has no Shift-JIS form\n", what, utf8.c_str());
  return sjis;
}

// Prints an engine result as UTF-8 and gives the exit status.
int Report(const std::string& result) {
  if (Succeeded(result)) return 0;
  std::fprintf(stderr, "%s\n", Cp932ToUtf8Lenient(result).c_str());
  return 1;
}

int Encode(const TOptions& options, const std::string& pass) {
  std::vector<std::string> lines(TDrelCrypt::kLineCapacity * TDrelCrypt::kBlockSize /
                                 2);  // every plain line takes at least its CR LF
  int count = 0;
  std::string result;
  // InTextSet fills lines and reports through count how many it read; a failing result becomes
  // exit status 1 through Report.
  TDrelFileAccess::InTextSet(options.files[0], lines, count, result);
  if (!Succeeded(result)) return Report(result);
  lines.resize(static_cast<std::size_t>(count));
  // With --from-utf8 each line is converted to Shift-JIS in place, and the first one that cannot
  // be is reported with its 1-based number.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!options.fromUtf8) continue;
    std::optional<std::string> sjis = Utf8ToCp932(lines[i]);
    if (!sjis) {
      std::fprintf(stderr, "nevira-crypt: line %zu of %s is not UTF-8 text with a Shift-JIS form\n", i + 1,
                   options.files[0].c_str());
      return 1;
    }
    lines[i] = *sjis;
  }
  // Without --from-utf8 the lines must already be Shift-JIS; Cp932ToUtf8 serves only as the check
  // here, and its result is discarded.
  if (!options.fromUtf8) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (Cp932ToUtf8(lines[i])) continue;
      std::fprintf(stderr, "nevira-crypt: line %zu of %s is not Shift-JIS text\n", i + 1, options.files[0].c_str());
      return 1;
    }
  }
  const std::vector<std::string> file = TDrelCrypt::EncipherLines(lines, pass);
  // The enciphered file may hold at most kLineCapacity lines, the same bound Decode's buffer has,
  // so an over-long result is refused before anything is written.
  if (file.size() > static_cast<std::size_t>(TDrelCrypt::kLineCapacity)) {
    std::fprintf(stderr, "nevira-crypt: %s is too long for the game (%zu cipher lines, at most %d)\n",
                 options.files[0].c_str(), file.size(), TDrelCrypt::kLineCapacity);
    return 1;
  }
  std::string text;
  // Every cipher line, the last included, ends in CR LF.
  for (const std::string& line : file) text += line + "\r\n";
  TDrelFileAccess::OutText(options.files[1], text, false, result);
  return Report(result);
}

int Decode(const TOptions& options, const std::string& pass, bool print) {
  // Sized to kLineCapacity, the most lines Encode ever writes; DecipherFile reports the lines
  // filled through count.
  std::vector<std::string> lines(TDrelCrypt::kLineCapacity);
  int count = 0;
  std::string result;
  TDrelCrypt::DecipherFile(options.files[0], pass, lines, count, result);
  if (!Succeeded(result)) return Report(result);
  if (print) {
    for (int i = 0; i < count; ++i) std::printf("%s\n", Cp932ToUtf8Lenient(lines[static_cast<std::size_t>(i)]).c_str());
  } else {
    // check prints only the line count, never the text, and still exits 0 once deciphering
    // succeeds.
    std::printf("%s: sound, %d lines\n", options.files[0].c_str(), count);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<TOptions> parsed = ParseOptions(argc, argv);
  if (!parsed) return Usage();
  TOptions options = *parsed;
  // The pass phrase and file names are converted before dispatch, so an unconvertible word exits
  // with status 2 whatever the command.
  const std::optional<std::string> pass = ToSjis(*options.pass, "pass phrase");
  if (!pass) return 2;
  for (std::string& file : options.files) {
    std::optional<std::string> sjis = ToSjis(file, "file name");
    if (!sjis) return 2;
    file = *sjis;
  }
  if (options.command == "encode") return Encode(options, *pass);
  if (options.command == "decode") return Decode(options, *pass, true);
  if (options.command == "check") return Decode(options, *pass, false);
  // An unknown command gets past ParseOptions when given one file and a pass, and is refused only
  // here.
  return Usage();
}
