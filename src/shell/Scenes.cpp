#include "shell/Scenes.h"

#include "engine/Assert.h"
#include "engine/DrelTimer.h"
#include "game/Feedback.h"
#include "game/Flashes.h"
#include "game/MessageLog.h"
#include "game/StoryRequest.h"
#include "shell/Input.h"
#include "story/UnitStory.h"
#include "view/BoardState.h"
#include "view/UnitPaint.h"

namespace {

// A card still gliding to its home, or the log still scrolling, asks for another drawing.
bool BoardMoving() {
  if (ScrollOffset > 0) return true;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const TCard* card = Slots[static_cast<std::size_t>(slot)];
    if (card == DragCard) continue;
    const TCardRect& home = HomeRects[static_cast<std::size_t>(slot)];
    if (card->Rect.Left != home.Left || card->Rect.Top != home.Top) return true;
  }
  return false;
}

}  // namespace

void SetScene(const std::string& name) {
  InTitle = false;
  InStory = false;
  if (name == kSceneTitle) {
    InTitle = true;
    DrawTitlePicture();
    TDrelTimer::SetThreadInterval(kTickName, kTitleTickMs);
    DrawTitleFrame();
  } else if (name == kSceneMain) {
    NeedRedraw = true;
    // The hover follows the mouse at once; nothing moves.
    BoardMouseMove(0, 0);
    TDrelTimer::SetThreadInterval(kTickName, kBoardTickMs);
  } else {
    DREL_ASSERT(name == kSceneStory, "UnitPaint");
    // The story is entered from the board only, so the tick stays at the board's pace.
    NeedRedraw = true;
    InStory = true;
    CloseHover = false;
    ClearStoryLines();
    PaintAurora(0, 0, 0, 0);
  }
}

void OpenRequestedStory() {
  const std::optional<std::string> label = TakeStoryRequest();
  if (!label) return;
  SetScene(kSceneStory);
  JumpTo(*label);
  StoryClick();
  PlayOnce("dat\\open.wav");
}

void Tick() {
  if (InTitle) {
    DrawTitleFrame();
    return;
  }
  if (InStory) {
    DrawStoryFrame();
    return;
  }
  ClickLock = false;
  // A strike's flash is shown by the next drawing.
  if (BoardMoving() || FlashPending()) NeedRedraw = true;
  if (NeedRedraw) {
    NeedRedraw = false;
    DrawBoard();
  }
}
