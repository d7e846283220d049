// nevira-headless [--seed N] [SCRIPT]: the real game without a window, driven by an input script
// (from the file, or standard input) on a virtual clock, in the current folder as its game folder.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "HeadlessScript.h"
#include "engine/DrelTimer.h"
#include "platform/RecordingAudio.h"
#include "platform/headless/HeadlessClock.h"
#include "shell/UnitForm.h"

namespace {

int Usage() {
  std::cerr << "usage: nevira-headless [--seed N] [SCRIPT]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<std::uint32_t> seed;
  std::optional<std::string> scriptFile;
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    if (word == "--seed" && i + 1 < argc) {
      char* end = nullptr;
      const unsigned long value = std::strtoul(argv[++i], &end, 10);
      if (*end != '\0') return Usage();
      seed = static_cast<std::uint32_t>(value);
    } else if (!word.starts_with("--") && !scriptFile) {
      scriptFile = word;
    } else {
      return Usage();
    }
  }
  std::ifstream file;
  if (scriptFile) {
    file.open(*scriptFile);
    if (!file) {
      std::cerr << "nevira-headless: cannot read " << *scriptFile << '\n';
      return 2;
    }
  }
  THeadlessScript script(scriptFile ? static_cast<std::istream&>(file) : std::cin, std::cout, std::cerr);

  ResetHeadlessClock();
  InstallRecordingAudio();
  TFormMain form;
  std::string error;
  if (!form.Create(seed, error)) {
    std::cerr << "nevira-headless: " << error << '\n';
    return 1;
  }
  SetHeadlessPump([&script] { script.Pump(); });
  TDrelTimer::Run();
  if (script.Failed()) {
    std::cerr << "nevira-headless: " << script.Failure() << '\n';
    return 2;
  }
  return 0;
}
