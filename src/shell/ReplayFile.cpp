/*
 * Opens a replay for playing: the stream, the header read from it, and a refusal when the story's
 * digest differs from this game's. The stream is left where the input lines begin.
 */
#include "shell/ReplayFile.h"

std::optional<TOpenedReplay> OpenReplay(const std::string& path, std::string& error) {
  TOpenedReplay replay{std::make_unique<std::ifstream>(path, std::ios::binary), {}};
  if (!*replay.File) {
    error = "cannot read " + path;
    return std::nullopt;
  }
  std::optional<TReplayHeader> header = ReadReplayHeader(*replay.File, error);
  if (!header) {
    error = path + ": " + error;
    return std::nullopt;
  }
  const std::string story = StoryDigest();
  if (header->Story != story) {
    error = path + " was recorded with another story file (digest " + header->Story + "; this game's is " + story + ")";
    return std::nullopt;
  }
  replay.Header = std::move(*header);
  return replay;
}
