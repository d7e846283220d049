// Shared by the drawing tests: the game's pictures copied into a scratch working folder, the
// pictures built on a 600 x 450 paint box, an empty game and a quiet log, and small helpers to put
// cards on the board and read pixels back.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "cards/CardCatalogue.h"
#include "engine/DrelBmp.h"
#include "engine/Random.h"
#include "engine/Result.h"
#include "game/GameState.h"
#include "game/MessageLog.h"
#include "platform/BmpWriter.h"
#include "platform/PaintBox.h"
#include "platform/SjisLiteral.h"
#include "support/TestSupport.h"
#include "view/BoardState.h"
#include "view/Pictures.h"
#include "view/UnitPaint.h"

class ViewTest : public ScratchFolderTest {
 protected:
  void SetUp() override {
    ScratchFolderTest::SetUp();
    CopyGamePictures();
    GameState = TGameState{};
    GameState.Player.Name.assign("あなた"_sj);
    InBattle = false;
    Dead = false;
    Cleared = false;
    SeedRandom(1109);
    std::string result;
    BuildPictures(box_, result);
    ASSERT_EQ(Utf8(result), Utf8(kSuccess));
    ResetMessages();
  }
  void TearDown() override {
    FreePictures();
    ScratchFolderTest::TearDown();
  }

  // The game folder's pictures, so that tests may replace one of them.
  static void CopyGamePictures() {
    namespace fs = std::filesystem;
    fs::create_directories("dat");
    for (const char* name : {"picture_nevira.bmp", "title.bmp", "voz0.bmp", "voz1.bmp", "voz2.bmp", "voz3.bmp"})
      fs::copy_file(fs::path(NEVIRA_GAME_DIR) / "dat" / name, fs::path("dat") / name);
  }

  // A card built from its name, resting at the slot's home.
  static TCard& Put(int slot, const char* name, int level) {
    TCard& card = *Slots[static_cast<std::size_t>(slot)];
    card = BuildCard(name, level, GameState.RoadEnd);
    card.Rect = HomeRects[static_cast<std::size_t>(slot)];
    return card;
  }

  static TPixel At(int x, int y) { return BackBuffer().Pixels[static_cast<std::size_t>(y)][x]; }
  static TPixel BackgroundAt(int x, int y) { return Pictures().Background->Pixels[static_cast<std::size_t>(y)][x]; }

  // Draws until every card rests and the log stands still.
  static void DrawUntilRest() {
    for (int i = 0; i < 40; ++i) DrawBoard();
  }

  // With NEVIRA_SCREENSHOTS naming a folder, the last frame is kept there as name.bmp for looking at.
  void KeepScreenshot(const std::string& name) const {
    const char* folder = std::getenv("NEVIRA_SCREENSHOTS");
    if (folder == nullptr) return;
    std::string error;
    EXPECT_TRUE(box_.WriteBmp(std::string(folder) + "/" + name + ".bmp", error)) << error;
  }

  PaintBox box_{600, 450};
};

// Pixels printed as (red, green, blue) in failures.
inline void PrintTo(const TPixel& p, std::ostream* out) {
  *out << "(" << int{p.Red} << ", " << int{p.Green} << ", " << int{p.Blue} << ")";
}
