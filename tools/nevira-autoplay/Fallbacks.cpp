#include "Fallbacks.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "engine/FileDescriptorIo.h"

namespace {

constexpr char kGoOn = 'g';
constexpr char kEnd = 'q';
// The game's save in the working folder, which the line shares with the copies it left.
constexpr const char* kSaveFile = "save.dat";

std::optional<std::string> ReadSave() {
  std::ifstream file(kSaveFile, std::ios::binary);
  if (!file) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// A copy called back may start the game afresh from the title, which loads the save: the one there
// was when the copy was left, not one the line saved since.
bool PutBackSave(const std::optional<std::string>& save) {
  std::error_code error;
  std::filesystem::remove(kSaveFile, error);
  if (!save) return !error;
  std::ofstream file(kSaveFile, std::ios::binary);
  return static_cast<bool>(file.write(save->data(), static_cast<std::streamsize>(save->size())));
}

}  // namespace

void TFallbacks::Drop(const TWaiting& waiting) {
  WriteAll(waiting.Fd, &kEnd, 1);
  close(waiting.Fd);
}

void TFallbacks::Reached(std::int32_t step, std::int32_t stage) {
  if (stage > furthestStage_) {
    furthestStage_ = stage;
    storyCallsLeft_ = storyCallsEachStage_;
  }
  if (step <= furthest_) return;
  furthest_ = step;
  callsLeft_ = callsEachStretch_;
}

TFallbacks::TFallbacks(int kept, int callsEachStretch, int storyCallsEachStage)
    : kept_(kept), callsEachStretch_(callsEachStretch), storyCallsEachStage_(storyCallsEachStage) {
  // A call to a copy that has ended must fail, not end the caller.
  std::signal(SIGPIPE, SIG_IGN);
}

bool TFallbacks::Leave(bool atStory) {
  // The copies told to end before.
  while (waitpid(-1, nullptr, WNOHANG) > 0) {
  }
  while (!waiting_.empty() && static_cast<int>(waiting_.size()) >= kept_) {
    Drop(waiting_.front());
    lowestLeft_ = waiting_.front().Number + 1;
    waiting_.erase(waiting_.begin());
  }
  const std::optional<std::string> save = ReadSave();
  int ends[2];
  if (pipe(ends) != 0) return false;
  const std::int32_t number = next_++;
  const pid_t child = fork();
  if (child < 0) {
    close(ends[0]);
    close(ends[1]);
    return false;
  }
  if (child > 0) {
    close(ends[0]);
    waiting_.push_back({number, ends[1], atStory});
    return false;
  }
  close(ends[1]);
  char word = 0;
  TCall call{};
  // An end of the call (every line above has ended) or the word to end: nothing more to do.
  if (!ReadAll(ends[0], &word, 1) || word != kGoOn || !ReadAll(ends[0], &call, sizeof call)) _exit(0);
  close(ends[0]);
  if (!PutBackSave(save)) _exit(1);
  // The copies the line above told to end are no longer there to call.
  lowestLeft_ = call.LowestLeft;
  callsLeft_ = call.CallsLeft;
  storyCallsLeft_ = call.StoryCallsLeft;
  furthest_ = call.Furthest;
  furthestStage_ = call.FurthestStage;
  while (!waiting_.empty() && waiting_.front().Number < lowestLeft_) {
    close(waiting_.front().Fd);
    waiting_.erase(waiting_.begin());
  }
  return true;
}

bool TFallbacks::CallBack() {
  if (callsLeft_ <= 0) return false;
  --callsLeft_;
  return CallLatest();
}

bool TFallbacks::CallBackToStory() {
  if (storyCallsLeft_ <= 0) return false;
  const auto atStory = [](const TWaiting& waiting) { return waiting.AtStory; };
  if (std::find_if(waiting_.begin(), waiting_.end(), atStory) == waiting_.end()) return false;
  --storyCallsLeft_;
  // The copy called holds none of the later ones, so they could never be called again.
  while (!atStory(waiting_.back())) {
    Drop(waiting_.back());
    waiting_.pop_back();
  }
  // The stretch after the story comes otherwise now: its near points may be called back afresh.
  callsLeft_ = callsEachStretch_;
  return CallLatest();
}

bool TFallbacks::CallLatest() {
  while (!waiting_.empty()) {
    const TWaiting latest = waiting_.back();
    waiting_.pop_back();
    const TCall call{lowestLeft_, callsLeft_, storyCallsLeft_, furthest_, furthestStage_};
    char message[1 + sizeof call];
    message[0] = kGoOn;
    std::memcpy(message + 1, &call, sizeof call);
    const bool heard = WriteAll(latest.Fd, message, sizeof message);
    close(latest.Fd);
    if (heard) return true;
  }
  return false;
}
