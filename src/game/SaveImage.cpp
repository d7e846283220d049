/*
 * Judges a save file's bytes in the loader's order: length first, then the check value computed
 * over the state bytes, then whether the decoded state is one the game could resume. Trailing
 * bytes only change the reason text.
 */
#include "game/SaveImage.h"

#include <algorithm>
#include <cstring>

#include "engine/Assert.h"
#include "engine/Result.h"
#include "game/SavedState.h"
#include "platform/SjisLiteral.h"

TSaveVerdict CheckSaveBytes(std::span<const std::uint8_t> bytes) {
  const std::string size = std::to_string(bytes.size());
  if (bytes.size() < kSaveFileSize) {
    return {false, kErrorTag + "ロード失敗"_sj,
            "too short: " + size + " bytes, a save file holds " + std::to_string(kSaveFileSize) +
                " (the game state and its check value)"};
  }
  const TSaveCheck check = TDrelSaveLoad::SaveCheck(bytes.first(kGameStateSize));
  // The stored check value is the kCheckSize bytes that follow the state. The length test above
  // guarantees they are there.
  if (!std::equal(check.begin(), check.end(), bytes.begin() + kGameStateSize)) {
    return {false, kErrorTag + "不正なデータ"_sj,
            "the check value does not match: the file is damaged or is not a save file"};
  }
  if (const std::string problem = SavedStateProblem(StateFromSaveBytes(bytes)); !problem.empty()) {
    return {false, kErrorTag + "不正なデータ"_sj,
            "the check value holds, but the game refuses a state it could never have saved: " + problem};
  }
  if (bytes.size() > kSaveFileSize) {
    return {true, kSuccess,
            "the check value holds; " + std::to_string(bytes.size() - kSaveFileSize) + " bytes after it are ignored"};
  }
  return {true, kSuccess, "the check value holds"};
}

TGameState StateFromSaveBytes(std::span<const std::uint8_t> bytes) {
  // A shorter span is a programming error here. CheckSaveBytes tests the length before it decodes
  // anything.
  DREL_ASSERT(bytes.size() >= kGameStateSize, "UnitData");
  TGameState state;
  std::memcpy(&state, bytes.data(), kGameStateSize);
  return state;
}
