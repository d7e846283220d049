#include "Explorer.h"

#include <vector>

#include "CardRoles.h"
#include "cards/CardRecord.h"
#include "game/BoardActions.h"
#include "game/GameState.h"

namespace {

// Giving a card away is rarely the better line, so it is tried less often than the rest.
constexpr double kBinShare = 0.15;

// A use worth trying: one the board carries out, of a card the game is not played for. A variation
// spent on a refusal would play the strategy's own line again. Saves are left to the strategy, which
// makes them only in good shape: a save tried at low HP is one every game resumed from it loses.
bool UsefulToTry(const TCard& card) {
  const TRole role = RoleOf(card);
  switch (role) {
    case TRole::Stone:
    case TRole::Gem:
    case TRole::Door:
    case TRole::Gate:
    case TRole::Save:
    case TRole::Librarian:
    case TRole::Mathematician:
      return false;
    default:
      break;
  }
  if (card.Kind == kKindThreat) return true;
  // The jobs that only add values refuse a use.
  return IsUsable(card) &&
         (card.Kind != kKindJob || (role != TRole::None && role != TRole::Samurai && role != TRole::Merchant));
}

}  // namespace

void TExplorer::Begin(std::uint64_t seed, double rate, std::int32_t until) {
  choices_.seed(seed);
  rate_ = rate;
  until_ = until;
}

TAction TExplorer::Vary(const TAction& planned, const TStrategy& strategy) {
  if (rate_ <= 0.0 || GameState.Step >= until_) return planned;
  std::uniform_real_distribution<double> chance(0.0, 1.0);
  if (chance(choices_) >= rate_) return planned;
  std::vector<TAction> moves;
  std::vector<TAction> bins;
  auto offer = [&](std::vector<TAction>& into, const TAction& action) {
    if (strategy.Allowed(action) && (action < planned || planned < action)) into.push_back(action);
  };
  offer(moves, TAction::Advance());
  if (IsSet(GameState.Current.Exists)) offer(moves, TAction::TakeCurrent());
  for (int i = 0; i < kHandSize; ++i) {
    const TCard& card = GameState.Hand[i];
    if (!IsSet(card.Exists)) continue;
    if (UsefulToTry(card)) offer(moves, TAction::Use(i));
    // A line that gives away what the game is played for has lost its aim before it is tried.
    if (!strategy.NeverGivenAway(i)) offer(bins, TAction::Bin(i));
  }
  const bool bin = !bins.empty() && (moves.empty() || chance(choices_) < kBinShare);
  const std::vector<TAction>& from = bin ? bins : moves;
  if (from.empty()) return planned;
  return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(choices_)];
}
