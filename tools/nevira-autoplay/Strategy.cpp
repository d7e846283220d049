#include "Strategy.h"

#include <algorithm>
#include <climits>
#include <string_view>
#include <vector>

#include "CardRoles.h"
#include "RoadOdds.h"
#include "ScorePlan.h"
#include "cards/CardCatalogue.h"
#include "cards/CardOperations.h"
#include "cards/Character.h"
#include "game/CardEntry.h"
#include "game/GameState.h"
#include "game/Player.h"
#include "game/Road.h"
#include "game/StageLists.h"
#include "game/StageTexts.h"
#include "game/Stages.h"

namespace {

// A loss is worse than any win, and among losses the one that leaves the enemy weakest is best.
constexpr double kLoss = -1000.0;
// HP enough that a reckoning never runs out of it.
constexpr std::int32_t kPlentyHP = 100000;
// A held card spares HP on every step it is held, for about this many steps; a point of HP limit is
// worth two of HP spared. (Weighed over seeds 1 to 200: these carry the player furthest.)
constexpr double kStepsAhead = 100.0;
constexpr double kHPMaxWorth = 2.0;
// Below this, HP is what keeps the player alive from one fight to the next.
constexpr std::int32_t kLeastHPMaxInStage1 = 2;
constexpr std::int32_t kLeastHPMaxPerStage = 5;
// Money buys cards, and wins bring more; the two coins for a door in sight are dear.
constexpr double kMoneyWorth = 3.0;
constexpr double kDoorMoneyWorth = 30.0;
constexpr std::int32_t kDoorIsNear = 25;
constexpr std::int32_t kDoorPrice = 2;
constexpr std::int32_t kLastStage = 10;
// Acid halves HP, and no potion is found where it lies: the coins that take it off the road are dear.
constexpr double kAcidMoneyWorth = 25.0;
constexpr double kSaveWorth = 4.0;
// Where a death is played on from the save, the save is all the progress that lasts.
constexpr double kResumedSaveWorth = 25.0;
// The stones and gems the better ending is planned with are kept whatever comes; those it can do
// without are worth little more than their points.
constexpr double kKeptForScoreWorth = 60.0;
constexpr double kSpareGemWorth = 30.0;
constexpr double kSpareStoneWorth = 0.5;
// A level-0 stone made a gem brings the plan ten points nearer; a level more on a stone the plan
// raises, one.
constexpr double kGemMadeWorth = 26.0;
constexpr double kPlannedRaiseWorth = 20.0;
// The coins for a plasma card the plan buys soon are dear.
constexpr double kPlasmaMoneyWorth = 25.0;
constexpr std::int32_t kPlasmaIsNear = 30;
constexpr double kNewCardWorth = 8.0;
constexpr double kWantedWorth = 50.0;
// What using a card in this fight costs, against what keeping it for a later one is worth.
constexpr double kUseItNow = 0.2;
// A second card of the same kind is worth less than the first: most fights need one.
constexpr double kEachMoreOfAKind = 0.6;

TCharacter& Player() { return GameState.Player; }
bool Held(int i) { return IsSet(GameState.Hand[i].Exists); }
const TCard& HandCard(int i) { return GameState.Hand[i]; }

bool HasRoom() {
  for (int i = 0; i < kHandSize; ++i) {
    if (!Held(i)) return true;
  }
  return false;
}

bool Holds(TRole role) {
  for (int i = 0; i < kHandSize; ++i) {
    if (Held(i) && RoleOf(HandCard(i)) == role) return true;
  }
  return false;
}

bool HoldsSword() {
  for (int i = 0; i < kHandSize; ++i) {
    if (Held(i) && HandCard(i).Kind == kKindSword) return true;
  }
  return false;
}

bool IsMoney(const TCard& card) { return RoleOf(card) == TRole::Coin || RoleOf(card) == TRole::Crystal; }

std::int32_t LeastHPMax() { return kLeastHPMaxInStage1 + kLeastHPMaxPerStage * std::max(0, GameState.Stage - 1); }

// The player's own values, without the gains of the step.
TFighter BasePlayer() {
  const TCharacter& player = Player();
  TFighter fighter;
  fighter.HP = kPlentyHP;
  fighter.Attack = player.Base.Attack;
  fighter.Defense = player.Base.Defense;
  fighter.Speed = player.Base.Speed;
  fighter.Hits = player.Base.ExtraAttacks + 1;
  return fighter;
}

// A fight's end as a number: the HP the player keeps, less the cards a destroying enemy takes.
double Outcome(const TForecast& forecast) {
  if (!forecast.Won) return kLoss - forecast.FoeHP;
  // Still standing, but the next step would find the player dead without a potion first.
  if (forecast.PlayerHP <= 0) return kLoss / 2 + forecast.PlayerHP;
  return forecast.PlayerHP - 2.0 * forecast.CardsLost;
}

// Uses counted by the level: one use of such a card costs a share of it.
bool LevelCountsUses(TRole role) {
  return role == TRole::Crystal || role == TRole::Talisman || role == TRole::Acid || role == TRole::Inn ||
         role == TRole::Save || role == TRole::Plasma;
}

// What using a card in a fight does to the two sides.
bool ApplyInBattle(const TCard& card, TFighter& player, TFighter& foe, std::int32_t foeHPMax) {
  const std::int32_t attackRoom = 99 - Player().Boost.Attack;
  const std::int32_t defenseRoom = 99 - Player().Boost.Defense;
  switch (RoleOf(card)) {
    case TRole::Attack:
      player.Attack += std::min(BoostOf(card), attackRoom);
      return true;
    case TRole::Defense:
      player.Defense += std::min(BoostOf(card), defenseRoom);
      return true;
    case TRole::Both:
      player.Attack += std::min(card.Level, attackRoom);
      player.Defense += std::min(card.Level, defenseRoom);
      return true;
    case TRole::Heal:
      player.HP = std::min(player.HP + 3 * card.Level, Player().Base.HPMax);
      return true;
    case TRole::Inn:
      player.HP = Player().Base.HPMax;
      return true;
    case TRole::Talisman:
      foe.HP = std::min(foe.HP, (foeHPMax + 1) / 2);
      return true;
    case TRole::Acid:
      foe.HP /= 2;
      return true;
    case TRole::Bomb:
      foe.HP -= std::max(0, card.Level + 6 - foe.Defense);
      return true;
    case TRole::Pit:
      foe.HP -= std::max(0, card.Level - foe.Defense);
      return true;
    case TRole::Crystal:
      foe.HP -= 1;
      return true;
    default:
      return false;
  }
}

}  // namespace

const TStageOdds& TStrategy::Odds() const {
  // The prologue gets ready for the first stage.
  const std::int32_t stage = std::max(1, GameState.Stage);
  if (oddsStage_ != stage) {
    odds_ = OddsOf(stage, GameState.RoadEnd);
    oddsStage_ = stage;
  }
  return odds_;
}

std::int32_t TStrategy::DamageTaken(const TFighter& player, const TFighter& foe) const {
  TFighter fighter = player;
  fighter.HP = kPlentyHP;
  const TForecast forecast = ForecastBattle({fighter}, foe, TBattleClock::Begin(fighter.Speed, foe.Speed));
  return kPlentyHP - forecast.PlayerHP + 3 * forecast.CardsLost;
}

const TStageOdds& TStrategy::NextOdds() const {
  const std::int32_t stage = std::min(kLastStage, std::max(1, GameState.Stage) + 1);
  if (nextOddsStage_ != stage) {
    nextOdds_ = OddsOf(stage, GameState.RoadEnd);
    nextOddsStage_ = stage;
  }
  return nextOdds_;
}

double TStrategy::StepHarm(const TFighter& player) const { return StepHarm(player, Odds()); }

double TStrategy::StepHarm(const TFighter& player, const TStageOdds& odds) const {
  double harm = 0.0;
  for (const TEnemyOdds& enemy : odds.Enemies) harm += enemy.Chance * DamageTaken(player, enemy.Foe);
  for (const TSituationOdds& situation : odds.Situations) {
    const TCard& card = situation.Card;
    double damage = 0.0;
    if (RoleOf(card) == TRole::Pit) damage = std::max(0, card.Level - player.Defense);
    if (RoleOf(card) == TRole::Bomb) damage = std::max(0, card.Level + 6 - player.Defense);
    if (RoleOf(card) == TRole::Acid) damage = Player().Base.HPMax / 4.0;
    harm += situation.Chance * damage;
  }
  return harm;
}

std::int32_t TStrategy::WorstFight(const TFighter& player) const {
  std::int32_t worst = 0;
  for (const TEnemyOdds& enemy : Odds().Enemies) worst = std::max(worst, DamageTaken(player, enemy.Foe));
  return worst;
}

double TStrategy::OneFightWorth(const TCard& card) const {
  // Kept for the fight where it helps most, and not always there when that fight comes.
  double best = 0.0;
  double mean = 0.0;
  double chances = 0.0;
  for (const TEnemyOdds& enemy : Odds().Enemies) {
    TFighter player = BasePlayer();
    TFighter foe = enemy.Foe;
    ApplyInBattle(card, player, foe, enemy.Foe.HP);
    const double saved = DamageTaken(BasePlayer(), enemy.Foe) - DamageTaken(player, foe);
    best = std::max(best, saved);
    mean += enemy.Chance * saved;
    chances += enemy.Chance;
  }
  if (chances > 0) mean /= chances;
  return 0.6 * best + 0.4 * mean;
}

double TStrategy::HeldWorth(const TStatBlock& bonus, bool held) const {
  TFighter with = BasePlayer();
  if (!held) {
    with.Attack += bonus.Attack;
    with.Defense += bonus.Defense;
    with.Speed += bonus.Speed;
    with.Hits += bonus.ExtraAttacks;
  }
  TFighter without = with;
  without.Attack -= bonus.Attack;
  without.Defense -= bonus.Defense;
  without.Speed -= bonus.Speed;
  without.Hits -= bonus.ExtraAttacks;
  // The steps held span the rest of this stage and the next one's first.
  const double stepsHere =
      std::clamp(static_cast<double>(StageEnd(std::max(1, GameState.Stage)) - GameState.Step), 0.0, kStepsAhead);
  const double stepsNext = GameState.Stage >= kLastStage ? 0.0 : kStepsAhead - stepsHere;
  double worth = bonus.HPMax * kHPMaxWorth + (kStepsAhead - stepsNext) * (StepHarm(without) - StepHarm(with));
  if (stepsNext > 0) worth += stepsNext * (StepHarm(without, NextOdds()) - StepHarm(with, NextOdds()));
  // HP the player cannot do without.
  const std::int32_t hpMaxWithout = Player().Base.HPMax - (held ? bonus.HPMax : 0);
  if (bonus.HPMax > 0 && hpMaxWithout < LeastHPMax()) worth += 2.0 * (LeastHPMax() - hpMaxWithout);
  return worth;
}

double TStrategy::Worth(const TCard& card) const {
  const TRole role = RoleOf(card);
  double worth = OwnWorth(card);
  // The curious player, once past the first stage, wants each card in hand once.
  const std::string name(card.Name.view());
  if (options_.Curious && GameState.Stage >= 2 && tried_.count(name) == 0) worth += kNewCardWorth;
  if (options_.Wanted.count(name) != 0 && tried_.count(name) == 0) worth += kWantedWorth;
  switch (role) {
    case TRole::Attack:
    case TRole::Defense:
    case TRole::Both:
    case TRole::Heal:
    case TRole::Bomb:
    case TRole::Pit:
    case TRole::Talisman:
    case TRole::Acid:
    case TRole::Leap:
      for (int i = 0; i < kHandSize; ++i) {
        if (Held(i) && &HandCard(i) != &card && RoleOf(HandCard(i)) == role) worth *= kEachMoreOfAKind;
      }
      break;
    default:
      break;
  }
  return worth;
}

double TStrategy::OwnWorth(const TCard& card) const {
  const double n = card.Level;
  const TRole role = RoleOf(card);
  const bool held = &card >= &GameState.Hand[0] && &card < &GameState.Hand[kHandSize];
  switch (role) {
    case TRole::Stone:
    case TRole::Gem:
      return ScoringWorth(card, held);
    // A potion heals what is missing now, and keeps for later what it cannot heal now.
    case TRole::Heal: {
      const double heals = std::min(3.0 * n, 1.0 * Player().Base.HPMax);
      const double missing = std::max(0, Player().Base.HPMax - Player().HP);
      return 0.9 * heals + std::min(heals, missing);
    }
    case TRole::Inn:
      return 0.9 * Player().Base.HPMax * n + std::max(0, Player().Base.HPMax - Player().HP);
    case TRole::Attack:
    case TRole::Defense:
    case TRole::Both:
    case TRole::Bomb:
    case TRole::Pit:
    case TRole::Talisman:
    case TRole::Acid:
      return std::max(0.3, OneFightWorth(card)) * (LevelCountsUses(role) ? n : 1.0);
    // Money pays for the next door, which is dear once it is near, and for the cards that cost.
    case TRole::Coin:
    case TRole::Crystal: {
      const std::int32_t others = MoneyAtHand() - (held ? card.Level : 0);
      const bool doorNear = StageEnd(GameState.Stage) - GameState.Step <= kDoorIsNear || GameState.Stage == 0;
      const std::int32_t forTheDoor = doorNear ? std::clamp(kDoorPrice - others, 0, card.Level) : 0;
      // The plasma the better ending's plan buys soon, after the door.
      const std::int32_t plasmaPrice = PlasmaMoneyDue();
      const std::int32_t forThePlasma =
          std::clamp(plasmaPrice + (doorNear ? kDoorPrice : 0) - others - forTheDoor, 0, card.Level - forTheDoor);
      // Where acid lies on the road, the money to take it away instead of stepping into it is dear.
      const double forTheAcid = std::clamp(AcidPrice() - others, 0, card.Level);
      const double spent = kDoorMoneyWorth * forTheDoor + kPlasmaMoneyWorth * forThePlasma +
                           kAcidMoneyWorth * forTheAcid +
                           kMoneyWorth * std::max(0.0, n - forTheDoor - forThePlasma - forTheAcid);
      // A card wanted that may come soon is paid for by as many coins as it costs, each missing one
      // worth the card: a coin short, it is not bought at all.
      const TWantedComing wanted = WantedComing();
      const double forTheWanted = std::clamp(wanted.Price - others, 0, card.Level);
      const double worth = spent + std::max(kWantedWorth, wanted.Worth) * forTheWanted;
      // Without money at hand, a coin is what buys the better card in sight.
      return others == 0 ? std::max(worth, BuysInSight(card.Level)) : worth;
    }
    case TRole::Plasma:
      if (PlannedPlasma(card, held)) return kKeptForScoreWorth;
      return 6.0 * n;
    case TRole::Leap:
      return 3.5;
    case TRole::Spring:
      return 10.0;
    case TRole::Insight:
      return Holds(TRole::Merchant) || Holds(TRole::Librarian) ? 10.0 : 0.5;
    // A save to go back to is worth a good deal to a player who may fall.
    case TRole::Save:
      return SaveWorth() + n;
    case TRole::Heart:
      if (PlannedPlasma(card, held)) return kKeptForScoreWorth;
      return HeldWorth(card.Bonus, held) + 2.0;
    case TRole::Samurai:
      // Only a samurai may take the swords: one wanted makes the job wanted too.
      if (WantsASword()) return HeldWorth(card.Bonus, held) + kWantedWorth;
      return HeldWorth(card.Bonus, held) + 2.0 + (HoldsSword() || (options_.Curious && !triedSword_) ? 8.0 : 0.0);
    case TRole::Merchant:
      return HeldWorth(card.Bonus, held) + 4.0 + MoneyJobWorth();
    // The two jobs save as often as the player likes.
    case TRole::Librarian:
      return HeldWorth(card.Bonus, held) + 1.0 + SaveWorth();
    case TRole::Mathematician:
      return HeldWorth(card.Bonus, held) + 4.0 + SaveWorth() + MoneyJobWorth();
    case TRole::Ninja:
      return HeldWorth(card.Bonus, held) + 6.0;
    case TRole::Door:
    case TRole::Gate:
      return 0.0;
    case TRole::Trickster:
    case TRole::None:
      break;
  }
  if (card.Kind == kKindThreat) {
    // A captured enemy fights in the player's place: what it wins saves the player's HP.
    double saved = 0.0;
    double chances = 0.0;
    for (const TEnemyOdds& enemy : Odds().Enemies) {
      chances += enemy.Chance;
      if (ForecastBattle({FighterOf(card.Foe)}, enemy.Foe, TBattleClock::Begin(0, 0)).Won)
        saved += enemy.Chance * DamageTaken(BasePlayer(), enemy.Foe);
    }
    return 1.0 + (chances > 0 ? 0.5 * saved / chances : 0.0);
  }
  return HeldWorth(card.Bonus, held);
}

const TScorePlan& TStrategy::ScorePlanNow() const {
  // The plan changes only with the step, the card underfoot, the scoring and plasma cards held, and
  // the plasma in sight (a turned road moves it).
  std::string key = std::to_string(GameState.Step) + (IsSet(GameState.Upgrade) ? "+" : "");
  auto add = [&key](const TCard& card) {
    if (IsSet(card.Exists)) key.append(card.Name.view()).append(std::to_string(card.Level));
    key += '|';
  };
  auto counts = [](const TCard& card) {
    const TRole role = IsSet(card.Exists) ? RoleOf(card) : TRole::None;
    return role == TRole::Stone || role == TRole::Gem || role == TRole::Plasma || role == TRole::Heart;
  };
  add(GameState.Current);
  for (const TCard& card : GameState.Hand) add(counts(card) ? card : TCard{});
  for (const TCard& card : GameState.Road) add(counts(card) ? card : TCard{});
  if (key != scorePlanKey_) {
    scorePlan_ = PlanScore(GameState);
    scorePlanKey_ = key;
  }
  return scorePlan_;
}

bool TStrategy::KeptForScore(int hand) const {
  const TRole role = Held(hand) ? RoleOf(HandCard(hand)) : TRole::None;
  if (!options_.AimForScore || (role != TRole::Stone && role != TRole::Gem)) return false;
  const TScorePlan& plan = ScorePlanNow();
  return plan.Reachable && plan.Keep[static_cast<std::size_t>(hand)];
}

double TStrategy::ScoringWorth(const TCard& card, bool held) const {
  if (!options_.AimForScore) return 0.0;
  const TScorePlan& plan = ScorePlanNow();
  const bool kept = held ? KeptForScore(static_cast<int>(&card - &GameState.Hand[0]))
                         : plan.Reachable && &card == &GameState.Current && plan.TakeUnderfoot;
  if (kept) return kKeptForScoreWorth;
  if (RoleOf(card) == TRole::Gem) return kSpareGemWorth;
  // A stone the plan can do without is held only where nothing better fits, and not taken at all:
  // once held, the plan would keep it rather than those it chose.
  if (plan.Reachable) return held ? kSpareStoneWorth : 0.0;
  return card.Level == 0 ? 4.0 : 3.0 + 2.0 * card.Level;
}

bool TStrategy::PlannedPlasma(const TCard& card, bool held) const {
  if (!options_.AimForScore) return false;
  const TScorePlan& plan = ScorePlanNow();
  if (held) return RoleOf(card) == TRole::Heart && plan.UseHeldHeart;
  return &card == &GameState.Current && plan.BuyUnderfoot;
}

std::int32_t TStrategy::PlasmaMoneyDue() const {
  if (!options_.AimForScore) return 0;
  const TScorePlan& plan = ScorePlanNow();
  const bool near = plan.NextBoughtStep >= GameState.Step && plan.NextBoughtStep - GameState.Step <= kPlasmaIsNear;
  return near ? plan.NextBoughtPrice : 0;
}

std::int32_t TStrategy::AcidPrice() const {
  for (const TSituationOdds& situation : Odds().Situations) {
    if (RoleOf(situation.Card) == TRole::Acid) return situation.Card.Price;
  }
  return 0;
}

bool TStrategy::NeverGivenAway(int hand) const {
  if (KeptForScore(hand)) return true;
  const TRole role = Held(hand) ? RoleOf(HandCard(hand)) : TRole::None;
  return (role == TRole::Samurai && WantsASword()) ||
         ((role == TRole::Merchant || role == TRole::Mathematician) && CoinsWantedLater());
}

bool TStrategy::WantsASword() const {
  for (const std::string& name : options_.Wanted) {
    if (tried_.count(name) == 0 && BuildCard(name, 1, GameState.RoadEnd).Kind == kKindSword) return true;
  }
  return false;
}

TStrategy::TWantedComing TStrategy::WantedComing() const {
  TWantedComing wanted;
  if (options_.Wanted.empty()) return wanted;
  // Money itself is left out: its worth is what is asked here.
  auto consider = [&](const TCard& card) {
    const std::string name(card.Name.view());
    if (IsSet(card.Exists) && !IsMoney(card) && options_.Wanted.count(name) != 0 && tried_.count(name) == 0 &&
        card.Price >= wanted.Price)
      wanted = {card.Price, Worth(card)};
  };
  for (const TCard& card : GameState.Road) consider(card);
  // A job step of this stage past the road in sight may give any card of the stage's job list.
  bool jobStepAhead = false;
  for (std::int32_t step = GameState.RoadEnd + 1; step < StageEnd(GameState.Stage); ++step)
    jobStepAhead = jobStepAhead || IsJobStepAt(step);
  if (jobStepAhead) {
    for (std::string_view spec : JobList(GameState.Stage)) {
      const TCardSpec job = ParseCardSpec(spec);
      consider(BuildCard(job.Name, job.Level, GameState.RoadEnd));
    }
  }
  return wanted;
}

double TStrategy::MoneyJobWorth() const {
  if (!CoinsWantedLater()) return 0.0;
  double wins = 0.0;
  for (const TEnemyOdds& enemy : Odds().Enemies) wins += enemy.Chance * kStepsAhead;
  return wins * kMoneyWorth;
}

bool TStrategy::CoinsWantedLater() const {
  if (options_.AimForScore) {
    const TScorePlan& plan = ScorePlanNow();
    if (plan.Reachable && plan.NextBoughtStep >= 0) return true;
  }
  if (options_.Wanted.empty()) return false;
  for (int stage = std::max(1, GameState.Stage); stage <= kFinalStage; ++stage) {
    for (std::string_view spec : JobList(stage)) {
      const TCardSpec job = ParseCardSpec(spec);
      const std::string name(job.Name);
      if (options_.Wanted.count(name) != 0 && tried_.count(name) == 0 &&
          BuildCard(name, job.Level, GameState.RoadEnd).Price > 0)
        return true;
    }
  }
  return false;
}

double TStrategy::BuysInSight(std::int32_t money) const {
  double leastHeld = -1.0;
  for (int i = 0; i < kHandSize; ++i) {
    if (!Held(i) || IsMoney(HandCard(i))) continue;
    const double worth = Worth(HandCard(i));
    if (leastHeld < 0 || worth < leastHeld) leastHeld = worth;
  }
  double gain = 0.0;
  for (const TCard& card : GameState.Road) {
    if (!IsSet(card.Exists) || card.Price > money || card.Price == 0 || IsMoney(card) || card.Kind == kKindThreat ||
        card.Kind == kKindSituation || card.Kind == kKindStory)
      continue;
    gain = std::max(gain, Worth(card) - std::max(0.0, leastHeld));
  }
  return gain;
}

int TStrategy::LeastWorthCard() const {
  int least = -1;
  double leastWorth = 0.0;
  for (int i = 0; i < kHandSize; ++i) {
    if (!Held(i)) continue;
    const double worth = Worth(HandCard(i));
    if (least < 0 || worth < leastWorth) {
      least = i;
      leastWorth = worth;
    }
  }
  return least;
}

bool TStrategy::TakeOrMakeRoom(double worth, TAction& action) const {
  if (worth <= 0.2) return false;
  if (HasRoom()) {
    action = TAction::TakeCurrent();
    return Allowed(action);
  }
  const int least = LeastWorthCard();
  if (least < 0 || Worth(HandCard(least)) + 0.5 >= worth) return false;
  action = TAction::Bin(least);
  return Allowed(action);
}

std::int32_t TStrategy::MoneyAtHand() const {
  std::int32_t money = 0;
  for (int i = 0; i < kHandSize; ++i) {
    if (!Held(i)) continue;
    if (IsMoney(HandCard(i))) money += HandCard(i).Level;
  }
  return money;
}

int TStrategy::CoinFor(std::int32_t needed) const {
  if (needed <= 0 || MoneyAtHand() < needed) return -1;
  int best = -1;
  for (int i = 0; i < kHandSize; ++i) {
    if (!Held(i) || RoleOf(HandCard(i)) != TRole::Coin || !Allowed(TAction::Use(i))) continue;
    if (best < 0) {
      best = i;
      continue;
    }
    const std::int32_t level = HandCard(i).Level;
    const std::int32_t bestLevel = HandCard(best).Level;
    // The smallest coin that pays it all, else the largest.
    const bool pays = level >= needed;
    const bool bestPays = bestLevel >= needed;
    if ((pays && (!bestPays || level < bestLevel)) || (!pays && !bestPays && level > bestLevel)) best = i;
  }
  if (best >= 0) return best;
  for (int i = 0; i < kHandSize; ++i) {
    if (Held(i) && RoleOf(HandCard(i)) == TRole::Crystal && Allowed(TAction::Use(i))) return i;
  }
  return -1;
}

int TStrategy::UpgradeTarget(double& gain) const {
  int target = -1;
  gain = 0.0;
  // While the better ending's plan counts on plasma, it goes to the stones the plan keeps, the
  // level-0 stone first.
  if (options_.AimForScore && ScorePlanNow().Reachable && ScorePlanNow().Upgrades > 0) {
    for (int i = 0; i < kHandSize; ++i) {
      if (!KeptForScore(i) || RoleOf(HandCard(i)) != TRole::Stone || HandCard(i).Level >= 9) continue;
      if (target < 0 || HandCard(i).Level == 0) target = i;
    }
    if (target >= 0) {
      gain = HandCard(target).Level == 0 ? kGemMadeWorth : kPlannedRaiseWorth;
      return target;
    }
  }
  for (int i = 0; i < kHandSize; ++i) {
    if (!Held(i)) continue;
    const TCard& card = HandCard(i);
    const TRole role = RoleOf(card);
    if (card.Kind == kKindThreat || role == TRole::Door || role == TRole::Gate || card.Level >= 9) continue;
    double more = 0.0;
    if (role == TRole::Stone && card.Level == 0) {
      more = options_.AimForScore ? kGemMadeWorth : 0.0;
    } else if (role == TRole::Stone) {
      // A point more at the gate.
      more = options_.AimForScore ? 2.0 : 0.0;
    } else {
      const TCard better = BuildCard(card.Name.view(), card.Level + 1, GameState.RoadEnd);
      if (card.Kind == kKindUse || role == TRole::Stone) {
        more = Worth(better) - Worth(card);
      } else {
        // What the level more adds on top of what the card adds now.
        TStatBlock added = better.Bonus;
        added.HPMax -= card.Bonus.HPMax;
        added.Attack -= card.Bonus.Attack;
        added.Defense -= card.Bonus.Defense;
        added.Speed -= card.Bonus.Speed;
        added.ExtraAttacks -= card.Bonus.ExtraAttacks;
        more = HeldWorth(added, false);
      }
    }
    if (more > gain) {
      gain = more;
      target = i;
    }
  }
  return target;
}

bool TStrategy::LivesPastTheRoadInSight() const {
  TFighter bare = FighterOf(Player());
  bare.Attack -= Player().Boost.Attack;
  bare.Defense -= Player().Boost.Defense;
  std::int32_t cost = 0;
  for (const TCard& card : GameState.Road) {
    if (IsSet(card.Exists) && card.Kind == kKindThreat) cost += DamageTaken(bare, FighterOf(card.Foe));
  }
  return cost < Player().HP;
}

double TStrategy::SaveWorth() const { return options_.ResumesFromSave ? kResumedSaveWorth : kSaveWorth; }

bool TStrategy::SaveDue() const { return GameState.Step - std::int64_t{lastSaveStep_} >= options_.SaveEvery; }

bool TStrategy::LeapPassesNoDoor(const TCard& leap) const {
  // The door underfoot, while it is still a door, is left behind unopened as well.
  const TCard& underfoot = GameState.Current;
  if (IsSet(underfoot.Exists) && underfoot.Name.view() == kDoorCard) return false;
  const std::int32_t from = GameState.Step;
  const std::int32_t to = from + leap.Level;
  for (std::int32_t stage = 0; stage <= kFinalStage; ++stage) {
    const std::int32_t door = StageEnd(stage);
    if (door > from && door < to) return false;
  }
  return to <= StageEnd(kFinalStage);
}

bool TStrategy::LandsSafely(const TCard& leap) const {
  const TCard& landing = GameState.Road[std::clamp(leap.Level, 1, kRoadSize) - 1];
  return !IsSet(landing.Exists) || landing.Kind != kKindThreat;
}

double TStrategy::HandWorth() const {
  double worth = 0.0;
  for (int i = 0; i < kHandSize; ++i) {
    if (Held(i)) worth += Worth(HandCard(i));
  }
  return worth;
}

bool TStrategy::Allowed(const TAction& action) const {
  return refusedStep_ != GameState.Step || refused_.count(action) == 0;
}

void TStrategy::Refused(const TAction& action) {
  if (refusedStep_ != GameState.Step) {
    refused_.clear();
    refusedStep_ = GameState.Step;
  }
  refused_.insert(action);
}

void TStrategy::Done(const TAction& action) {
  if (action.Kind == TAction::TKind::TakeCurrent) {
    tried_.insert(std::string(GameState.Current.Name.view()));
    triedSword_ = triedSword_ || GameState.Current.Kind == kKindSword;
  }
  if (action.Kind != TAction::TKind::Use) return;
  tried_.insert(std::string(HandCard(action.Hand).Name.view()));
  const TRole role = RoleOf(HandCard(action.Hand));
  if (role == TRole::Save || role == TRole::Librarian || role == TRole::Mathematician) lastSaveStep_ = GameState.Step;
}

TAction TStrategy::Decide(const TBattleClock& clock) {
  if (InBattle) return DecideInBattle(clock);
  return DecideOnTheWay();
}

TStrategy::TPlan TStrategy::BestPlan(const TFighter& player, const TFighter& foe, std::int32_t foeHPMax,
                                     const TBattleClock& clock) const {
  std::vector<int> usable;
  std::vector<double> costs;
  for (int i = 0; i < kHandSize; ++i) {
    if (!Held(i) || !Allowed(TAction::Use(i))) continue;
    TFighter p = player;
    TFighter f = foe;
    if (!ApplyInBattle(HandCard(i), p, f, foeHPMax)) continue;
    const TRole role = RoleOf(HandCard(i));
    usable.push_back(i);
    // A card kept for a later fight is worth nothing to a player who falls in this one.
    const double worth = kUseItNow * Worth(HandCard(i));
    costs.push_back(LevelCountsUses(role) ? worth / std::max(1, HandCard(i).Level) : worth);
  }
  TPlan best;
  best.Value = kLoss * 10;
  // Every set of them: boosts that win only together are found together.
  for (unsigned mask = 0; mask < (1u << usable.size()); ++mask) {
    TFighter p = player;
    TFighter f = foe;
    double cost = 0.0;
    std::vector<int> cards;
    for (std::size_t k = 0; k < usable.size(); ++k) {
      if ((mask & (1u << k)) == 0) continue;
      ApplyInBattle(HandCard(usable[k]), p, f, foeHPMax);
      cost += costs[k];
      cards.push_back(usable[k]);
    }
    const double value = (p.HP > 0 ? Outcome(ForecastBattle({p}, f, clock)) : kLoss * 2) - cost;
    if (value > best.Value) {
      best.Value = value;
      best.Cards = cards;
    }
  }
  return best;
}

TAction TStrategy::DecideInBattle(const TBattleClock& clock) {
  const TFighter player = FighterOf(Player());
  const TCharacter& foeCharacter = GameState.Current.Foe;
  const TFighter foe = FighterOf(foeCharacter);
  // A beaten enemy is found at the next action; the player must be standing to make it.
  if (foe.HP <= 0 && player.HP > 0) return TAction::Advance();

  const TPlan plan = BestPlan(player, foe, foeCharacter.Base.HPMax, clock);
  TAction choice = plan.Cards.empty() ? TAction::Advance() : TAction::Use(plan.Cards.front());
  double value = plan.Value;
  auto consider = [&](const TAction& action, double actionValue) {
    if (Allowed(action) && actionValue > value) {
      choice = action;
      value = actionValue;
    }
  };
  for (int i = 0; i < kHandSize; ++i) {
    if (!Held(i)) continue;
    const TCard& card = HandCard(i);
    if (RoleOf(card) == TRole::Leap && LeapPassesNoDoor(card)) {
      consider(TAction::Use(i), player.HP - Worth(card) - (LandsSafely(card) ? 0.0 : 3.0));
    } else if (card.Kind == kKindThreat) {
      // A held enemy fights in the player's place until it falls.
      const TForecast sent = ForecastBattle({FighterOf(card.Foe), player}, foe, clock);
      consider(TAction::Use(i), Outcome(sent) - (sent.FighterHP.front() <= 0 ? Worth(card) : 0.3 * Worth(card)));
    }
  }
  // Taking the enemy's card ends the fight; the money may come from coins first.
  const std::int32_t needed = GameState.Current.Price - Player().Boost.Money;
  if (needed <= 0) {
    TAction action;
    if (TakeOrMakeRoom(100.0, action))
      consider(action, player.HP - 1.0 - (action.Kind == TAction::TKind::Bin ? Worth(HandCard(action.Hand)) : 0.0));
  } else {
    // A coin spent whole leaves its slot for the enemy's card.
    const int coin = CoinFor(needed);
    if (coin >= 0 && (HasRoom() || RoleOf(HandCard(coin)) == TRole::Coin))
      consider(TAction::Use(coin), player.HP - kMoneyWorth * needed - 1.0);
  }
  return choice;
}

TAction TStrategy::Housekeeping() {
  const std::int32_t hp = Player().HP;
  const std::int32_t hpMax = Player().Base.HPMax;
  auto firstHeld = [&](auto wanted) {
    for (int i = 0; i < kHandSize; ++i) {
      if (Held(i) && wanted(HandCard(i)) && Allowed(TAction::Use(i))) return i;
    }
    return -1;
  };
  // Fallen but not yet found so: a potion or an inn first.
  if (hp <= 0) {
    const int heal = firstHeld([](const TCard& c) { return RoleOf(c) == TRole::Heal || RoleOf(c) == TRole::Inn; });
    if (heal >= 0) return TAction::Use(heal);
  }
  double gain = 0.0;
  const int target = UpgradeTarget(gain);
  if (IsSet(GameState.Upgrade) && target >= 0 && Allowed(TAction::Bin(target))) return TAction::Bin(target);
  if (!IsSet(GameState.Upgrade) && target >= 0 && gain >= 1.0) {
    const int plasma = firstHeld([](const TCard& c) { return RoleOf(c) == TRole::Plasma; });
    if (plasma >= 0) return TAction::Use(plasma);
    // A heart is given up for its plasma only where the plan counts on it.
    const int heart = firstHeld([](const TCard& c) { return RoleOf(c) == TRole::Heart; });
    if (heart >= 0 && options_.AimForScore && ScorePlanNow().UseHeldHeart && gain >= kPlannedRaiseWorth)
      return TAction::Use(heart);
  }
  if (Holds(TRole::Merchant) || Holds(TRole::Librarian)) {
    const int insight = firstHeld([](const TCard& c) { return RoleOf(c) == TRole::Insight; });
    if (insight >= 0) return TAction::Use(insight);
  }
  if (HasRoom()) {
    const int maker = firstHeld([](const TCard& c) { return RoleOf(c) == TRole::Spring || RoleOf(c) == TRole::Ninja; });
    if (maker >= 0) return TAction::Use(maker);
  }
  if (SaveDue() && (!options_.ResumesFromSave || LivesPastTheRoadInSight())) {
    const int saver = firstHeld([hp, hpMax](const TCard& c) {
      const TRole role = RoleOf(c);
      // A save is worth resuming only when the player is in good shape.
      if (hp * 4 < hpMax * 3) return false;
      return role == TRole::Save || ((role == TRole::Librarian || role == TRole::Mathematician) && hp > 2);
    });
    if (saver >= 0) return TAction::Use(saver);
  }
  // Potions that heal no more than is missing, and any healing once HP would not see a fight through.
  // The fight ahead, when an enemy is in sight, or a fight like those of late.
  const TCard& ahead = GameState.Road[0];
  TFighter bare = FighterOf(Player());
  bare.Attack -= Player().Boost.Attack;
  bare.Defense -= Player().Boost.Defense;
  const std::int32_t fightCost =
      IsSet(ahead.Exists) && ahead.Kind == kKindThreat ? DamageTaken(bare, FighterOf(ahead.Foe)) : WorstFight(bare) / 2;
  const int potion = firstHeld([&](const TCard& c) {
    if (hp >= hpMax) return false;
    if (RoleOf(c) == TRole::Heal) return hpMax - hp >= 3 * c.Level || hp <= fightCost;
    return RoleOf(c) == TRole::Inn && (hp <= fightCost || hp * 3 < hpMax);
  });
  if (potion >= 0) return TAction::Use(potion);
  // An enemy ahead that cannot be beaten is leapt over.
  const TCard& next = GameState.Road[0];
  if (IsSet(next.Exists) && next.Kind == kKindThreat) {
    const TFighter foe = FighterOf(next.Foe);
    TFighter player = FighterOf(Player());
    player.Attack = TotalAttack(Player()) - Player().Boost.Attack;
    player.Defense = TotalDefense(Player()) - Player().Boost.Defense;
    if (BestPlan(player, foe, next.Foe.Base.HPMax, TBattleClock::Begin(Player().Base.Speed, foe.Speed)).Value < 0) {
      const int leap = firstHeld(
          [this](const TCard& c) { return RoleOf(c) == TRole::Leap && LeapPassesNoDoor(c) && LandsSafely(c); });
      if (leap >= 0) return TAction::Use(leap);
    }
  }
  return TAction::Advance();
}

TAction TStrategy::DecideCurrent() {
  const TCard& current = GameState.Current;
  if (!IsSet(current.Exists)) return TAction::Advance();
  const std::int32_t money = Player().Boost.Money;
  const TRole role = RoleOf(current);
  TAction action;
  auto heldEnemy = [&]() {
    int least = -1;
    for (int i = 0; i < kHandSize; ++i) {
      if (Held(i) && HandCard(i).Kind == kKindThreat && Allowed(TAction::Use(i)) &&
          (least < 0 || Worth(HandCard(i)) < Worth(HandCard(least))))
        least = i;
    }
    return least;
  };
  switch (role) {
    case TRole::Door: {
      if (money >= kDoorPrice) return TAction::TakeCurrent();
      const int coin = CoinFor(kDoorPrice - money);
      return coin >= 0 ? TAction::Use(coin) : TAction::Advance();
    }
    case TRole::Gate:
      if (options_.OtherEnding && Score() >= kNeviraEndingScore) {
        for (int i = 0; i < kHandSize; ++i) {
          const TRole scoring = Held(i) ? RoleOf(HandCard(i)) : TRole::None;
          if ((scoring == TRole::Stone || scoring == TRole::Gem) && Allowed(TAction::Bin(i))) return TAction::Bin(i);
        }
      }
      return TAction::TakeCurrent();
    case TRole::Inn:
      // Stepping on with HP missing heals; a full player carries it, when it can be paid for.
      if (Player().HP >= Player().Base.HPMax && money >= current.Price && TakeOrMakeRoom(Worth(current), action))
        return action;
      return TAction::Advance();
    case TRole::Bomb:
    case TRole::Pit:
    case TRole::Acid: {
      const std::int32_t defense = TotalDefense(Player());
      std::int32_t damage = 0;
      if (role == TRole::Bomb) damage = current.Level + 6 - defense;
      if (role == TRole::Pit) damage = current.Level - defense;
      if (role == TRole::Acid) damage = Player().HP - Player().HP / 2;
      // A blow that would end the game is worth any price.
      if (damage > 0 && damage >= Player().HP) damage = -static_cast<std::int32_t>(kLoss);
      if (money >= current.Price && TakeOrMakeRoom(Worth(current) + std::max(0, damage), action)) return action;
      if (damage <= 0) return TAction::Advance();
      const int enemy = heldEnemy();
      if (enemy >= 0) return TAction::Use(enemy);
      // Paid for with coins, or leapt off, when it would hurt; coins gathered for a wanted card only
      // when it would end the game.
      const int coin = CoinFor(current.Price - money);
      const bool lethal = damage >= Player().HP;
      if (coin >= 0 && damage * 1.0 > kMoneyWorth * (current.Price - money) && RoleOf(HandCard(coin)) == TRole::Coin &&
          (lethal || !CoinsKeptForAWantedCard()))
        return TAction::Use(coin);
      for (int i = 0; i < kHandSize; ++i) {
        if (Held(i) && RoleOf(HandCard(i)) == TRole::Leap && Allowed(TAction::Use(i)) &&
            LeapPassesNoDoor(HandCard(i)) && LandsSafely(HandCard(i)) && damage >= std::min(3, Player().HP))
          return TAction::Use(i);
      }
      // Struck with too little HP left: a potion first.
      if (Player().HP <= damage) {
        for (int i = 0; i < kHandSize; ++i) {
          const TRole heal = Held(i) ? RoleOf(HandCard(i)) : TRole::None;
          if ((heal == TRole::Heal || heal == TRole::Inn) && Allowed(TAction::Use(i)) &&
              Player().HP < Player().Base.HPMax)
            return TAction::Use(i);
        }
      }
      return TAction::Advance();
    }
    default:
      break;
  }
  if (!IsItemKind(current) && role != TRole::Coin) return TAction::Advance();
  if (current.Kind == kKindSword && !Holds(TRole::Samurai)) return TAction::Advance();
  const double worth = Worth(current);
  if (current.Kind == kKindJob && !Player().Base.Job.empty()) {
    // One job at a time: a better one takes the old one's place, when the money for it is at hand;
    // else the old one would be lost for nothing.
    if (money + MoneyAtHand() < current.Price) return TAction::Advance();
    // A job kept for what it brings later still gives way to a wanted one: that is what it was kept for.
    const std::string name(current.Name.view());
    const bool wanted = options_.Wanted.count(name) != 0 && tried_.count(name) == 0;
    for (int i = 0; i < kHandSize; ++i) {
      if (Held(i) && HandCard(i).Kind == kKindJob && Worth(HandCard(i)) + 2.0 < worth && !HoldsSword() &&
          (wanted || !NeverGivenAway(i)) && Allowed(TAction::Bin(i)))
        return TAction::Bin(i);
    }
    return TAction::Advance();
  }
  if (money >= current.Price) {
    if (TakeOrMakeRoom(worth, action)) return action;
    return TAction::Advance();
  }
  // Dearer cards are paid for with coins, when they are worth more than the coins; a coin spent
  // whole makes room for what it buys.
  const std::int32_t needed = current.Price - money;
  const int coin = CoinFor(needed);
  if (coin >= 0 && worth > Worth(HandCard(coin)) * std::max(1, needed / std::max(1, HandCard(coin).Level)) + 0.5 &&
      !SpendsTheDoorsCoins(coin))
    return TAction::Use(coin);
  return TAction::Advance();
}

bool TStrategy::SpendsTheDoorsCoins(int coin) const {
  const std::int32_t door = StageEnd(GameState.Stage);
  if (GameState.Stage > kLastStage || GameState.Step >= door || door - GameState.Step > kDoorIsNear) return false;
  // A coin card goes whole; a crystal gives one coin a use.
  const std::int32_t spent = RoleOf(HandCard(coin)) == TRole::Coin ? HandCard(coin).Level : 1;
  return MoneyAtHand() - spent < kDoorPrice;
}

bool TStrategy::CoinsKeptForAWantedCard() const {
  const std::int32_t price = WantedComing().Price;
  return price > 0 && Player().Boost.Money + MoneyAtHand() <= price;
}

TAction TStrategy::DecideOnTheWay() {
  const TAction housekeeping = Housekeeping();
  if (housekeeping.Kind != TAction::TKind::Advance) return housekeeping;
  return DecideCurrent();
}
