// A replay plays in a scratch folder of its own, so that the saves and the report it writes never
// touch the player's: the folder holds a link to the game's dat/ and the save the recorded
// game could resume. It is the working folder while the scope lasts, and is removed after.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

class TReplayFolderScope {
 public:
  TReplayFolderScope(const std::optional<std::string>& save, std::string& error);
  ~TReplayFolderScope();
  TReplayFolderScope(const TReplayFolderScope&) = delete;
  TReplayFolderScope& operator=(const TReplayFolderScope&) = delete;

  bool Entered() const { return !folder_.empty(); }

 private:
  std::filesystem::path previous_;
  std::filesystem::path folder_;
};
