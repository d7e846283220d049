/*
 * Covers the three ways StartGame can go. With no save file it starts a fresh game and greets the
 * player. With a valid save.dat it loads it and parks every card in the corner so the cards glide
 * in. With a damaged or short file it prints the error to stderr, starts a new game underneath,
 * leaves the file alone and asks the program to end. The last test checks the line that
 * WriteReport writes. Random draws are seeded with 99, and the headless clock is reset around each
 * test so runs repeat.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "cards/CardCatalogue.h"
#include "cards/CardOperations.h"
#include "engine/DrelSaveLoad.h"
#include "engine/Random.h"
#include "engine/Result.h"
#include "engine/ShiftJis.h"
#include "game/BoardPlaces.h"
#include "game/CardChanges.h"
#include "game/GameState.h"
#include "game/NewGame.h"
#include "game/Report.h"
#include "platform/Clock.h"
#include "platform/SjisLiteral.h"
#include "platform/headless/HeadlessClock.h"
#include "support/RulesFixture.h"

namespace {

class NewGameTest : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    ResetHeadlessClock();
    SeedRandom(99);
  }
  void TearDown() override {
    ResetHeadlessClock();
    RulesTest::TearDown();
  }
  static void Save() {
    std::string result;
    TDrelSaveLoad::SaveBlock(&GameState, kGameStateSize, result);
    ASSERT_EQ(kSuccess, result);
  }
  // The report file has a Shift-JIS name, so it is opened through its native path and its bytes
  // are converted to UTF-8 for comparison.
  static std::string Report() { return Utf8(ReadFileBytes(NativePath("レポート.txt"_sj))); }
};

TEST_F(NewGameTest, WithoutASaveTheGameBeginsWithAGreeting) {
  // These flags are set first so the test proves that StartGame clears them.
  InBattle = true;
  Dead = true;
  Cleared = true;
  StartGame();
  EXPECT_EQ(Lines({"はじまりはじまり。"_sj, "", "", ""}), Log());
  EXPECT_FALSE(InBattle || Dead || Cleared);
  EXPECT_EQ(0, GameState.Stage);
  // Eight prologue cards were generated, each one moving RoadEnd up by one from -8, which keeps
  // RoadEnd = Step + 8.
  EXPECT_EQ(-8, GameState.Step);
  EXPECT_EQ(0, GameState.RoadEnd);
  EXPECT_EQ(0, GameState.Upgrade);
  EXPECT_SJIS_EQ("あなた"_sj, GameState.Player.Name.view());
  EXPECT_EQ(0, GameState.Current.Exists);
  // Every road slot except the last comes from the prologue lists; the last holds the level-0
  // door.
  for (int slot = 0; slot < kRoadSize - 1; ++slot) {
    // The prologue holds Ｈ2 and its use cards.
    const std::string name(GameState.Road[slot].Name.view());
    EXPECT_NE(FindSjis("Ｈ薬剣盾銭跳"_sj, name), std::string::npos) << Utf8(name);
    EXPECT_EQ(name == "Ｈ"_sj ? 2 : 1, GameState.Road[slot].Level);
  }
  EXPECT_SJIS_EQ("[扉v0]"_sj, GameState.Road[7].Caption.view());
  for (const TCard& card : GameState.Hand) EXPECT_SJIS_EQ("[Ｈ]"_sj, card.Caption.view());
  EXPECT_EQ(8, GameState.Player.HP);
  EXPECT_EQ(8, GameState.Player.Base.HPMax);
  EXPECT_EQ(0, GameState.Player.Boost.Money);
  // In this test nothing asks the program to end; the bad-save test below is where that happens.
  EXPECT_FALSE(TerminateRequested());
}

TEST_F(NewGameTest, ASavedGameContinuesWithoutAGreetingAndItsCardsGlideIn) {
  NewGame();
  StandAt(77);
  ReplaceCard(GameState.Hand[3], BuildCard("侍"_sj, 2, GameState.RoadEnd));
  GameState.Hand[3].Rect = {230, 335, 295, 445};
  Save();
  // The copy is taken after Save, so it includes the rectangle that was just set.
  const TGameState saved = GameState;
  // The state is zeroed and InBattle is set, to prove that loading replaces the whole state and
  // clears the flag.
  GameState = TGameState{};
  InBattle = true;
  StartGame();
  EXPECT_TRUE(Log().empty());
  EXPECT_FALSE(InBattle);
  EXPECT_EQ(77, GameState.Step);
  EXPECT_SJIS_EQ("[侍v2]"_sj, GameState.Hand[3].Caption.view());
  // Every slot's rectangle is reset to {0, 0, 65, 110} on load.
  for (const TCard* card : Slots) {
    EXPECT_EQ(0, card->Rect.Left);
    EXPECT_EQ(110, card->Rect.Bottom);
  }
  // Apart from those rectangles, the loaded state matches the saved one byte for byte.
  TGameState expected = saved;
  for (TCard& card : expected.Hand) card.Rect = {0, 0, 65, 110};
  for (TCard& card : expected.Road) card.Rect = {0, 0, 65, 110};
  expected.Current.Rect = {0, 0, 65, 110};
  EXPECT_EQ(0, std::memcmp(&expected, &GameState, sizeof GameState));
}

TEST_F(NewGameTest, ABadSaveIsToldAndEndsTheProgramAfterANewGame) {
  const struct {
    const char* Damage;
    const char* Box;
  } cases[] = {{"check", "[save.dat] 不正なデータです。"_sj}, {"short", "[save.dat] ロードに失敗しました。"_sj}};
  // "check" flips one bit at byte 100, so the file keeps its length but fails its check; "short"
  // drops the last byte.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Damage);
    ResetHeadlessClock();
    NewGame();
    Save();
    std::string bytes = ReadFileBytes("save.dat");
    if (std::string(c.Damage) == "check")
      bytes[100] ^= 1;
    else
      bytes.resize(bytes.size() - 1);
    WriteFileBytes("save.dat", bytes);
    // The state is zeroed so that Step -8 and HP 8 below prove a new game was started after the
    // error.
    GameState = TGameState{};
    // The expected stderr is the message box text, a blank line, the full path of the file, and a
    // hint about moving it.
    testing::internal::CaptureStderr();
    StartGame();
    // The game's own words, then which file it is and what the player can do.
    EXPECT_EQ(Utf8(c.Box) + "\n\n" + (folder_ / "save.dat").string() +
                  "\nMoving this file elsewhere starts a new game and keeps the old one.\n",
              testing::internal::GetCapturedStderr());
    EXPECT_TRUE(TerminateRequested());
    EXPECT_EQ(-8, GameState.Step);
    EXPECT_EQ(8, GameState.Player.HP);
    // The bad file is kept as it was and is not overwritten by the new game's state.
    EXPECT_EQ(bytes, ReadFileBytes("save.dat"));
  }
}

TEST_F(NewGameTest, TheReportListsScoreStageStepAndHand) {
  NewGame();
  GameState.Stage = 1;
  GameState.Step = 12;
  WriteReport("");
  // The line has the header, an optional title, the score, the stage, the steps and each hand
  // caption in slot order, and ends in CRLF.
  EXPECT_EQ(Utf8("【Nevira.report】 スコア0点／Stage1／12歩／[Ｈ][Ｈ][Ｈ][Ｈ][Ｈ][Ｈ][Ｈ][Ｈ]\r\n"_sj), Report());

  GameState.Stage = 11;
  GameState.Step = 1282;
  GameState.Hand[0] = BuildCard("石"_sj, 5, GameState.RoadEnd);
  GameState.Hand[1] = BuildCard("珠"_sj, 1, GameState.RoadEnd);
  GameState.Hand[2] = BuildCard("珠"_sj, 1, GameState.RoadEnd);
  GameState.Hand[3].Exists = 0;
  WriteReport("【クリアージュ】"_sj);
  EXPECT_EQ(
      Utf8("【Nevira.report】【クリアージュ】 スコア25点／Ending／1282歩／[石v5][珠][珠][　][Ｈ][Ｈ][Ｈ][Ｈ]\r\n"_sj),
      Report());
}

}  // namespace
