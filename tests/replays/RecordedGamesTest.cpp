// The recorded games together: one dies, one saves and ends and another resumes from that save.
// Beside them, in endings/, whole games looked for to reach an ending: one reaches the other ending
// through every door, and another takes the ninth stage's sword as the samurai it kept from the second.
// Between them all they use every card the road gives in the stages they play through; one of them
// was played only until it took the ninja. Each replay's own test (Replay.<name>) has played it back,
// every checkpoint held, and left what the game came to and what its player did with each card in the
// uses folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "PlayTally.h"
#include "cards/CardCatalogue.h"
#include "game/CardEntry.h"
#include "game/GameState.h"
#include "game/StageLists.h"
#include "game/Stages.h"
#include "shell/Checkpoint.h"
#include "shell/ReplayHeader.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

struct TRecordedGame {
  std::string Name;
  std::string Start;  // "new" or "save"
  std::string End;    // "better-ending", "other-ending", "dead" or "playing"
  std::string Doors;  // the stages whose doors the game as it ended opened on its way: "0,1,2"
  TCardUseCounts Uses;
  std::optional<std::string> Save;  // the save the game began from
  std::optional<TCheckpoint> Last;  // the final checkpoint
};

// "game start=new end=dead score=3 step=120": the value of one key.
std::string Field(const std::string& line, const std::string& key) {
  std::istringstream words(line);
  for (std::string word; words >> word;) {
    if (word.starts_with(key + "=")) return word.substr(key.size() + 1);
  }
  return {};
}

// The recorded games of one folder, whose replay tests left their uses in usesDir.
TRecordedGame ReadGame(const fs::path& replay, const fs::path& usesDir) {
  TRecordedGame game;
  game.Name = replay.stem().string();
  std::ifstream file(replay, std::ios::binary);
  std::string error;
  const std::optional<TReplayHeader> header = ReadReplayHeader(file, error);
  EXPECT_TRUE(header.has_value()) << game.Name << ": " << error;
  if (header) game.Save = header->Save;
  for (std::string line; std::getline(file, line);) {
    if (line.starts_with("check ")) {
      if (const auto checkpoint = ParseCheckpoint(line.substr(6))) game.Last = checkpoint->Checkpoint;
    }
  }
  std::ifstream uses(usesDir / (game.Name + ".txt"));
  std::string summary;
  EXPECT_TRUE(std::getline(uses, summary)) << game.Name << ": its replay test left no uses";
  game.Start = Field(summary, "start");
  game.End = Field(summary, "end");
  game.Doors = Field(summary, "doors");
  EXPECT_TRUE(AddCardUses(uses, game.Uses)) << game.Name << ": a damaged table of uses";
  return game;
}

std::vector<TRecordedGame> RecordedGames(const fs::path& folder = NEVIRA_REPLAYS_DIR,
                                         const fs::path& usesDir = NEVIRA_REPLAY_USES_DIR) {
  std::vector<fs::path> replays;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == ".replay") replays.push_back(entry.path());
  }
  std::sort(replays.begin(), replays.end());
  std::vector<TRecordedGame> games;
  for (const fs::path& replay : replays) games.push_back(ReadGame(replay, usesDir));
  return games;
}

// The whole games to the endings.
std::vector<TRecordedGame> RecordedEndings() {
  return RecordedGames(fs::path(NEVIRA_REPLAYS_DIR) / "endings", fs::path(NEVIRA_REPLAY_USES_DIR) / "endings");
}

TEST(RecordedGamesTest, OneDiesAndOneResumesTheSaveAnotherLeft) {
  const std::vector<TRecordedGame> games = RecordedGames();
  EXPECT_TRUE(std::any_of(games.begin(), games.end(), [](const TRecordedGame& game) { return game.End == "dead"; }))
      << "a game that dies";
  // A game that begins from a save left by another, which ended right after saving.
  bool resumed = false;
  for (const TRecordedGame& game : games) {
    if (!game.Save) continue;
    EXPECT_EQ("save", game.Start) << game.Name;
    ASSERT_GE(game.Save->size(), sizeof(TGameState)) << game.Name;
    TGameState saved;
    std::memcpy(&saved, game.Save->data(), sizeof saved);
    for (const TRecordedGame& saver : games) {
      resumed = resumed || (saver.Start == "new" && saver.End == "playing" && saver.Last &&
                            saver.Last->Step == saved.Step && saver.Last->HP == saved.Player.HP);
    }
  }
  EXPECT_TRUE(resumed) << "a game that saves and ends, and another that resumes from its save";
}

// A recorded game that reaches the ending named, having opened all eleven doors on its way (a game
// that died and went on from its save may have opened some of them twice).
bool ReachesWithEveryDoor(const TRecordedGame& game, const std::string& ending) {
  const auto opened = [&game](std::string_view card) {
    const auto found = game.Uses.find(Utf8(card));
    return found == game.Uses.end() ? 0 : found->second[static_cast<std::size_t>(TCardUse::Opened)];
  };
  std::string everyDoor = "0";
  for (int stage = 1; stage <= kFinalStage; ++stage) everyDoor.append(",").append(std::to_string(stage));
  return game.End == ending && game.Doors == everyDoor && opened(kDoorCard) >= kFinalStage + 1 &&
         opened(kGateCard) == 1;
}

TEST(RecordedGamesTest, OneReachesTheOtherEndingThroughEveryDoor) {
  const std::vector<TRecordedGame> games = RecordedEndings();
  EXPECT_TRUE(std::any_of(games.begin(), games.end(),
                          [](const TRecordedGame& game) { return ReachesWithEveryDoor(game, "other-ending"); }));
}

// The stages every card of which some recorded game should have used: those one of them walked
// through to the next.
std::set<std::string> CardsOfStagesUpTo(int lastStage) {
  std::set<std::string> cards;
  auto add = [&cards](TCardList list) {
    for (std::string_view spec : list) cards.insert(Utf8(ParseCardSpec(spec).Name));
  };
  for (int stage = 0; stage <= lastStage; ++stage) {
    add(HeldList(stage));
    add(UseList(stage));
    if (stage == 0) continue;
    for (const TWeightedCardList& threats : ThreatLists(stage)) add(threats.List);
    add(SituationList(stage));
    add(JobList(stage));
    add(InnList());
  }
  cards.insert(Utf8(kDoorCard));
  // The gate lies past the last stage's door.
  if (lastStage >= kFinalStage) cards.insert(Utf8(kGateCard));
  return cards;
}

TEST(RecordedGamesTest, TogetherUseEveryCardOfTheStagesTheyWalkThrough) {
  TCardUseCounts all;
  int lastStage = -1;
  std::vector<TRecordedGame> games = RecordedGames();
  for (TRecordedGame& ending : RecordedEndings()) games.push_back(std::move(ending));
  for (const TRecordedGame& game : games) {
    for (const auto& [name, uses] : game.Uses) {
      for (std::size_t i = 0; i < uses.size(); ++i) all[name][i] += uses[i];
    }
    if (game.Last) lastStage = std::max(lastStage, game.Last->Stage - 1);
  }
  ASSERT_GE(lastStage, 0) << "no recorded game leaves the prologue";
  const std::set<std::string> due = CardsOfStagesUpTo(std::min(lastStage, kFinalStage));
  std::set<std::string> road;
  for (std::string_view name : RoadCardNames()) road.insert(Utf8(name));

  // The coverage table, every card of the catalogue in its order.
  std::ostringstream table;
  table << "card       taken   used fought beaten struck opened binned upgr.\n";
  std::string neverOnTheRoad;
  for (std::string_view sjis : CatalogueNames()) {
    const std::string name = Utf8(sjis);
    const char* mark = road.count(name) == 0 ? " (*) " : due.count(name) == 0 ? " (-) " : "     ";
    table << name << mark;
    int total = 0;
    for (int count : all[name]) {
      table << std::setw(7) << count;
      total += count;
    }
    table << '\n';
    if (road.count(name) == 0) neverOnTheRoad += " " + name;
    EXPECT_TRUE(due.count(name) == 0 || total > 0)
        << name << " is on the road of stages 0 to " << lastStage << " but no recorded game used it";
  }
  table << "(*) never on the road:" << neverOnTheRoad << '\n';
  if (lastStage < kFinalStage)
    table << "(-) only in stages after " << lastStage << ", which no recorded game walks through\n";
  std::cout << table.str();
}

}  // namespace
