// The story: one enciphered script, "dat\\story.c.txt", told a paragraph per click in the story
// window. Doors jump to their stage's section, the gate to one of the two endings.
#pragma once

#include <string>
#include <vector>

// Where the story is shown; the shell hands it over when the story is loaded.
struct TStoryWindow {
  // A paragraph of up to six lines, replacing the one before.
  void (*ShowParagraph)(const std::vector<std::string>& lines);
  // "#Aurora": the window's colour from here on, each of red, green and blue 0..255, and the rate
  // at which it darkens upward.
  void (*PaintAurora)(int red, int green, int blue, int rate);
};

inline const std::string kEndingNormalLabel = "@EndingNormal";
inline const std::string kEndingNeviraLabel = "@EndingNevira";

// Called once while the main form is built: loads the story. A missing or damaged file leaves the
// story silent and the game goes on; false tells the caller so.
bool InitStory(const TStoryWindow& window);
// Called when the main form is destroyed.
void FreeStory();
// "@Stage" and the stage number: the section a door of that level opens.
std::string StageLabel(int stage);
void JumpTo(const std::string& label);
// One step of the story: the next paragraph, with the commands met on the way.
void StoryClick();
