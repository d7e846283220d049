#include <gtest/gtest.h>

#include <functional>

#include "cards/CardCatalogue.h"
#include "game/Invariants.h"
#include "game/NewGame.h"
#include "platform/SjisLiteral.h"

// A fresh game has to pass BrokenInvariant, which returns an empty string when no rule is broken.
// Each case then breaks one rule and looks for that rule's text in the result.
TEST(Invariants, ANewGameKeepsThemAndEachBrokenRuleIsNamed) {
  struct Case {
    const char* what;
    std::function<void()> breakIt;
    const char* named;
  };
  const Case cases[] = {
      {"road", [] { GameState.RoadEnd += 1; }, "RoadEnd = Step + 8"},
      {"stage", [] { GameState.Stage = 3; }, "Stage = StageOf(Step)"},
      {"hand", [] { GameState.Hand[2].Exists = 0; }, "Base.HPMax = the hand's sum"},
      {"HP", [] { GameState.Player.HP = 9; }, "HP <= Base.HPMax"},
      {"job", [] { GameState.Player.Base.Job.assign("侍"_sj); }, "Base.Job"},
      {"road card", [] { GameState.Road[4].Exists = 0; }, "road slot 4 is empty before the gate"},
  };
  for (const Case& c : cases) {
    // A new game for each case, so the damage from one case does not carry into the next.
    NewGame();
    // ASSERT stops here, because if a new game already breaks a rule, the cases below would prove
    // nothing.
    ASSERT_EQ(BrokenInvariant(GameState), "");
    c.breakIt();
    // The check is a substring search, so the message may carry detail around the rule's name.
    EXPECT_NE(BrokenInvariant(GameState).find(c.named), std::string::npos) << c.what << ": " << BrokenInvariant(GameState);
  }
}
