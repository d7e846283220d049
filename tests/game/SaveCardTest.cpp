/*
 * Covers the save cards 記, 司 and 数. Using one of them spends the use, then writes save.dat and the
 * report. In battle the save is refused and nothing changes. 司 costs 1 HP and refuses when HP is 1
 * or less. A save blocked by a folder named save.dat.new puts the state back exactly as it was and
 * keeps the old save, but still writes the report. The fixture fills slots 2 to 7 with Ｈ and fixes
 * HP, stage and step, so the report line can be predicted.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "cards/CardCatalogue.h"
#include "engine/DrelSaveLoad.h"
#include "engine/Result.h"
#include "engine/ShiftJis.h"
#include "game/GameState.h"
#include "game/SaveCard.h"
#include "game/UnitBattle.h"
#include "game/UseCard.h"
#include "platform/SjisLiteral.h"
#include "support/RulesFixture.h"

namespace {

class SaveCardTest : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    // Slots 0 and 1 are left for the cards under test.
    for (int slot = 2; slot < kHandSize; ++slot) Hold(slot, "Ｈ"_sj, 1);
    GameState.Player.HP = 6;
    GameState.Stage = 1;
    GameState.Step = 12;
  }
  // A folder where the new save would be written makes every save fail.
  // (It holds a file, so that clearing away a failed save cannot remove it.)
  static void BlockSaving() {
    std::filesystem::create_directory("save.dat.new");
    // The file inside the folder makes it non-empty, so the folder survives the cleanup of a
    // failed save.
    WriteFileBytes("save.dat.new/keep", "");
  }
  static std::string Report() { return ReadFileBytes(NativePath("レポート.txt"_sj)); }
  static bool HasReport() { return std::filesystem::exists(NativePath("レポート.txt"_sj)); }
  static bool Same(const TGameState& a, const TGameState& b) { return std::memcmp(&a, &b, sizeof a) == 0; }
};

TEST_F(SaveCardTest, ASavedGameHasAlreadyPaidAndLoadsBackWhole) {
  TCard& record = Hold(0, "記"_sj, 2);
  // Level 2 drops to 1 before the save is written, so the loaded game already shows the use as
  // paid.
  UseCard(record);
  EXPECT_EQ(Lines({"セーブしました。"_sj}), Log());
  EXPECT_EQ(Lines({"dat\\weak.wav"}), Sounds());
  EXPECT_EQ(1, record.Level);
  const TGameState saved = GameState;
  GameState = TGameState{};
  std::string result;
  // Loading into a zeroed state has to reproduce the saved state byte for byte.
  TDrelSaveLoad::LoadBlock(&GameState, kGameStateSize, result);
  EXPECT_SJIS_EQ(kSuccess, result);
  EXPECT_TRUE(Same(saved, GameState));
  EXPECT_SJIS_EQ("【Nevira.report】 スコア0点／Stage1／12歩／[記][　][Ｈ][Ｈ][Ｈ][Ｈ][Ｈ][Ｈ]\r\n"_sj, Report());
}

TEST_F(SaveCardTest, SavingDuringABattleIsRefusedWithoutCost) {
  const char* savers[] = {"記"_sj, "司"_sj, "数"_sj};
  for (const char* saver : savers) {
    SCOPED_TRACE(Utf8(saver));
    TCard& card = Hold(0, saver, 1);
    Stand("犬"_sj, 1);
    // Stand puts 犬 in front and StartBattle opens the fight, so the save happens during a battle.
    StartBattle();
    const TGameState before = GameState;
    // MarkLog sets a mark so that Log only shows the lines from this use.
    MarkLog();
    UseCard(card);
    EXPECT_EQ(Lines({"戦闘中のセーブは失礼です。"_sj}), Log());
    EXPECT_EQ(Lines({"dat\\bub.wav"}), Sounds());
    // The card's level is not spent, and neither save.dat nor the report is written.
    EXPECT_TRUE(Same(before, GameState));
    EXPECT_FALSE(std::filesystem::exists("save.dat"));
    EXPECT_FALSE(HasReport());
  }
}

TEST_F(SaveCardTest, TheLibrarianPaysOneHPAndCannotPayTheLast) {
  TCard& librarian = Hold(0, "司"_sj, 1);
  GameState.Player.HP = 2;
  UseCard(librarian);
  EXPECT_EQ(Lines({"セーブしました。（ＨＰ－1）"_sj}), Log());
  EXPECT_EQ(1, GameState.Player.HP);
  // The files are removed so that their absence below proves the second use wrote nothing.
  std::filesystem::remove("save.dat");
  std::filesystem::remove(NativePath("レポート.txt"_sj));
  MarkLog();
  UseCard(librarian);
  EXPECT_EQ(Lines({"ＨＰが1以下だとセーブできません。"_sj}), Log());
  EXPECT_EQ(Lines({"dat\\bub.wav"}), Sounds());
  EXPECT_EQ(1, GameState.Player.HP);
  EXPECT_FALSE(std::filesystem::exists("save.dat"));
  EXPECT_FALSE(HasReport());
}

TEST_F(SaveCardTest, AFailedSaveGivesTheLastUseBack) {
  BlockSaving();
  TCard& record = Hold(0, "記"_sj, 1);
  // A rectangle that is not the default, so the state comparison would also catch a moved card.
  record.Rect = {80, 335, 145, 445};
  const TGameState before = GameState;
  UseCard(record);
  // The message text is matched exactly as the game writes it.
  EXPECT_EQ(Lines({"セーブできませんました。"_sj}), Log());
  EXPECT_EQ(Lines({"dat\\bub.wav"}), Sounds());
  EXPECT_TRUE(Same(before, GameState));
  EXPECT_FALSE(std::filesystem::exists("save.dat"));
  // The report is written all the same.
  EXPECT_SJIS_EQ("【Nevira.report】 スコア0点／Stage1／12歩／[記][　][Ｈ][Ｈ][Ｈ][Ｈ][Ｈ][Ｈ]\r\n"_sj, Report());
}

TEST_F(SaveCardTest, AFailedSaveGivesTheHPBackAndKeepsTheOldSave) {
  TCard& record = Hold(0, "記"_sj, 3);
  // A first save that succeeds leaves save.dat behind and takes 記 from level 3 to 2.
  UseCard(record);
  const std::string oldSave = ReadFileBytes("save.dat");
  BlockSaving();
  TCard& mathematician = Hold(1, "数"_sj, 1);
  const TGameState before = GameState;
  MarkLog();
  // 数 fails; its cost is given back, so the state is the same as before.
  UseCard(mathematician);
  EXPECT_EQ(Lines({"セーブできませんました。"_sj}), Log());
  EXPECT_TRUE(Same(before, GameState));
  EXPECT_EQ(oldSave, ReadFileBytes("save.dat"));
  MarkLog();
  // 記 fails again; its level stays 2 because the use is given back.
  UseCard(record);
  EXPECT_EQ(2, record.Level);
  EXPECT_EQ(Lines({"セーブできませんました。"_sj}), Log());
}

}  // namespace
