#include "platform/web/WebSaveFolder.h"

#include <emscripten.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace {

// A save becomes permanent within half a second; looking more often costs CPU at rest.
constexpr double kLookEveryMs = 500;

// Names, sizes and times of the files the game wrote: a change in any of them is a change to store.
std::string FolderFingerprint() {
  namespace fs = std::filesystem;
  std::string print;
  std::error_code failure;
  fs::recursive_directory_iterator entry(".", failure), end;
  for (; !failure && entry != end; entry.increment(failure)) {
    if (entry.depth() == 0 && entry->path().filename() == "dat") {
      entry.disable_recursion_pending();
      continue;
    }
    std::error_code ignored;
    print += entry->path().string();
    print += ':' + std::to_string(entry->is_regular_file(ignored) ? entry->file_size(ignored) : 0);
    const auto written = fs::last_write_time(entry->path(), ignored).time_since_epoch();
    print += ':' + std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(written).count()) + '\n';
  }
  return print;
}

}  // namespace

void StoreSaveFolderIfChanged() {
  static double lastLook = 0;
  static std::string stored = FolderFingerprint();  // what the page brought back is stored already
  const double now = emscripten_get_now();
  if (now - lastLook < kLookEveryMs) return;
  lastLook = now;
  std::string print = FolderFingerprint();
  if (print == stored) return;
  stored = std::move(print);
  EM_ASM(Module.storeSaveFolder());
}
