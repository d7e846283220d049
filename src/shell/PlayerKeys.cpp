#include "shell/PlayerKeys.h"

#include <time.h>

#include <iostream>
#include <system_error>

#include "engine/DrelBmp.h"
#include "platform/Audio.h"
#include "platform/PngWriter.h"
#include "view/UnitPaint.h"

namespace fs = std::filesystem;

namespace {

constexpr int kScreenshotCaptionMs = 2000;

struct TPlayerSettings {
  TSettings settings;
  fs::path file;
};

TPlayerSettings Player;

void Keep() {
  if (Player.file.empty()) return;
  std::string error;
  if (!SaveSettings(Player.file, Player.settings, error)) std::cerr << "nevira: " << error << '\n';
}

std::string ScreenshotName() {
  const time_t now = time(nullptr);
  tm local{};
  localtime_r(&now, &local);
  char name[48];
  strftime(name, sizeof name, "nevira-%Y-%m-%d_%H%M%S", &local);
  return name;
}

}  // namespace

void UsePlayerSettings(const TSettings& settings, const fs::path& file) { Player = {settings, file}; }

void HandleKey(TKey key) {
  switch (key) {
    case TKey::F11:
    case TKey::AltEnter:
      Player.settings.FullScreen = !FullScreen();
      SetFullScreen(Player.settings.FullScreen);
      Keep();
      break;
    case TKey::M:
      Player.settings.Mute = !AudioMuted();
      SetAudioMuted(Player.settings.Mute);
      Keep();
      break;
    case TKey::F12:
      ShowCaptionFor(TakeScreenshot(), kScreenshotCaptionMs);
      break;
  }
}

std::string TakeScreenshot() {
  const fs::path folder = "screenshots";
  std::error_code code;
  fs::create_directories(folder, code);
  fs::path path = folder / (ScreenshotName() + ".png");
  for (int n = 2; fs::exists(path, code); ++n) path = folder / (ScreenshotName() + "_" + std::to_string(n) + ".png");
  std::string error;
  if (!WritePng(path.string(), PngImageOf(BackBuffer().Surface()), error)) return "Nevira. - no screenshot: " + error;
  return "Nevira. - screenshot saved: " + path.string();
}
