// A checkpoint of a replay: a digest of everything the game's future depends on (the game state, the
// unsaved flags, the scene, the message log and where the random sequence stands), with a few values
// a person can read, so that a replay that drifts says where and how.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct TCheckpoint {
  std::string Digest;  // sixteen hexadecimal digits
  std::int32_t Step = 0;
  std::int32_t Stage = 0;
  std::int32_t HP = 0;
  std::int32_t Money = 0;  // the active money
  std::string Scene;       // "title", "main" or "story"
};

// The game as it stands now.
TCheckpoint TakeCheckpoint();

// The replay line: "check EVENTS DIGEST step=S stage=N hp=H money=M scene=NAME".
std::string CheckpointLine(int events, const TCheckpoint& checkpoint);
// The words after "check"; nothing when they are not a checkpoint's.
struct TRecordedCheckpoint {
  int Events = 0;
  TCheckpoint Checkpoint;
};
std::optional<TRecordedCheckpoint> ParseCheckpoint(const std::string& words);

// Empty when both are the same; otherwise what differs, for example "step 120, replayed 121".
std::string CheckpointDifference(const TCheckpoint& recorded, const TCheckpoint& replayed);
