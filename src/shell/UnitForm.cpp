#include "shell/UnitForm.h"

#include "engine/DrelBmp.h"
#include "engine/DrelTimer.h"
#include "engine/Random.h"
#include "engine/Result.h"
#include "engine/ShiftJis.h"
#include "platform/FontCache.h"
#include "platform/Window.h"
#include "shell/Input.h"
#include "shell/ReplayRecorder.h"
#include "shell/Scenes.h"
#include "story/UnitStory.h"
#include "view/UnitPaint.h"

TFormMain* FormMain = nullptr;

namespace {

// The paint box's events: only the left button's press counts as a click, and the click acts
// where the mouse last moved, not where the press says.
// Every event is recorded as the replay's command for it before the game sees it.
const char* ButtonCommand(TMouseButton button, const char* left, const char* right, const char* middle) {
  if (button == TMouseButton::Left) return left;
  return button == TMouseButton::Right ? right : middle;
}

void PaintBoxMainMouseDown(TMouseButton button, int, int) {
  RecordEvent(ButtonCommand(button, "down", "rdown", "mdown"));
  if (button == TMouseButton::Left) HandleClick(false);
}
void PaintBoxMainDblClick(int, int) {
  RecordEvent("dblclick");
  HandleClick(true);
}
void PaintBoxMainMouseMove(int x, int y) {
  RecordEvent("move " + std::to_string(x) + " " + std::to_string(y));
  HandleMouseMove(x, y);
}
void PaintBoxMainMouseUp(TMouseButton button, int, int) {
  RecordEvent(ButtonCommand(button, "up", "rup", "mup"));
  HandleMouseUp();
}
void FormPaint() {
  if (FormMain != nullptr) BackBuffer().PaintTo(FormMain->PaintBoxMain);
}

}  // namespace

TFormMain::TFormMain() : TDrelForm("Nevira."), PaintBoxMain(kClientWidth, kClientHeight) {}

TFormMain::~TFormMain() {
  SetWindowHandlers({});
  if (storyLoaded_) FreeStory();
  if (picturesBuilt_) FreePictures();
  TDrelTimer::Clear();
  FormMain = nullptr;
}

bool TFormMain::Create(std::optional<std::uint32_t> seed, std::string& error) {
  FormMain = this;
  SetClientSize(kClientWidth, kClientHeight);
  if (!CenterOnScreen(error)) return false;
  PaintBoxMain.SetPresenter(GameWindowPresenter());
  error = FontCache::Shared().CheckFonts();
  if (!error.empty()) return false;
  if (seed) {
    seed_ = *seed;
    SeedRandom(seed_);
  } else {
    seed_ = RandomizeFromClock();
  }
  TDrelTimer::Start();
  std::string result;
  BuildPictures(PaintBoxMain, result);
  if (!Succeeded(result)) {
    error = Cp932ToUtf8Lenient(result);
    return false;
  }
  picturesBuilt_ = true;
  InitStory({ShowStoryParagraph, PaintAurora});
  storyLoaded_ = true;
  TDrelTimer::AddThread(Tick, kBoardTickMs, kTickName);
  tickStart_ = *TDrelTimer::LastTime(kTickName);
  SetScene(kSceneTitle);
  TWindowHandlers handlers;
  handlers.MouseDown = PaintBoxMainMouseDown;
  handlers.DblClick = PaintBoxMainDblClick;
  handlers.MouseMove = PaintBoxMainMouseMove;
  handlers.MouseUp = PaintBoxMainMouseUp;
  handlers.Paint = FormPaint;
  SetWindowHandlers(handlers);
  return true;
}
