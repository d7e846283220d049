/*
 * Checks UseCard on each card that has a use: the log lines, the one sound, what becomes of the
 * used card, and the values it changes. Prepare resets the global state for each TUseCase row,
 * optionally in battle with a level-1 wolf, and puts the card in slot 1 at kUsedCardRect. The
 * row's Setup then adjusts values and its Check asserts the result. Rows marked ChangesNothing
 * must leave the state byte for byte the same. Further tests cover the ninja's gift by step, a
 * full hand, ConsumeOne with RefundOne, and cards without a use.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "cards/CardCatalogue.h"
#include "game/CardUses.h"
#include "game/GameState.h"
#include "game/UnitBattle.h"
#include "game/UseCard.h"
#include "platform/SjisLiteral.h"
#include "support/RulesFixture.h"

namespace {

// Where the used card lies: a kept card must stay there and a made card starts there.
constexpr TCardRect kUsedCardRect{80, 335, 145, 445};

// Cards spending one use drop a level (晶 3 to 2), others keep theirs (源 2), and LevelAfter 0 means
// removed.
struct TUseCase {
  const char* Name;
  int Level;
  bool Battle;  // a level-1 wolf is fought: HP 5 of 5, attack 2, defence 0
  std::vector<std::string> Log;
  const char* Sound;
  int LevelAfter;  // 0: the card is gone
  bool ChangesNothing = false;
  // Setup and Check do nothing unless a row gives them.
  std::function<void()> Setup = [] {};
  std::function<void()> Check = [] {};
};

// Shorthands for the player and the current card's foe, the wolf once Prepare stands on it.
TCharacter& You() { return GameState.Player; }
TCharacter& Wolf() { return GameState.Current.Foe; }

std::vector<std::string> Utf8Lines(const std::vector<std::string>& sjis) {
  std::vector<std::string> lines;
  for (const std::string& line : sjis) lines.push_back(Utf8(line));
  return lines;
}

class UseCardTest : public RulesTest {
 protected:
  // A player of HP 5 of 8 with the card to use in slot 1.
  TCard& Prepare(const TUseCase& c) {
    // The state is reset per row so rows share nothing; InBattle is a separate global and is
    // cleared too.
    GameState = TGameState{};
    GameState.Player.Name.assign("あなた"_sj);
    InBattle = false;
    Hold(7, "Ｈ"_sj, 8);
    You().HP = 5;
    if (c.Battle) {
      Stand("狼"_sj, 1);
      StartBattle();
    }
    TCard& card = Hold(1, c.Name, c.Level);
    card.Rect = kUsedCardRect;
    // Setup runs after the card is placed and before MarkLog, so only the use's own lines are
    // checked.
    c.Setup();
    MarkLog();
    return card;
  }
};

// Rows show the caps: 薬 2 heals 6 but HP stops at the maximum 8, 剣 adds 5 to 97 and stops at 99, 尾
// stops Defense at 99, and 槍 and 楯 give twice their level. A level-1 bomb's 7 damage takes the
// wolf from 5 to -2. 晶 pays 1 money outside battle and strikes for 1 in it. 司 and 数 saves cost 1
// HP; 記 saves do not.
TEST_F(UseCardTest, EachCardDoesWhatItSays) {
  // clang-format off
  const TUseCase cases[] = {
      {"薬"_sj, 2, false, {"薬を塗った。ＨＰが6点回復した。"_sj}, "dat\\water.wav", 0, false, [] {},
       [] { EXPECT_EQ(8, You().HP); }},
      {"銭"_sj, 3, false, {"3銭を支払いアクティヴにしました。"_sj}, "dat\\1109円.wav"_sj, 0, false, [] {},
       [] { EXPECT_EQ(3, You().Boost.Money); }},
      {"晶"_sj, 3, false, {"1銭を支払いアクティヴにしました。"_sj}, "dat\\1109円.wav"_sj, 2, false, [] {},
       [] { EXPECT_EQ(1, You().Boost.Money); }},
      {"晶"_sj, 1, true, {"[狼]に電光を放った。1ダメージ！"_sj}, "dat\\dh2.wav", 0, false, [] {},
       [] { EXPECT_EQ(4, Wolf().HP); EXPECT_EQ(0, You().Boost.Money); }},
      // A hand-edited save may hold values at the int32 ends; they stay there.
      {"銭"_sj, 3, false, {"3銭を支払いアクティヴにしました。"_sj}, "dat\\1109円.wav"_sj, 0, false,
       [] { You().Boost.Money = INT32_MAX; }, [] { EXPECT_EQ(INT32_MAX, You().Boost.Money); }},
      {"晶"_sj, 1, true, {"[狼]に電光を放った。1ダメージ！"_sj}, "dat\\dh2.wav", 0, false,
       [] { Wolf().HP = INT32_MIN; }, [] { EXPECT_EQ(INT32_MIN, Wolf().HP); }},
      {"符"_sj, 2, true, {"[狼]に符を重ねた。ＨＰを3にした！"_sj}, "dat\\dh.wav", 1, false, [] { Wolf().HP = 1; },
       [] { EXPECT_EQ(3, Wolf().HP); }},
      {"符"_sj, 1, false, {"この状況では使えません。"_sj}, "dat\\タ2.wav"_sj, 1, true},
      {"剣"_sj, 5, false, {"剣を現出。攻撃力が5点アップ！"_sj}, "dat\\water.wav", 0, false, [] { You().Boost.Attack = 97; },
       [] { EXPECT_EQ(99, You().Boost.Attack); }},
      {"槍"_sj, 3, false, {"槍を現出。攻撃力が6点アップ！"_sj}, "dat\\water.wav", 0, false, [] {},
       [] { EXPECT_EQ(6, You().Boost.Attack); EXPECT_EQ(0, You().Boost.Defense); }},
      {"盾"_sj, 2, false, {"盾を現出。防御力が2点アップ！"_sj}, "dat\\water.wav", 0, false, [] {},
       [] { EXPECT_EQ(0, You().Boost.Attack); EXPECT_EQ(2, You().Boost.Defense); }},
      {"楯"_sj, 2, false, {"楯を現出。防御力が4点アップ！"_sj}, "dat\\water.wav", 0, false, [] {},
       [] { EXPECT_EQ(4, You().Boost.Defense); }},
      {"尾"_sj, 3, false, {"彗尾を現出。攻撃力と防御力が3点アップ！"_sj}, "dat\\water.wav", 0, false,
       [] { You().Boost.Defense = 98; },
       [] { EXPECT_EQ(3, You().Boost.Attack); EXPECT_EQ(99, You().Boost.Defense); }},
      {"電"_sj, 1, false, {"vozがプラズマvozになった！"_sj}, "dat\\damage1-2.wav", 0, false, [] {},
       [] { EXPECT_EQ(1, GameState.Upgrade); }},
      {"心"_sj, 2, false, {"vozがプラズマvozになった！"_sj}, "dat\\damage1-2.wav", 1, false, [] {},
       [] { EXPECT_EQ(1, GameState.Upgrade); EXPECT_EQ(1, You().Base.Attack); }},
      {"珠"_sj, 1, false, {"vozがプラズマvozになった！"_sj}, "dat\\damage1-2.wav", 0, false, [] {},
       [] { EXPECT_EQ(1, GameState.Upgrade); }},
      {"源"_sj, 2, false, {"[流v2]が生成された！"_sj}, "dat\\water.wav", 2, false, [] {},
       [] {
         // The made card lands in slot 6 and starts at the used card's rect.
         const TCard& made = GameState.Hand[6];
         EXPECT_SJIS_EQ("[流v2]"_sj, made.Caption.view());
         EXPECT_EQ(kUsedCardRect.Left, made.Rect.Left);
         EXPECT_EQ(kUsedCardRect.Top, made.Rect.Top);
         EXPECT_EQ(2, You().Base.Attack);
       }},
      {"源"_sj, 1, false, {"カードに空きがありません。"_sj}, "dat\\タ2.wav"_sj, 1, true,
       [] { for (int slot : {0, 2, 3, 4, 5, 6}) Hold(slot, "防"_sj, 1); }},
      {"悟"_sj, 3, false, {"数学者になった。"_sj}, "dat\\cap_tiron02-2.wav", 0, false,
       [] { Hold(3, "司"_sj, 1); Hold(5, "商"_sj, 1); },
       [] {
         // A level-3 悟 turns the 司 in slot 3 into a level-3 数 and leaves the 商 in slot 5 as it
         // was.
         EXPECT_SJIS_EQ("[数v3]"_sj, GameState.Hand[3].Caption.view());
         EXPECT_SJIS_EQ("[商]"_sj, GameState.Hand[5].Caption.view());
       }},
      {"悟"_sj, 1, false, {"商人でも司書でもありません。"_sj}, "dat\\bub.wav", 1, true, [] { Hold(3, "格"_sj, 1); }},
      {"格"_sj, 1, false, {"このカードは使えません。"_sj}, "dat\\タ2.wav"_sj, 1, true},
      {"侍"_sj, 2, false, {"このカードは使えません。"_sj}, "dat\\タ2.wav"_sj, 2, true},
      {"商"_sj, 1, false, {"このカードは使えません。"_sj}, "dat\\タ2.wav"_sj, 1, true},
      {"司"_sj, 1, false, {"セーブしました。（ＨＰ－1）"_sj}, "dat\\weak.wav", 1, false, [] {},
       [] { EXPECT_EQ(4, You().HP); EXPECT_TRUE(std::filesystem::exists("save.dat")); }},
      {"数"_sj, 2, false, {"セーブしました。（ＨＰ－1）"_sj}, "dat\\weak.wav", 2, false, [] {},
       [] { EXPECT_EQ(4, You().HP); }},
      {"記"_sj, 1, false, {"セーブしました。"_sj}, "dat\\weak.wav", 0, false, [] {},
       [] { EXPECT_TRUE(std::filesystem::exists("save.dat")); }},
      {"記"_sj, 3, false, {"セーブしました。"_sj}, "dat\\weak.wav", 2, false, [] {}, [] { EXPECT_EQ(5, You().HP); }},
      {"穴"_sj, 2, true, {"[狼]を穴に落とした。2ダメージ！"_sj}, "dat\\dun.wav", 0, false, [] {},
       [] { EXPECT_EQ(3, Wolf().HP); }},
      {"穴"_sj, 2, true, {"[狼]は穴を避けた。"_sj}, "dat\\suka.wav", 0, false, [] { Wolf().Base.Defense = 2; },
       [] { EXPECT_EQ(5, Wolf().HP); }},
      {"穴"_sj, 1, false, {"この状況では使えません。"_sj}, "dat\\タ2.wav"_sj, 1, true},
      {"爆"_sj, 1, true, {"[狼]に爆弾を投げつけた。7ダメージ！"_sj}, "dat\\zusin.wav", 0, false, [] {},
       [] { EXPECT_EQ(-2, Wolf().HP); }},
      {"爆"_sj, 1, true, {"[狼]は爆弾を避けた。"_sj}, "dat\\zusin.wav", 0, false, [] { Wolf().Base.Defense = 9; },
       [] { EXPECT_EQ(5, Wolf().HP); }},
      {"爆"_sj, 1, false, {"この状況では使えません。"_sj}, "dat\\タ2.wav"_sj, 1, true},
      {"酸"_sj, 3, true, {"[狼]に酸を浴びせた。（7⇒3）"_sj}, "dat\\duty.wav", 2, false, [] { Wolf().HP = 7; },
       [] { EXPECT_EQ(3, Wolf().HP); }},
      {"酸"_sj, 1, false, {"この状況では使えません。"_sj}, "dat\\タ2.wav"_sj, 1, true},
      {"宿"_sj, 1, false, {"お泊り。おやすみなさい。"_sj}, "dat\\cap_other03-2.wav", 0, false, [] {},
       [] { EXPECT_EQ(8, You().HP); }},
      {"宿"_sj, 2, true, {"お泊り。おやすみなさい。"_sj}, "dat\\cap_other03-2.wav", 1, false, [] {},
       [] { EXPECT_EQ(8, You().HP); EXPECT_TRUE(InBattle); }},
  };
  // clang-format on
  for (const TUseCase& c : cases) {
    SCOPED_TRACE(Utf8(c.Name) + std::to_string(c.Level) + (c.Battle ? " in battle" : ""));
    TCard& card = Prepare(c);
    // The whole state is copied before use so ChangesNothing rows can compare it byte for byte.
    const TGameState before = GameState;
    UseCard(card);
    EXPECT_EQ(Utf8Lines(c.Log), Log());
    EXPECT_EQ(Lines({c.Sound}), Sounds());
    // A kept card must keep its name, take LevelAfter and stay at kUsedCardRect.
    if (c.LevelAfter == 0) {
      EXPECT_EQ(0, card.Exists);
    } else {
      EXPECT_EQ(1, card.Exists);
      EXPECT_SJIS_EQ(c.Name, card.Name.view());
      EXPECT_EQ(c.LevelAfter, card.Level);
      EXPECT_EQ(kUsedCardRect.Left, card.Rect.Left);
    }
    if (c.ChangesNothing) {
      EXPECT_EQ(0, std::memcmp(&before, &GameState, sizeof GameState));
    }
    c.Check();
  }
}

TEST_F(UseCardTest, TheNinjaGiftChangesWithTheStep) {
  const char* gifts[] = {"[流v2]"_sj, "[早v2]"_sj, "[活v2]"_sj, "[符v2]"_sj};
  // The gift cycles with the step modulo 4: steps 0 and 4 give [流v2], 1 and 5 give [早v2], and so
  // on; it lands in slot 7 and the ninja stays.
  for (int step = 0; step < 8; ++step) {
    GameState = TGameState{};
    GameState.Step = step;
    TCard& ninja = Hold(0, "忍"_sj, 2);
    MarkLog();
    UseCard(ninja);
    EXPECT_SJIS_EQ(gifts[step % 4], GameState.Hand[7].Caption.view()) << step;
    EXPECT_EQ(1, ninja.Exists);
    EXPECT_EQ(Lines({"dat\\water.wav"}), Sounds());
  }
}

TEST_F(UseCardTest, AFullHandGetsNothingFromTheNinja) {
  for (int slot = 0; slot < kHandSize; ++slot) Hold(slot, "忍"_sj, 1);
  // With a ninja in each slot there is no room, so nothing may change.
  const TGameState before = GameState;
  UseCard(GameState.Hand[0]);
  EXPECT_EQ(Lines({"カードに空きがありません。"_sj}), Log());
  EXPECT_EQ(0, std::memcmp(&before, &GameState, sizeof GameState));
}

TEST_F(UseCardTest, ConsumeAndRefundAreInverses) {
  TCard& record = Hold(2, "記"_sj, 1);
  record.Rect = kUsedCardRect;
  const TCard whole = record;
  // Using up a level-1 record removes it, and RefundOne restores it byte for byte.
  ConsumeOne(record);
  EXPECT_EQ(0, record.Exists);
  RefundOne(record);
  EXPECT_EQ(0, std::memcmp(&whole, &record, sizeof record));

  // A level-3 acid drops to two uses, its text showing [2回], and the refund gives back the [酸v3]
  // caption.
  TCard& acid = Hold(3, "酸"_sj, 3);
  ConsumeOne(acid);
  EXPECT_SJIS_EQ("HPが半分になる [2回]"_sj, acid.Text.view());
  RefundOne(acid);
  EXPECT_SJIS_EQ("[酸v3]"_sj, acid.Caption.view());
}

using UseCardDeathTest = UseCardTest;

TEST_F(UseCardDeathTest, ACardWithoutAUseIsAProgrammingError) {
  TCard& attack = Hold(0, "攻"_sj, 1);
  EXPECT_DEATH(UseCard(attack), "Assertion failure \\(UnitCard");
  // A ninja before the first step (step -1) is refused by assertion, as the attack card is.
  GameState.Step = -1;
  TCard& ninja = Hold(1, "忍"_sj, 1);
  EXPECT_DEATH(UseCard(ninja), "Assertion failure \\(UnitCard");
}

}  // namespace
