// "save.dat" as bytes: the game state's memory image followed by its ten-byte check value. For
// tools that inspect a save file by name; the game itself loads through TDrelSaveLoad.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/DrelSaveLoad.h"
#include "game/GameState.h"

inline constexpr std::size_t kSaveFileSize = kGameStateSize + TDrelSaveLoad::kCheckSize;

struct TSaveVerdict {
  bool Loads;          // the game's loader would accept the file
  std::string Result;  // what the loader answers, a Shift-JIS result string
  std::string Reason;  // what is wrong or notable, in plain words
};

// Judges the bytes as the game does: enough bytes, a check value that holds, and a state the game
// can resume (see SavedStateProblem). Bytes after the check value are ignored.
TSaveVerdict CheckSaveBytes(std::span<const std::uint8_t> bytes);

// The state held by the first kGameStateSize bytes, whether or not the check value holds.
TGameState StateFromSaveBytes(std::span<const std::uint8_t> bytes);
