// The autoplay's simple strategy: what to do next on the board, from the game as the screen shows
// it. It fights when a fight can be won (with the boosts, potions, bombs and held enemies it has),
// escapes when it cannot, takes the cards worth more than the least of its hand and gives that one
// to voz, opens every door it can pay for, saves now and then, and, aiming for the better ending,
// keeps the stones its plan for 20 points needs, buys the plasma the plan raises them with, and
// turns the worthless one into a gem.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "Forecast.h"
#include "RoadOdds.h"
#include "ScorePlan.h"
#include "cards/CardRecord.h"

struct TAction {
  enum class TKind { Advance, TakeCurrent, Use, Bin };
  TKind Kind = TKind::Advance;
  int Hand = -1;  // the hand card used or binned, 0..7

  static TAction Advance() { return {}; }
  static TAction TakeCurrent() { return {TKind::TakeCurrent, -1}; }
  static TAction Use(int hand) { return {TKind::Use, hand}; }
  static TAction Bin(int hand) { return {TKind::Bin, hand}; }
  bool operator<(const TAction& other) const { return std::tie(Kind, Hand) < std::tie(other.Kind, other.Hand); }
};

struct TStrategyOptions {
  bool AimForScore = true;  // keep stones and make a gem for the better ending
  bool Curious = false;     // take and use each kind of card once, if it does no harm
  // Cards (by their names, as the game writes them) a player wants to have used once: each is worth
  // much until it has been taken or used.
  std::set<std::string> Wanted;
  bool OtherEnding = false;  // at the gate, give voz stones until the score is below the better ending's
  int SaveEvery = 25;        // steps between saves, when a card that saves is at hand
  // After a death the game goes on from the save: the cards that save are worth much more.
  bool ResumesFromSave = false;
};

class TStrategy {
 public:
  explicit TStrategy(TStrategyOptions options) : options_(options) {}

  // The next action on the board; clock tells where a running battle stands.
  TAction Decide(const TBattleClock& clock);
  // The action changed nothing (a refusal): it is not tried again on this step.
  void Refused(const TAction& action);
  // The action was carried out.
  void Done(const TAction& action);
  // Not refused on this step.
  bool Allowed(const TAction& action) const;
  // What the hand is worth to the player now, in HP spared: how a line of play is judged.
  double HandWorth() const;
  // The better ending's plan for the game as it stands: worked out once, for the decisions, the goal
  // check and the trace alike, and made again when the step, the scoring and plasma cards or the
  // card underfoot change.
  const TScorePlan& ScorePlanNow() const;
  // Some set of stones, with the plasma to come, still reaches the better ending's 20 points.
  bool BetterEndingInReach() const { return ScorePlanNow().Reachable; }
  // The hand card is one the better ending's plan keeps.
  bool KeptForScore(int hand) const;
  // The hand card is never given away: a stone the better ending's plan keeps, the samurai's job
  // while a sword only a samurai may take is wanted and not yet taken, or a money job while many
  // coins are wanted later.
  bool NeverGivenAway(int hand) const;

 private:
  // The odds of the stage's steps, worked out once a stage.
  const TStageOdds& Odds() const;
  // The same for the stage after it.
  const TStageOdds& NextOdds() const;
  // The HP the player loses in a fight with foe, with these values.
  std::int32_t DamageTaken(const TFighter& player, const TFighter& foe) const;
  // The HP a step of this stage costs on average, with these values.
  double StepHarm(const TFighter& player) const;
  double StepHarm(const TFighter& player, const TStageOdds& odds) const;
  // The dearest fight of the stage.
  std::int32_t WorstFight(const TFighter& player) const;
  // What a card used in one fight saves, in HP.
  double OneFightWorth(const TCard& card) const;
  // What a held card's values save over the fights to come, in HP.
  double HeldWorth(const TStatBlock& bonus, bool held) const;
  // The battle cards to use now, and what the fight then comes to.
  struct TPlan {
    std::vector<int> Cards;
    double Value = 0.0;
  };
  TPlan BestPlan(const TFighter& player, const TFighter& foe, std::int32_t foeHPMax, const TBattleClock& clock) const;
  TAction DecideInBattle(const TBattleClock& clock);
  TAction DecideOnTheWay();
  TAction DecideCurrent();
  TAction Housekeeping();

  // What holding the card is worth to the player now; higher is kept longer.
  double Worth(const TCard& card) const;
  // The same, as if no other card of its kind were held.
  double OwnWorth(const TCard& card) const;
  // What a stone or gem is worth: much while the plan keeps it, little more than its points if not.
  double ScoringWorth(const TCard& card, bool held) const;
  // The plasma card (or heart) is one the better ending's plan raises its stones with: on the
  // player's step to buy, or a heart held to give up.
  bool PlannedPlasma(const TCard& card, bool held) const;
  // The price of the plasma card the plan buys next, when it lies near enough to save coins for.
  std::int32_t PlasmaMoneyDue() const;
  // What taking acid off the road costs in this stage; 0 where none lies.
  std::int32_t AcidPrice() const;
  // A card only a samurai may take is wanted and not yet taken.
  bool WantsASword() const;
  // The dearest card wanted and not yet used that the road may give soon, one in sight or one of this
  // stage's job list while a job step of the stage is still to be drawn: its price (0 if none) and
  // what it is worth. Coins for it are gathered beforehand.
  struct TWantedComing {
    std::int32_t Price = 0;
    double Worth = 0.0;
  };
  TWantedComing WantedComing() const;
  // The coins at hand are no more than the wanted card to come costs: they are not spent to keep off
  // a blow that only hurts.
  bool CoinsKeptForAWantedCard() const;
  // Using the hand's coin would leave too little at hand for the door in sight, not yet opened: a
  // door walked past loses its chapter and its stone.
  bool SpendsTheDoorsCoins(int coin) const;
  // Many coins are wanted later: the better ending's plan buys plasma, or a card wanted and not yet
  // taken, of a job list of this stage or a later one, has a price.
  bool CoinsWantedLater() const;
  // A merchant's or mathematician's wins leave two coins, not one: where many coins are wanted
  // later, the coin more of each win over the steps a held card is reckoned for.
  double MoneyJobWorth() const;
  // What money can buy in sight on the road, over the least held card, when none is at hand.
  double BuysInSight(std::int32_t money) const;
  // The hand card worth least, or -1 with an empty hand.
  int LeastWorthCard() const;
  // Makes room for a card worth that much: the action that frees a slot, or nothing when the card
  // is not worth the least held card.
  bool TakeOrMakeRoom(double worth, TAction& action) const;
  // The hand card to turn into active money, when money more is needed; -1 when none.
  int CoinFor(std::int32_t needed) const;
  std::int32_t MoneyAtHand() const;
  // The hand card that voz should upgrade, and what it gains; -1 when none is worth it.
  int UpgradeTarget(double& gain) const;
  // What a save to go back to is worth to the player.
  double SaveWorth() const;
  // The fights drawn on the road ahead cost less than the HP the player has, with the hand as it is:
  // a save made here is not one every game resumed from it loses. (The road in sight is saved with
  // the game; only the road after it is drawn anew.)
  bool LivesPastTheRoadInSight() const;
  bool SaveDue() const;
  // The leap leaves no door unopened: none on the steps it passes over, nor the one underfoot.
  bool LeapPassesNoDoor(const TCard& leap) const;
  // The leap does not land on an enemy.
  bool LandsSafely(const TCard& leap) const;

  TStrategyOptions options_;
  std::set<TAction> refused_;  // on refusedStep_
  std::int32_t refusedStep_ = INT32_MIN;
  std::int32_t lastSaveStep_ = INT32_MIN;
  std::set<std::string> tried_;  // the names of the cards taken or used in this game
  bool triedSword_ = false;      // a sword has been taken: the curious samurai may go
  mutable TStageOdds odds_;
  mutable std::int32_t oddsStage_ = -1;
  mutable TStageOdds nextOdds_;
  mutable TScorePlan scorePlan_;
  mutable std::string scorePlanKey_;
  mutable std::int32_t nextOddsStage_ = -1;
};
