/*
 * Holds the one story script and the window callbacks it draws through. InitStory loads the file
 * with its pass phrase, caps paragraphs at six lines and registers the #Aurora and #Wave handlers,
 * which forward to the window or play a sound. JumpTo moves the script to a label and StoryClick
 * advances it. Both dereference Story, so they need InitStory first and must not run after
 * FreeStory.
 */
#include "story/UnitStory.h"

#include <charconv>
#include <memory>
#include <vector>

#include "engine/DrelScript.h"
#include "engine/DrelWave.h"
#include "engine/Result.h"
#include "platform/SjisLiteral.h"

namespace {

const std::string kStoryFile = "dat\\story.c.txt";
const std::string kPassPhrase = "Quandetris";
constexpr int kParagraphLines = 6;
const std::string kStageLabel = "@Stage";
const std::string kSoundFolder = "dat\\";

std::unique_ptr<TDrelScript> Story;
TStoryWindow Window;

void ShowParagraph(const std::vector<std::string>& lines, std::string& result) {
  result = kSuccess;
  Window.ShowParagraph(lines);
}

// A whole decimal number from 0 to 255, nothing else.
bool ReadColourValue(const std::string& word, int& value) {
  const char* end = word.data() + word.size();
  auto [stop, error] = std::from_chars(word.data(), end, value);
  // from_chars accepts a leading minus, so word[0] is checked as well. Trailing text leaves stop
  // short of end: "12a" is refused.
  return error == std::errc{} && stop == end && !word.empty() && word[0] != '-' && value >= 0 && value <= 255;
}

// "#Aurora red green blue rate": the story window's colour from here on.
void AuroraCommand(const std::vector<std::string>& words, std::string& result) {
  int values[4];
  for (std::size_t i = 0; i < 4; ++i) {
    const std::string& word = words[i + 1];
    // Reads words 1 to 4, the four arguments registered for "#Aurora" in InitStory.
    if (!ReadColourValue(word, values[i])) {
      result = std::string(kErrorTag).append("#Auroraの値は0から255の整数です："_sj).append(word);
      return;
    }
  }
  // Reached only when all four words parse, so one bad value leaves the window's colour unchanged.
  Window.PaintAurora(values[0], values[1], values[2], values[3]);
  result = kSuccess;
}

// "#Wave file": plays a sound of the dat folder once.
void WaveCommand(const std::vector<std::string>& words, std::string& result) {
  TDrelWave::Play(kSoundFolder + words[1], false);
  result = kSuccess;
}

}  // namespace

bool InitStory(const TStoryWindow& window) {
  Window = window;
  Story = std::make_unique<TDrelScript>();
  std::string result;
  Story->LoadScript(kStoryFile, kPassPhrase, result);
  Story->SetMaxLines(kParagraphLines);
  Story->SetParagraphHandler(ShowParagraph);
  Story->AddCommand("#Aurora", AuroraCommand, 4);
  Story->AddCommand("#Wave", WaveCommand, 1);
  return Succeeded(result);
}

void FreeStory() { Story.reset(); }

void JumpTo(const std::string& label) {
  std::string result;
  Story->ClearStop();
  Story->GotoLabel(label, result);
}

std::string StageLabel(int stage) { return kStageLabel + std::to_string(stage); }

void StoryClick() {
  std::string result;
  Story->Kick(result);
}
