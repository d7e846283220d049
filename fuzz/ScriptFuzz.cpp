// Fuzz target: the script loader and runner. The first input byte chooses how the script is driven
// (paragraphs, lines or runs to the next "#stop", the paragraph length, a page handler that fails);
// the rest is the script text, read by its file name as plain Shift-JIS lines. The script then gets
// a bounded number of steps from the start and from each of its first labels, with commands that
// succeed, fail, jump, and register or clear commands while the script runs.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/DrelFileAccess.h"
#include "engine/DrelScript.h"
#include "engine/Result.h"

namespace {

const std::string kScriptFile = "script.txt";
constexpr int kKicksFromStart = 32;
constexpr int kLabelsTried = 4;
constexpr int kKicksFromLabel = 8;
constexpr std::size_t kMostCommands = 10;
// A circle of jumps costs ten thousand steps each time it is kicked; one such kick shows enough.
constexpr int kMostFailedKicks = 1;

// The script being run, for the commands that act on it.
TDrelScript* Running = nullptr;
bool PageHandlerFails = false;
int FailedKicks = 0;

bool IsByteValue(const std::string& word) {
  int value = 0;
  const char* end = word.data() + word.size();
  auto [stop, error] = std::from_chars(word.data(), end, value);
  return !word.empty() && error == std::errc{} && stop == end && value >= 0 && value <= 255;
}

// "#Aurora r g b rate": four numbers 0..255, as the story's colour command takes them.
void NumbersCommand(const std::vector<std::string>& words, std::string& result) {
  for (std::size_t i = 1; i < words.size(); ++i) {
    if (!IsByteValue(words[i])) {
      result = kErrorTag + "not a value from 0 to 255";
      return;
    }
  }
  result = kSuccess;
}

void SucceedCommand(const std::vector<std::string>& words, std::string& result) {
  FUZZ_CHECK(!words.empty());
  result = kSuccess;
}

void FailCommand(const std::vector<std::string>&, std::string& result) { result = kErrorTag + "#Fail"; }

void JumpCommand(const std::vector<std::string>& words, std::string& result) { Running->GotoLabel(words[1], result); }

void LearnCommand(const std::vector<std::string>& words, std::string& result) {
  if (Running->Commands().size() < kMostCommands) Running->AddCommand(words[1], SucceedCommand, 0, 2);
  result = kSuccess;
}

void ForgetCommand(const std::vector<std::string>&, std::string& result) {
  Running->ClearCommands();
  result = kSuccess;
}

void RegisterCommands(TDrelScript& script) {
  script.AddCommand("#Aurora", NumbersCommand, 4);
  script.AddCommand("#Wave", SucceedCommand, 1);
  script.AddCommand("#Say", SucceedCommand, 0, 3);
  script.AddCommand("#Fail", FailCommand, 0, 1);
  script.AddCommand("#Jump", JumpCommand, 1);
  script.AddCommand("#Learn", LearnCommand, 1);
  script.AddCommand("#Forget", ForgetCommand, 0);
}

// A handler's refusal must stop nothing but the current step.
bool Refused(const std::string& line) { return line.starts_with("!"); }

void OnParagraph(const std::vector<std::string>& lines, std::string& result) {
  FUZZ_CHECK(!lines.empty());
  FUZZ_CHECK(static_cast<int>(lines.size()) <= std::max(Running->MaxLines(), 1));
  for (const std::string& line : lines) FUZZ_CHECK(!line.empty());
  result = Refused(lines.front()) ? kErrorTag + "paragraph refused" : kSuccess;
}

void OnLine(const std::string& line, std::string& result) {
  FUZZ_CHECK(!line.empty());
  result = Refused(line) ? kErrorTag + "line refused" : kSuccess;
}

void OnPage(std::string& result) { result = PageHandlerFails ? kErrorTag + "page refused" : kSuccess; }

// Steps until the script stops or a step fails.
void KickSeveral(TDrelScript& script, int kicks) {
  for (int i = 0; i < kicks && !script.Stopped() && FailedKicks < kMostFailedKicks; ++i) {
    std::string result;
    script.Kick(result);
    FUZZ_CHECK(IsResultText(result));
    FUZZ_CHECK(script.Position() >= 0 && script.Position() <= script.LineCount());
    if (!Succeeded(result)) {
      ++FailedKicks;
      return;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  EnterScratchFolder();
  WriteScratchFile(kScriptFile, data + 1, size - 1);
  static std::vector<std::string> lines(TDrelScript::kLineCapacity);
  int count = 0;
  std::string result;
  TDrelFileAccess::InTextSet(kScriptFile, lines, count, result);
  if (!Succeeded(result)) return 0;

  TDrelScript script;
  Running = &script;
  script.LoadLines(kScriptFile, lines, count, result);
  FUZZ_CHECK(IsResultText(result));
  if (!Succeeded(result)) return 0;
  FUZZ_CHECK(script.LineCount() == count + 1 && script.Lines().back() == "#stop");

  const int mode = data[0] % 3;
  script.SetMaxLines(data[0] / 3 % 8);
  PageHandlerFails = (data[0] / 24) % 2 == 1;
  FailedKicks = 0;
  if (mode == 0) script.SetParagraphHandler(OnParagraph);
  if (mode == 1) script.SetLineHandlers(OnLine, OnPage);
  RegisterCommands(script);

  KickSeveral(script, kKicksFromStart);
  int labelsTried = 0;
  for (const std::string& line : script.Lines()) {
    if (labelsTried == kLabelsTried) break;
    if (!TDrelScript::IsLabelAt(line, 1)) continue;
    ++labelsTried;
    script.ClearStop();
    script.GotoLabel(line, result);
    FUZZ_CHECK(Succeeded(result));
    KickSeveral(script, kKicksFromLabel);
  }
  Running = nullptr;
  return 0;
}
