/*
 * Chooses this session's replay file in the replays folder, first removing the oldest so that,
 * with the new file, at most kReplaysKept remain.
 */
#include "shell/ReplayFolder.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "shell/LocalTimeName.h"

namespace fs = std::filesystem;

namespace {

const fs::path kFolder = "replays";

// The names sort as the times they were made at.
void KeepNewest(int count) {
  std::vector<fs::path> replays;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(kFolder, error))
    if (entry.path().extension() == ".txt") replays.push_back(entry.path());
  std::sort(replays.begin(), replays.end());
  // For example, 25 replays and a count of 19 give an excess of 6, and the six oldest go; fewer
  // replays than count give a negative excess and remove nothing.
  const auto excess = static_cast<std::ptrdiff_t>(replays.size()) - count;
  for (std::ptrdiff_t i = 0; i < excess; ++i) fs::remove(replays[static_cast<std::size_t>(i)], error);
}

}  // namespace

std::string NextReplayPath() {
  std::error_code error;
  fs::create_directories(kFolder, error);
  // One fewer than kept, leaving room for the file named here.
  KeepNewest(kReplaysKept - 1);
  const std::string stem = LocalTimeName();
  fs::path path = kFolder / (stem + ".txt");
  // Two sessions begun within one second keep both replays.
  for (int n = 2; fs::exists(path, error); ++n) path = kFolder / (stem + "_" + std::to_string(n) + ".txt");
  return path.string();
}
