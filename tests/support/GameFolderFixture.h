// The whole program without a window: the rules fixture, plus the pictures and the story of the built
// game folder (linked in as dat/), drawn into a paint box of the test's own. The test target defines
// NEVIRA_GAME_DIR and depends on the game folder's targets.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/DrelTimer.h"
#include "engine/Result.h"
#include "platform/PaintBox.h"
#include "platform/headless/HeadlessClock.h"
#include "shell/Scenes.h"
#include "story/UnitStory.h"
#include "support/RulesFixture.h"
#include "view/UnitPaint.h"

#ifndef NEVIRA_GAME_DIR
#error "the test target defines NEVIRA_GAME_DIR, the built game folder"
#endif

class GameFolderTest : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    std::filesystem::create_directory_symlink(std::filesystem::path(NEVIRA_GAME_DIR) / "dat", "dat");
    ResetHeadlessClock();
    TDrelTimer::Clear();
    TDrelTimer::AddThread(Tick, kBoardTickMs, kTickName);
    box_ = std::make_unique<PaintBox>(600, 450);
    std::string result;
    BuildPictures(*box_, result);
    ASSERT_EQ(kSuccess, result) << Utf8(result);
    InitStory({ShowStoryParagraph, PaintAurora});
  }
  void TearDown() override {
    FreeStory();
    FreePictures();
    TDrelTimer::Clear();
    ResetHeadlessClock();
    RulesTest::TearDown();
  }
  const PaintBox& Box() const { return *box_; }

 private:
  std::unique_ptr<PaintBox> box_;
};
