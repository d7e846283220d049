// Opening a door or taking the gate opens the story window at a label of the story. The rules only
// ask for it; the shell switches the scene, tells the first paragraph and plays the door's sound as
// soon as the action returns, before anything else is drawn or heard.
#pragma once

#include <optional>
#include <string>

// Asks for the story window at label ("@Stage3", "@EndingNormal", ...).
void RequestStory(const std::string& label);
// The label asked for since the last call, once; nothing when no story was asked for.
std::optional<std::string> TakeStoryRequest();
