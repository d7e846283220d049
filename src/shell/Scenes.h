// The three scenes of the one window: the title, the main board and the story window, and the
// per-tick procedure the frame clock runs as "ThreadMain".
#pragma once

#include <string>

#include "platform/SjisLiteral.h"

inline const std::string kSceneTitle = "タイトル"_sj;
inline const std::string kSceneMain = "メイン"_sj;
inline const std::string kSceneStory = "ストーリー"_sj;

inline const std::string kTickName = "ThreadMain";
inline constexpr int kTitleTickMs = 100;
inline constexpr int kBoardTickMs = 50;

// Switches to the scene of that name; any other name is a programming error.
void SetScene(const std::string& name);
// After a board action: a door or the gate asked for the story, so the window opens on the
// section's first paragraph, and the door sounds.
void OpenRequestedStory();
// One tick: the title's next frame, the story window, or the board when something changed.
void Tick();
