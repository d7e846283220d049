/*
 * Checks StateJson, which writes a TGameState as one JSON object with the player, the hand, the
 * current card, the road and the counters, each card with each field by name. Game text is held in
 * Shift-JIS and turned into UTF-8 before escaping, so expected strings are built with _sj and
 * Utf8.
 */
#include <gtest/gtest.h>

#include <string>

#include "cards/CardCatalogue.h"
#include "game/GameState.h"
#include "game/StateJson.h"
#include "platform/SjisLiteral.h"
#include "support/TestSupport.h"

namespace {

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  // The search restarts one byte past each match, so overlapping matches count too.
  for (std::size_t pos = text.find(part); pos != std::string::npos; pos = text.find(part, pos + 1)) ++count;
  return count;
}

// Expected texts are written as game text (Shift-JIS) and compared as UTF-8, as the JSON is.
TEST(StateJsonTest, ACardShowsEveryFieldUnderItsOwnName) {
  TGameState state{};
  GameState.RoadEnd = 0;
  state.Road[0] = BuildCard("鵺"_sj, 2, GameState.RoadEnd);
  // A negative Left shows signed values are written as they are.
  state.Road[0].Rect = {-5, 10, 60, 120};
  const std::string json = StateJson(state);
  const std::string expected =
      Utf8(R"("Road":[{"Exists":true,"Name":"鵺","Caption":"[鵺v2]","Level":2,"Price":3,"Kind":"脅威",)"_sj
           R"("Text":"Ｈ12/12 攻3 早1 ＜破壊＞",)"
           R"("Bonus":{"Job":"","HPMax":0,"Attack":0,"Defense":0,"Speed":0,"Money":0,"ExtraAttacks":0},)"
           R"("Foe":{"Name":"[鵺v2]","HP":12,)"
           R"("Base":{"Job":"","HPMax":12,"Attack":3,"Defense":0,"Speed":1,"Money":0,"ExtraAttacks":0},)"
           R"("Boost":{"Job":"","HPMax":0,"Attack":0,"Defense":0,"Speed":0,"Money":0,"ExtraAttacks":0},)"
           R"("Destroy":true,"Magic":false},"Rect":[-5,10,60,120]},{"Exists":false,)");
  // Flags appear as true and false, and the match runs into the next slot's opening to show Rect
  // closes the card.
  EXPECT_NE(std::string::npos, json.find(expected)) << json;
}

TEST(StateJsonTest, OneObjectWithThePlayerTheSlotsAndTheCounters) {
  TGameState state{};
  state.Player.Name.assign("あなた"_sj);
  state.Player.HP = 8;
  state.Player.Base.Job.assign("侍"_sj);
  state.Player.Base.HPMax = 8;
  state.Player.Boost.Money = -1;
  state.Current = BuildCard("扉"_sj, 1, GameState.RoadEnd);
  state.Stage = 1;
  state.Step = 50;
  state.RoadEnd = 58;
  state.Upgrade = 1;
  const std::string json = StateJson(state);
  // A match at position 0 shows the object opens with the player.
  EXPECT_EQ(0u, json.find(Utf8(R"({"Player":{"Name":"あなた","HP":8,"Base":{"Job":"侍","HPMax":8,"Attack":0,)"_sj)))
      << json;
  EXPECT_NE(std::string::npos,
            json.find(R"("Boost":{"Job":"","HPMax":0,"Attack":0,"Defense":0,"Speed":0,"Money":-1,"ExtraAttacks":0},)"
                      R"("Destroy":false,"Magic":false},"Hand":[{"Exists":false,)"));
  EXPECT_NE(std::string::npos, json.find(Utf8(R"(],"Current":{"Exists":true,"Name":"扉","Caption":"[扉]",)"_sj)));
  const std::string tail = R"("Rect":[0,0,65,110]},"Stage":1,"Step":50,"RoadEnd":58,"Upgrade":true})";
  // rfind landing at the size minus the tail's size shows the tail ends the text.
  EXPECT_EQ(json.size() - tail.size(), json.rfind(tail)) << json;
  // 17 cards: eight hand slots, eight road slots and the current card; Destroy appears once more,
  // for the player.
  EXPECT_EQ(17u, Count(json, R"("Exists":)"));
  EXPECT_EQ(1u + 17u, Count(json, R"("Destroy":)"));
}

TEST(StateJsonTest, TextsAreEscapedAfterTurningIntoUtf8) {
  TGameState state{};
  state.Player.Name.assign("a\"b\\\n\x01");
  state.Current.Text.assign("ソ表\t"_sj);  // trail bytes 0x5C are no backslashes
  state.Hand[0].Caption.assign("\x83");  // half a character, as a cut text may leave
  const std::string json = StateJson(state);
  EXPECT_NE(std::string::npos, json.find(R"("Name":"a\"b\\\n\u0001")")) << json;
  EXPECT_NE(std::string::npos, json.find(Utf8(R"("Text":"ソ表\t")"_sj))) << json;
  // A lone lead byte that cannot be turned into UTF-8 becomes ?.
  EXPECT_NE(std::string::npos, json.find(R"("Caption":"?")")) << json;
}

}  // namespace
