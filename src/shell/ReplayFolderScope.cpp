/*
 * Makes a fresh temporary folder, links the game's dat folder into it, writes the recorded save
 * there as save.dat and makes the folder the working one. The destructor goes back to the previous
 * folder and deletes the scratch one.
 */
#include "shell/ReplayFolderScope.h"

#include <stdlib.h>

#include <fstream>
#include <system_error>

#include "engine/GameFiles.h"

namespace fs = std::filesystem;

TReplayFolderScope::TReplayFolderScope(const std::optional<std::string>& save, std::string& error) {
  std::error_code code;
  previous_ = fs::current_path(code);
  std::string pattern = (fs::temp_directory_path(code) / "nevira-replay-XXXXXX").string();
  // mkdtemp replaces the Xs in place, so pattern then holds the new folder's name.
  if (code || mkdtemp(pattern.data()) == nullptr) {
    error = "cannot make a scratch folder for the replay";
    return;
  }
  const fs::path folder = pattern;
  fs::create_directory_symlink(fs::absolute(DatFolder(), code), folder / "dat", code);
  // Each step runs only when the steps before it left code clear, so the first error is the one
  // reported.
  if (!code && save) {
    std::ofstream out(folder / "save.dat", std::ios::binary);
    out.write(save->data(), static_cast<std::streamsize>(save->size()));
    if (!out) code = std::make_error_code(std::errc::io_error);
  }
  if (!code) fs::current_path(folder, code);
  if (code) {
    error = "cannot prepare the replay's scratch folder " + folder.string() + ": " + code.message();
    // The half-made folder is removed and folder_ stays empty, so Entered is false and the
    // destructor does nothing.
    fs::remove_all(folder, code);
    return;
  }
  folder_ = folder;
}

TReplayFolderScope::~TReplayFolderScope() {
  if (!Entered()) return;
  std::error_code code;
  fs::current_path(previous_, code);
  fs::remove_all(folder_, code);
}
