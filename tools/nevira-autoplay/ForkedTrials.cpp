#include "ForkedTrials.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/FileDescriptorIo.h"

namespace fs = std::filesystem;

namespace {

// A game folder: the player's dat/, and the save that saveFrom holds when there is one.
bool MakeGameFolder(const fs::path& home, const fs::path& saveFrom, const fs::path& folder) {
  std::error_code error;
  fs::create_directory(folder, error);
  if (!fs::exists(folder / "dat", error)) fs::create_directory_symlink(home / "dat", folder / "dat", error);
  fs::remove(folder / "save.dat", error);
  if (fs::exists(saveFrom / "save.dat", error)) fs::copy_file(saveFrom / "save.dat", folder / "save.dat", error);
  return !error && fs::is_directory(folder / "dat", error);
}

}  // namespace

TForkedTrials::TForkedTrials(int atOnce) : atOnce_(atOnce), home_(fs::current_path()) {
  std::string pattern = (fs::temp_directory_path() / "nevira-lines-XXXXXX").string();
  if (mkdtemp(pattern.data()) != nullptr) scratch_ = pattern;
}

TForkedTrials::~TForkedTrials() {
  if (inCopy_ || scratch_.empty()) return;
  std::error_code error;
  fs::remove_all(scratch_, error);
}

bool TForkedTrials::EnterLineFolder() {
  return Ready() && MakeGameFolder(home_, home_, scratch_ / "line") && chdir((scratch_ / "line").c_str()) == 0;
}

bool TForkedTrials::Fork() {
  // Copies playing side by side each save in their own folder.
  const fs::path folder = scratch_ / ("copy" + std::to_string(forks_++ % atOnce_));
  int ends[2];
  if (!Ready() || pipe(ends) != 0) {
    playing_.push_back({});
    return false;
  }
  const pid_t child = fork();
  if (child < 0) {
    close(ends[0]);
    close(ends[1]);
    playing_.push_back({});
    return false;
  }
  if (child == 0) {
    close(ends[0]);
    // The original's calls to the other copies are not the copy's to hold.
    for (const TCopy& other : playing_) close(other.ReadEnd);
    playing_.clear();
    writeEnd_ = ends[1];
    inCopy_ = true;
    // The copy's saves go to its own folder, which starts from the save the line's folder has.
    if (!MakeGameFolder(home_, ".", folder) || chdir(folder.c_str()) != 0) _exit(1);
    return true;
  }
  close(ends[1]);
  playing_.push_back({ends[0], child});
  return false;
}

std::optional<double> TForkedTrials::Collect() {
  const TCopy copy = playing_.front();
  playing_.pop_front();
  if (copy.Child < 0) return std::nullopt;
  double value = 0.0;
  const bool got = ReadAll(copy.ReadEnd, &value, sizeof value);
  close(copy.ReadEnd);
  int status = 0;
  waitpid(copy.Child, &status, 0);
  if (!got || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return value;
}

void TForkedTrials::Report(double value) { _exit(WriteAll(writeEnd_, &value, sizeof value) ? 0 : 1); }
