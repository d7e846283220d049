#include "shell/UnitForm.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/DrelBmp.h"
#include "engine/GameFiles.h"
#include "engine/DrelTimer.h"
#include "engine/Random.h"
#include "engine/Result.h"
#include "engine/ShiftJis.h"
#include "platform/FontCache.h"
#include "platform/Window.h"
#include "shell/Input.h"
#include "shell/PlayerKeys.h"
#include "shell/ReplayRecorder.h"
#include "shell/Scenes.h"
#include "story/UnitStory.h"
#include "view/Fonts.h"
#include "view/UnitPaint.h"

TFormMain* FormMain = nullptr;

namespace {

// Where the missing files should have come from.
std::string DataFolderHint(const std::string& what) {
  std::error_code code;
  const std::string folder = std::filesystem::absolute(GameFilePath("dat\\"), code).string();
  return "The " + what + " come with the game's data folder, " + folder +
         ": reinstall the game, or name the folder that holds dat/ with --data.";
}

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
  error = FontCache::Shared().CheckFonts(kGameFonts);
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
    error = Cp932ToUtf8Lenient(result) + "\n" + DataFolderHint("pictures");
    return false;
  }
  picturesBuilt_ = true;
  // Without its story the game goes on and the doors open on silence; the player hears why once.
  if (!InitStory({ShowStoryParagraph, PaintAurora}))
    std::fprintf(stderr, "nevira: the story could not be read; the doors stay silent. %s\n",
                 DataFolderHint("story").c_str());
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
  handlers.KeyDown = HandleKey;
  SetWindowHandlers(handlers);
  return true;
}
