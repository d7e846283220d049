/*
 * Provides the fuzz targets' helpers: a scratch folder made once per process and removed at exit,
 * input files written into it, hand-edited saves built with their check value, and a check that
 * aborts on failure.
 */
#include "FuzzSupport.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/DrelSaveLoad.h"
#include "engine/Result.h"
#include "game/GameState.h"

namespace {

// Stays empty until the first EnterScratchFolder; that emptiness is what makes later calls do
// nothing.
std::filesystem::path ScratchFolder;

void RemoveScratchFolder() {
  std::error_code ignored;
  // Leaves the folder before removing it, so it is not the working folder; errors are ignored at
  // exit.
  std::filesystem::current_path(ScratchFolder.parent_path(), ignored);
  std::filesystem::remove_all(ScratchFolder, ignored);
}

}  // namespace

void EnterScratchFolder() {
  if (!ScratchFolder.empty()) return;
  std::string pattern = (std::filesystem::temp_directory_path() / "nevira-fuzz-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place, so pattern then names the folder it made.
  if (::mkdtemp(pattern.data()) == nullptr) {
    std::perror("nevira fuzz: cannot make a scratch folder");
    std::abort();
  }
  ScratchFolder = pattern;
  std::filesystem::current_path(ScratchFolder);
  std::atexit(RemoveScratchFolder);
}

void WriteScratchFile(const std::string& name, const std::uint8_t* data, std::size_t size) {
  std::FILE* file = std::fopen(name.c_str(), "wb");
  FUZZ_CHECK(file != nullptr);
  // An empty input skips fwrite and leaves an empty file.
  FUZZ_CHECK(size == 0 || std::fwrite(data, 1, size, file) == size);
  FUZZ_CHECK(std::fclose(file) == 0);
}

std::vector<std::uint8_t> HandEditedSave(const std::uint8_t* data, std::size_t size) {
  // Longer input is cut at a game state's size; shorter input is zero-padded by the resize.
  std::vector<std::uint8_t> file(data, data + std::min<std::size_t>(size, kGameStateSize));
  file.resize(kGameStateSize, 0);
  const TSaveCheck check = TDrelSaveLoad::SaveCheck(file);
  file.insert(file.end(), check.begin(), check.end());
  return file;
}

bool IsResultText(const std::string& result) { return Succeeded(result) || result.starts_with(kErrorTag); }

void FuzzCheckFailed(const char* condition, const char* file, int line) {
  std::fprintf(stderr, "nevira fuzz: check failed: %s (%s, line %d)\n", condition, file, line);
  std::abort();
}
