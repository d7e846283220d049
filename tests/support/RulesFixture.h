// Shared by the tests of the game's rules: a fresh game state in a scratch working folder, sounds
// recorded instead of played, and the message log read back as UTF-8 for readable failures.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "cards/CardCatalogue.h"
#include "cards/Hand.h"
#include "engine/DrelSaveLoad.h"
#include "game/Flashes.h"
#include "game/GameState.h"
#include "game/MessageLog.h"
#include "game/Player.h"
#include "game/Road.h"
#include "game/Stages.h"
#include "game/StoryRequest.h"
#include "platform/RecordingAudio.h"
#include "platform/SjisLiteral.h"
#include "support/TestSupport.h"

// The player stands on step, with the road ahead made as walking there would have made it.
inline void StandAt(std::int32_t step) {
  GameState.Step = step;
  GameState.Stage = StageOf(step);
  GameState.RoadEnd = step;
  for (TCard& slot : GameState.Road) slot.Exists = 0;
  for (int i = 0; i < kRoadSize; ++i) GenerateNextRoadCard();
}

// A game a few steps in, as a save card would write it: eight healing cards in hand, a wolf on
// the road ahead, a door in play. Also left in GameState.
inline TGameState ASavedGame() {
  GameState = TGameState{};
  GameState.Player.Name.assign("あなた"_sj);
  for (int i = 0; i < 8; ++i) AddToHand(GameState.Hand, BuildCard("Ｈ"_sj, 1, GameState.RoadEnd));
  RecalcPlayerBase();
  GameState.Player.HP = 6;
  StandAt(50);
  GameState.Road[2] = BuildCard("狼"_sj, 3, GameState.RoadEnd);
  GameState.Current = BuildCard("扉"_sj, 1, GameState.RoadEnd);
  GameState.Upgrade = 1;
  return GameState;
}

// "save.dat" as the game writes it for a state: its memory image, then the check value.
inline std::vector<std::uint8_t> SaveFileOf(const TGameState& state) {
  std::vector<std::uint8_t> bytes(kGameStateSize);
  std::memcpy(bytes.data(), &state, kGameStateSize);
  const TSaveCheck check = TDrelSaveLoad::SaveCheck(bytes);
  bytes.insert(bytes.end(), check.begin(), check.end());
  return bytes;
}

class RulesTest : public ScratchFolderTest {
 protected:
  void SetUp() override {
    ScratchFolderTest::SetUp();
    GameState = TGameState{};
    GameState.Player.Name.assign("あなた"_sj);
    InBattle = false;
    Dead = false;
    Cleared = false;
    ClearFlashes();
    TakeStoryRequest();
    audio_ = &InstallRecordingAudio();
    ResetMessages();
    MarkLog();
  }

  // Lines added since the last mark, as UTF-8.
  std::vector<std::string> Log() const {
    std::vector<std::string> lines;
    for (int i = logMark_; i < MessageCount; ++i) lines.push_back(Utf8(MessageLines[static_cast<std::size_t>(i)]));
    return lines;
  }
  // Sounds asked for since the last mark, as UTF-8.
  std::vector<std::string> Sounds() const {
    std::vector<std::string> sounds;
    const std::vector<std::string>& played = audio_->Played();
    for (std::size_t i = soundMark_; i < played.size(); ++i) sounds.push_back(Utf8(played[i]));
    return sounds;
  }
  void MarkLog() {
    logMark_ = MessageCount;
    soundMark_ = audio_->Played().size();
  }

  // Game text written in the test (Shift-JIS at run time), as UTF-8.
  static std::vector<std::string> Lines(std::initializer_list<const char*> sjis) {
    std::vector<std::string> lines;
    for (const char* line : sjis) lines.push_back(Utf8(line));
    return lines;
  }

  // Puts a card into a hand slot, as taking it would, and returns the slot.
  static TCard& Hold(int slot, const char* name, int level) {
    TCard& card = GameState.Hand[slot];
    card = BuildCard(name, level, GameState.RoadEnd);
    RecalcPlayerBase();
    return card;
  }
  static TCard& Stand(const char* name, int level) {
    GameState.Current = BuildCard(name, level, GameState.RoadEnd);
    return GameState.Current;
  }

 private:
  RecordingAudio* audio_ = nullptr;
  int logMark_ = 0;
  std::size_t soundMark_ = 0;
};
