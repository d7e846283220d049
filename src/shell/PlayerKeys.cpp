/*
 * Keeps the player's settings and their file for the keys that change them. A key flips full
 * screen or sound starting from the state the window or the audio reports now, applies it, and
 * writes the settings file at once. F12 writes the back buffer as a PNG and shows the outcome in
 * the caption.
 */
#include "shell/PlayerKeys.h"

#include <iostream>
#include <system_error>

#include "engine/DrelBmp.h"
#include "platform/Audio.h"
#include "platform/PngWriter.h"
#include "shell/LocalTimeName.h"
#include "view/UnitPaint.h"

namespace fs = std::filesystem;

namespace {

// In milliseconds.
constexpr int kScreenshotCaptionMs = 2000;

struct TPlayerSettings {
  TSettings settings;
  fs::path file;
};

TPlayerSettings Player;

void Keep() {
  // With no file given, a change lasts only for the session; a failed save is reported and the
  // game goes on.
  if (Player.file.empty()) return;
  std::string error;
  if (!SaveSettings(Player.file, Player.settings, error)) std::cerr << "nevira: " << error << '\n';
}

}  // namespace

void UsePlayerSettings(const TSettings& settings, const fs::path& file) { Player = {settings, file}; }

void HandleKey(TKey key) {
  switch (key) {
    case TKey::F11:
    case TKey::AltEnter:
      // The flip starts from the window's present state, not from the stored setting.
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
  const std::string stem = "nevira-" + LocalTimeName();
  fs::path path = folder / (stem + ".png");
  // Screenshots taken within one second get _2, _3 and so on instead of overwriting one another.
  for (int n = 2; fs::exists(path, code); ++n) path = folder / (stem + "_" + std::to_string(n) + ".png");
  std::string error;
  if (!WritePng(path.string(), PngImageOf(BackBuffer().Surface()), error)) return "Nevira. - no screenshot: " + error;
  return "Nevira. - screenshot saved: " + path.string();
}
