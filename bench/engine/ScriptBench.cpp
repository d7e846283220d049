// Running a story script: the story window kicks it a paragraph at a time, and a script that
// circles through its jumps without text is run ten thousand steps before it is stopped.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/DrelScript.h"
#include "engine/Result.h"
#include "platform/SjisLiteral.h"

namespace {

void IgnoreCommand(const std::vector<std::string>&, std::string& result) { result = kSuccess; }
void IgnoreParagraph(const std::vector<std::string>&, std::string& result) { result = kSuccess; }

// A story-shaped script of 200 chapters: a label, a colour, paragraphs of text lines with a sound
// between them, and a stop; it is saved as a file because a script needs one by name.
std::vector<std::string> StoryLines(const std::string& fileName) {
  std::vector<std::string> lines;
  for (int chapter = 0; chapter < 200; ++chapter) {
    lines.push_back("@Stage" + std::to_string(chapter));
    lines.push_back("#Aurora 70 70 100 30");
    for (int paragraph = 0; paragraph < 3; ++paragraph) {
      for (int line = 0; line < 4; ++line)
        lines.push_back("扉は、道のまんなかにただ立っていた。　壁もなく、家もなく。"_sj);
      lines.emplace_back("");
      lines.emplace_back("#Wave 風.wav"_sj);
    }
    lines.emplace_back("#stop");
  }
  std::FILE* file = std::fopen(fileName.c_str(), "wb");
  if (file != nullptr) std::fclose(file);
  return lines;
}

void BM_RunStoryScript(benchmark::State& state) {
  const std::string fileName = (std::filesystem::temp_directory_path() / "nevira-bench-story.txt").string();
  const std::vector<std::string> lines = StoryLines(fileName);
  TDrelScript script;
  std::string result;
  script.LoadLines(fileName, lines, static_cast<int>(lines.size()), result);
  if (result != kSuccess) state.SkipWithError("the script did not load");
  script.SetMaxLines(6);
  script.SetParagraphHandler(IgnoreParagraph);
  script.AddCommand("#Aurora", IgnoreCommand, 4);
  script.AddCommand("#Wave", IgnoreCommand, 1);
  for (auto _ : state) {
    script.GotoLabel("@Stage0", result);
    script.ClearStop();
    while (!script.AtEnd()) {
      script.Kick(result);
      if (result != kSuccess) state.SkipWithError("a kick failed");
      script.ClearStop();
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(lines.size()));
  std::filesystem::remove(fileName);
}
BENCHMARK(BM_RunStoryScript)->Unit(benchmark::kMillisecond);

}  // namespace
