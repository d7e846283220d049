// The rules must never be what a click waits for: seeded games played through the board actions,
// without drawing, as fast as they go. The log is trimmed after every action as the drawing does.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "cards/CardCatalogue.h"
#include "cards/CardOperations.h"
#include "cards/Hand.h"
#include "engine/Random.h"
#include "game/BoardActions.h"
#include "game/GameState.h"
#include "game/MessageLog.h"
#include "game/NewGame.h"
#include "game/Player.h"
#include "game/Stages.h"
#include "platform/Audio.h"
#include "platform/SjisLiteral.h"

namespace {

// Sounds go nowhere: the benchmark measures the rules.
class SilentAudio final : public AudioOutput {
 public:
  void Play(const std::string&, const std::string&, bool) override {}
  void Stop() override {}
  std::string NowPlaying() const override { return {}; }
};

TCard* HandCardNamed(std::string_view name) {
  for (TCard& card : GameState.Hand)
    if (IsSet(card.Exists) && card.Name.view() == name) return &card;
  return nullptr;
}

bool CanTake(const TCard& card) {
  if (!IsSet(card.Exists) || card.Kind == kKindStory || card.Kind == kKindSituation) return false;
  if (GameState.Player.Boost.Money < card.Price || !HandHasRoom(GameState.Hand)) return false;
  if (card.Kind == kKindJob && !GameState.Player.Base.Job.empty()) return false;
  return card.Kind != kKindSword || GameState.Player.Base.Job.view() == "侍"_sj;
}

// A plain player with strong cards, so that games go the whole road: heals at the last HP, arms for
// fights, pays for what it finds with the coins it holds, takes what can be taken, keeps a slot free
// by throwing the newest card to voz, and otherwise walks on. Never saves, never opens a door.
class TPlainPlayer {
 public:
  static void HandStrongCards() {
    for (TCard& card : GameState.Hand) card.Exists = 0;
    const char* strong[] = {"菊"_sj, "菊"_sj, "宿"_sj, "宿"_sj};
    for (const char* name : strong) AddToHand(GameState.Hand, BuildCard(name, 9, GameState.RoadEnd));
    RecalcPlayerBase();
    GameState.Player.HP = GameState.Player.Base.HPMax;
  }

  // One board action.
  void Act() {
    TCharacter& you = GameState.Player;
    const TCard& current = GameState.Current;
    TCard* heal = HandCardNamed("宿"_sj) != nullptr ? HandCardNamed("宿"_sj) : HandCardNamed("薬"_sj);
    if (heal != nullptr && you.HP <= 1) {
      UseHandCard(*heal);
    } else if (TCard* sword = HandCardNamed("剣"_sj); sword != nullptr && InBattle) {
      UseHandCard(*sword);
    } else if (TCard* coin = HandCardNamed("銭"_sj);
               coin != nullptr && !InBattle && IsSet(current.Exists) && current.Price > you.Boost.Money) {
      UseHandCard(*coin);
    } else if (!InBattle && takenAt_ != GameState.Step && CanTake(current)) {
      takenAt_ = GameState.Step;
      ActOnCurrent();
    } else if (!HandHasRoom(GameState.Hand) && binnedAt_ != GameState.Step) {
      binnedAt_ = GameState.Step;
      BinHandCard(GameState.Hand[0]);
    } else {
      Advance();
    }
  }

 private:
  std::int32_t takenAt_ = -100;
  std::int32_t binnedAt_ = -100;
};

void NewStrongGame() {
  Dead = false;
  InBattle = false;
  NewGame();
  TPlainPlayer::HandStrongCards();
}

void BM_PlayActions(benchmark::State& state) {
  InstallAudioOutput(std::make_unique<SilentAudio>());
  SeedRandom(20260101);
  ResetMessages();
  NewStrongGame();
  TPlainPlayer player;
  std::int64_t games = 1;
  for (auto _ : state) {
    // A dead player or one at the end of the world starts again.
    if (Dead || GameState.Step > StageEnd(kFinalStage)) {
      NewStrongGame();
      player = TPlainPlayer{};
      ++games;
    }
    player.Act();
    DecayScroll();
    TrimMessages();
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["games"] = static_cast<double>(games);
}
BENCHMARK(BM_PlayActions);

}  // namespace
