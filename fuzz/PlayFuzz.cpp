// Fuzz target: the game's rules on a resumed game. The input's first bytes, zero-padded to a game
// state and given their correct check value, are a save edited by hand: a state the game refuses is
// passed over (the save target covers refusals), any other is resumed as the title does it. The rest
// of the input is a player's mouse, two bytes an event: clicks and double clicks on cards, drags
// through the hand and onto the companion, the story window's close button, stray moves and waits
// of a few ticks, each wait drawing what changed. The rules that held in the loaded game must hold
// after every event.
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/DrelTimer.h"
#include "engine/Random.h"
#include "engine/Result.h"
#include "game/GameState.h"
#include "game/Invariants.h"
#include "game/MessageLog.h"
#include "game/NewGame.h"
#include "game/SavedState.h"
#include "platform/Clock.h"
#include "platform/PaintBox.h"
#include "platform/RecordingAudio.h"
#include "platform/headless/HeadlessClock.h"
#include "shell/Input.h"
#include "shell/Scenes.h"
#include "story/UnitStory.h"
#include "view/BoardState.h"
#include "view/UnitPaint.h"

#ifndef NEVIRA_GAME_DIR
#error "the target defines NEVIRA_GAME_DIR, the built game folder"
#endif

namespace {

constexpr std::uint32_t kGameSeed = 7;
constexpr int kDragSteps = 4;
constexpr int kMostTicksPerWait = 8;

// The game folder's pictures and story, once per process, as the form sets them up.
void SetUpGameFolder() {
  static std::unique_ptr<PaintBox> box;
  if (box) return;
  std::filesystem::create_directory_symlink(std::filesystem::path(NEVIRA_GAME_DIR) / "dat", "dat");
  InstallRecordingAudio();
  box = std::make_unique<PaintBox>(kScreenRect.Right, kScreenRect.Bottom);
  std::string result;
  BuildPictures(*box, result);
  FUZZ_CHECK(Succeeded(result));
  InitStory({ShowStoryParagraph, PaintAurora});
  TDrelTimer::AddThread(Tick, kBoardTickMs, kTickName);
}

// Everything a new form would start from, then the title's click.
bool ResumeGame(const std::vector<std::uint8_t>& file) {
  TGameState saved;
  std::memcpy(&saved, file.data(), kGameStateSize);
  if (!SavedStateProblem(saved).empty()) return false;
  WriteScratchFile("save.dat", file.data(), file.size());
  GameState = TGameState{};
  InBattle = false;
  Dead = false;
  Cleared = false;
  ResetBoardState();
  ResetMessages();
  ResetHeadlessClock();
  SeedRandom(kGameSeed);
  StartGame();
  FUZZ_CHECK(!TerminateRequested());
  SetScene(kSceneMain);
  return true;
}

void MoveTo(const TCardRect& rect) { HandleMouseMove((rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2); }

void Click() {
  HandleClick(false);
  HandleMouseUp();
}

// A drag in small steps, as a hand moves, so the card swaps through the slots it passes.
void DragTo(const TCardRect& to) {
  const int fromX = MouseX;
  const int fromY = MouseY;
  const int toX = (to.Left + to.Right) / 2;
  const int toY = (to.Top + to.Bottom) / 2;
  HandleClick(false);
  for (int step = 1; step <= kDragSteps; ++step)
    HandleMouseMove(fromX + (toX - fromX) * step / kDragSteps, fromY + (toY - fromY) * step / kDragSteps);
  HandleMouseUp();
}

// A pause of some ticks, drawn once at its end: the rules only need the tick that lifts the click
// lock, and drawing every tick would spend most of the run on the message log's halo.
void Wait(int ticks) {
  AdvanceHeadlessClock(ticks * kBoardTickMs);
  Tick();
}

const TCardRect& SlotHome(std::uint8_t b) { return HomeRects[static_cast<std::size_t>(b % kSlotCount)]; }

void PlayEvent(std::uint8_t kind, std::uint8_t detail) {
  switch (kind % 8) {
    case 0:
    case 1:
      MoveTo(SlotHome(detail));
      Click();
      break;
    case 2:  // press, release, then the double click in place of the second press
      MoveTo(SlotHome(detail));
      Click();
      HandleClick(true);
      HandleMouseUp();
      break;
    case 3:
      MoveTo(HomeRects[static_cast<std::size_t>(kFirstHandSlot + detail % kHandSize)]);
      DragTo(SlotHome(detail / kHandSize));
      break;
    case 4:
      MoveTo(HomeRects[static_cast<std::size_t>(kFirstHandSlot + detail % kHandSize)]);
      DragTo(kPictureRect);
      break;
    case 5:
      MoveTo(detail % 2 == 0 ? kPictureRect : kCloseButtonRect);
      Click();
      break;
    case 6:  // anywhere, a little outside the window included
      HandleMouseMove(detail * 620 / 256 - 10, (detail * 37 % 256) * 470 / 256 - 10);
      break;
    default:
      Wait(1 + detail % kMostTicksPerWait);
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  EnterScratchFolder();
  SetUpGameFolder();
  if (!ResumeGame(HandEditedSave(data, size))) return 0;
  // An edited save may break the rules from the start; then only a crash or a sanitizer report counts.
  const bool rulesHeld = BrokenInvariant(GameState).empty();
  Wait(1);
  for (std::size_t at = kGameStateSize; at + 1 < size; at += 2) {
    PlayEvent(data[at], data[at + 1]);
    if (rulesHeld) FUZZ_CHECK(BrokenInvariant(GameState).empty());
    if (TerminateRequested()) break;
  }
  return 0;
}
