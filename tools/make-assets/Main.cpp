// make-assets GAME_FOLDER [ICON_FOLDER]: paints the game's pictures and synthesises its sounds into
// GAME_FOLDER/dat, under the names the game asks for, and voz at rest as the desktop icon, drawn
// at each size desktops ask for (ICON_FOLDER/nevira-48.png and so on). The same bytes on every run.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Bmp.h"
#include "Icon.h"
#include "Pictures.h"
#include "Sounds.h"
#include "Wav.h"
#include "engine/ShiftJis.h"

namespace {

namespace fs = std::filesystem;

bool WriteBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) {
    std::fprintf(stderr, "make-assets: cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

// Writes bytes under the game's name for the file ("dat\title.bmp"), mapped the way the game maps it.
bool WriteGameFile(const fs::path& gameFolder, const std::string& gameName, const std::vector<std::uint8_t>& bytes) {
  return WriteBytes(gameFolder / NativePath(gameName), bytes);
}

bool WritePictures(const fs::path& gameFolder) {
  Canvas background = PaintBackground();
  std::array<Canvas, 4> companions = PaintCompanions(background);
  bool ok = WriteGameFile(gameFolder, "dat\\title.bmp", BmpBytes(PaintTitle()));
  ok = WriteGameFile(gameFolder, "dat\\picture_nevira.bmp", BmpBytes(background)) && ok;
  const char* companionNames[] = {"dat\\voz0.bmp", "dat\\voz1.bmp", "dat\\voz2.bmp", "dat\\voz3.bmp"};
  for (std::size_t n = 0; n < companions.size(); ++n)
    ok = WriteGameFile(gameFolder, companionNames[n], BmpBytes(companions[n])) && ok;
  return ok;
}

// The sizes of the desktop icon, in pixels: each is drawn at its own size, not scaled.
constexpr int kIconSizes[] = {48, 64, 128, 256};

// voz at rest, on a transparent ground, for desktops.
bool WriteIcons(const fs::path& iconFolder) {
  std::error_code error;
  fs::create_directories(iconFolder, error);
  bool ok = true;
  for (int size : kIconSizes) {
    const Icon icon = PaintIcon(size);
    const fs::path path = iconFolder / ("nevira-" + std::to_string(size) + ".png");
    std::string why;
    if (!WritePng(path.string(), IconImage(icon.colour, icon.opacity), why)) {
      std::fprintf(stderr, "make-assets: %s\n", why.c_str());
      ok = false;
    }
  }
  return ok;
}

bool WriteSounds(const fs::path& gameFolder) {
  bool ok = true;
  for (const SoundRecipe& sound : SoundTable())
    ok = WriteGameFile(gameFolder, sound.gameName, WavBytes(sound.make(), kSampleRate)) && ok;
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: make-assets GAME_FOLDER [ICON_FOLDER]\n");
    return 2;
  }
  const fs::path gameFolder = argv[1];
  std::error_code error;
  fs::create_directories(gameFolder / "dat", error);
  if (error) {
    std::fprintf(stderr, "make-assets: cannot make %s/dat: %s\n", gameFolder.c_str(), error.message().c_str());
    return 1;
  }
  bool ok = WritePictures(gameFolder);
  ok = WriteSounds(gameFolder) && ok;
  if (argc == 3) ok = WriteIcons(argv[2]) && ok;
  return ok ? 0 : 1;
}
