// nevira-save: shows and verifies save files as the game would read them.
//   nevira-save dump FILE [--json]   every field of the game state, and whether the file would load
//   nevira-save check FILE           only whether the file would load, and why not
// Exit status: 0 when the file would load, 1 when it would not (or cannot be read), 2 on misuse.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "SaveDump.h"
#include "engine/ShiftJis.h"
#include "game/SaveImage.h"
#include "game/StateJson.h"

namespace {

int Usage() {
  std::fputs(
      "usage: nevira-save dump FILE [--json]\n"
      "       nevira-save check FILE\n",
      stderr);
  return 2;
}

// Nothing when the file cannot be opened or read (a folder, for one).
std::optional<std::vector<std::uint8_t>> ReadBytes(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  std::uint8_t buffer[4096];
  std::size_t count;
  while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.insert(bytes.end(), buffer, buffer + count);
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) return std::nullopt;
  return bytes;
}

// Says why the game would refuse the file, with the game's own answer.
void ReportRefusal(const std::string& path, const TSaveVerdict& verdict) {
  std::fprintf(stderr, "%s: would not load: %s (the game answers %s)\n", path.c_str(), verdict.Reason.c_str(),
               Cp932ToUtf8Lenient(verdict.Result).c_str());
}

int Check(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  const TSaveVerdict verdict = CheckSaveBytes(bytes);
  if (!verdict.Loads) {
    ReportRefusal(path, verdict);
    return 1;
  }
  std::printf("%s: would load: %s\n", path.c_str(), verdict.Reason.c_str());
  return 0;
}

// A file too short for the state cannot be shown; a damaged one is shown and refused.
int Dump(const std::string& path, const std::vector<std::uint8_t>& bytes, bool json) {
  const TSaveVerdict verdict = CheckSaveBytes(bytes);
  if (bytes.size() < kGameStateSize) {
    ReportRefusal(path, verdict);
    return 1;
  }
  const TGameState state = StateFromSaveBytes(bytes);
  if (json) {
    std::printf("%s\n", StateJson(state).c_str());
  } else {
    std::printf("%s: %zu bytes\ncheck value: %s\n%s", path.c_str(), bytes.size(),
                verdict.Loads ? "holds" : "does NOT hold", ReadableDump(state).c_str());
  }
  if (verdict.Loads) return 0;
  ReportRefusal(path, verdict);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  const std::string command = argv[1];
  const std::string path = argv[2];
  bool json = false;
  for (int i = 3; i < argc; ++i) {
    if (command == "dump" && std::string(argv[i]) == "--json") {
      json = true;
    } else {
      return Usage();
    }
  }
  if (command != "dump" && command != "check") return Usage();
  const std::optional<std::vector<std::uint8_t>> bytes = ReadBytes(path);
  if (!bytes) {
    std::fprintf(stderr, "%s: cannot be read\n", path.c_str());
    return 1;
  }
  return command == "check" ? Check(path, *bytes) : Dump(path, *bytes, json);
}
