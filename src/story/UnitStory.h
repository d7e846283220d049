// The story: one enciphered script, "dat\story.c.txt", told a paragraph per click in the story
// window. Doors jump to their stage's section, the gate to one of the two endings.
#pragma once

#include <string>

// Called once while the main form is built: loads the story. A missing or damaged file leaves the
// story silent; the game goes on.
void InitStory();
// Called when the main form is destroyed.
void FreeStory();

void JumpTo(const std::string& label);
// "@Stage" and the stage number.
void JumpToStage(int stage);
void JumpToEndingNormal();
void JumpToEndingNevira();
// One step of the story: the next paragraph, with the commands met on the way.
void StoryClick();
