// Fuzz target: the save file. Each input is loaded twice as "save.dat", the way the game starts
// when the title is left: once as it is, and once with its first bytes (zero-padded to a game state)
// followed by their correct check value. The second load stands for a save edited by hand, which
// the check value cannot refuse. After each resumed game the target asks for everything the board
// shows of it without drawing: the status lines with the mouse over each card and the companion, the
// card lines, the report line and the JSON view of the state.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "FuzzSupport.h"
#include "cards/Character.h"
#include "engine/DrelSaveLoad.h"
#include "engine/Result.h"
#include "game/GameState.h"
#include "game/NewGame.h"
#include "game/Report.h"
#include "game/StateJson.h"
#include "platform/Clock.h"
#include "platform/SjisLiteral.h"
#include "platform/headless/HeadlessClock.h"
#include "view/BoardState.h"
#include "view/StatusLines.h"

namespace {

const std::string kSaveFile = "save.dat";
constexpr std::uint8_t kStaleByte = 0xA5;

bool IsLoadResult(const std::string& result) {
  return Succeeded(result) || result == kErrorTag + "不正なデータ"_sj || result == kErrorTag + "ロード失敗"_sj;
}

// Cards glide in from the top-left corner of a resumed game; everything else is the file's.
bool ResumedFrom(std::span<const std::uint8_t> file) {
  if (file.size() < kGameStateSize) return false;
  TGameState saved;
  std::memcpy(&saved, file.data(), kGameStateSize);
  for (TCard& card : saved.Hand) card.Rect = {0, 0, kCardWidth, kCardHeight};
  for (TCard& card : saved.Road) card.Rect = {0, 0, kCardWidth, kCardHeight};
  saved.Current.Rect = {0, 0, kCardWidth, kCardHeight};
  return std::memcmp(&saved, &GameState, kGameStateSize) == 0;
}

// A refused save still sets up a new game before the program ends.
bool BeganNewGame() {
  return GameState.Stage == 0 && GameState.Step == -8 && GameState.RoadEnd == 0 &&
         std::all_of(std::begin(GameState.Hand), std::end(GameState.Hand),
                     [](const TCard& card) { return IsSet(card.Exists) && card.Name == "Ｈ"_sj; });
}

void CheckStatusLine(const TStatusLine& line) { FUZZ_CHECK(!line.Text.empty()); }

// The lines the board shows while the mouse rests on each card at its home, on the companion, or
// drags a hand card.
void ShowGame() {
  InBattle = false;
  ResetBoardState();
  ResetAllCardRects();
  CheckStatusLine(UpperStatusLine());
  CheckStatusLine(LowerStatusLine());
  for (int slot = 0; slot < kSlotCount; ++slot) {
    TCard& card = *Slots[static_cast<std::size_t>(slot)];
    const TCardRect& home = HomeRects[static_cast<std::size_t>(slot)];
    card.Rect = home;
    MouseX = (home.Left + home.Right) / 2;
    MouseY = (home.Top + home.Bottom) / 2;
    HoverCard = FindCard(false);
    CheckStatusLine(UpperStatusLine());
    CheckStatusLine(LowerStatusLine());
    if (IsSet(card.Exists)) CheckStatusLine(CardLine(card));
  }
  MouseX = (kPictureRect.Left + kPictureRect.Right) / 2;
  MouseY = (kPictureRect.Top + kPictureRect.Bottom) / 2;
  HoverCard = nullptr;
  CheckStatusLine(LowerStatusLine());
  for (TCard& card : GameState.Hand) {
    if (!IsSet(card.Exists)) continue;
    DragCard = &card;
    CheckStatusLine(LowerStatusLine());
  }
  // A threat on the road fights once the player stands on it: its enemy's line replaces the road's.
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const TCard& card = *Slots[static_cast<std::size_t>(slot)];
    if (IsHandSlot(&card) || !IsSet(card.Exists) || !(card.Kind == kKindThreat)) continue;
    std::swap(GameState.Current, *Slots[static_cast<std::size_t>(slot)]);
    InBattle = true;
    CheckStatusLine(RoadLine());
    InBattle = false;
    std::swap(GameState.Current, *Slots[static_cast<std::size_t>(slot)]);
  }
  ResetBoardState();

  FUZZ_CHECK(!CharacterStatusText(GameState.Player).empty());
  FUZZ_CHECK(ReportLine("").starts_with("【Nevira.report】"_sj));
  const std::string json = StateJson(GameState);
  FUZZ_CHECK(json.starts_with("{") && json.ends_with("}"));
}

// Loads the file with the engine's loader, which changes nothing unless the load succeeds, then
// starts the game on it as the title does.
void StartOnSaveFile(std::span<const std::uint8_t> file) {
  WriteScratchFile(kSaveFile, file.data(), file.size());
  std::vector<std::uint8_t> block(kGameStateSize, kStaleByte);
  std::string result;
  TDrelSaveLoad::LoadBlock(block.data(), kGameStateSize, result);
  FUZZ_CHECK(IsLoadResult(result));
  if (Succeeded(result))
    FUZZ_CHECK(std::equal(block.begin(), block.end(), file.begin()));
  else
    FUZZ_CHECK(std::all_of(block.begin(), block.end(), [](std::uint8_t b) { return b == kStaleByte; }));

  std::memset(&GameState, kStaleByte, sizeof GameState);
  ResetHeadlessClock();
  StartGame();
  const bool resumed = !TerminateRequested();
  FUZZ_CHECK(resumed ? Succeeded(result) && ResumedFrom(file) : BeganNewGame());
  if (resumed) ShowGame();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  EnterScratchFolder();
  StartOnSaveFile({data, size});

  StartOnSaveFile(HandEditedSave(data, size));
  return 0;
}
