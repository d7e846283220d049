/*
 * Judges a save file by reading its bytes and handing them to CheckSaveBytes, the same check used
 * when resuming. The import moves an accepted file over save.dat, and the export reports why
 * save.dat may not be handed out. RefusalOf is the shared judgement: an empty string means
 * accepted, and anything else is the reason.
 */
#include "shell/SaveImport.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "game/SaveImage.h"

namespace {

constexpr const char* kSaveFile = "save.dat";

std::optional<std::vector<std::uint8_t>> FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // Reading to the end sets only eofbit, so bad() alone marks a failed read; an empty file gives
  // an empty vector for CheckSaveBytes to judge.
  if (in.bad()) return std::nullopt;
  return bytes;
}

// Why the game would not resume from the file at path, or "".
std::string RefusalOf(const std::string& path) {
  const std::optional<std::vector<std::uint8_t>> bytes = FileBytes(path);
  if (!bytes) return "the file cannot be read";
  const TSaveVerdict verdict = CheckSaveBytes(*bytes);
  return verdict.Loads ? "" : "not a save this game can resume: " + verdict.Reason;
}

}  // namespace

std::string ImportSave(const std::string& path) {
  std::string refusal = RefusalOf(path);
  // The rename is tried only after the file is accepted, so a refused file never touches the
  // existing save.
  if (refusal.empty() && std::rename(path.c_str(), kSaveFile) != 0) refusal = "the save could not be put in place";
  std::remove(path.c_str());
  return refusal;
}

std::string SaveExportProblem() {
  std::error_code ignored;
  if (!std::filesystem::exists(kSaveFile, ignored)) return "there is no save yet";
  return RefusalOf(kSaveFile);
}
