#include "Fallbacks.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include "engine/FileDescriptorIo.h"

namespace {

constexpr char kGoOn = 'g';
constexpr char kEnd = 'q';

}  // namespace

void TFallbacks::Drop(const TWaiting& waiting) {
  WriteAll(waiting.Fd, &kEnd, 1);
  close(waiting.Fd);
}

void TFallbacks::Reached(std::int32_t step) {
  if (step <= furthest_) return;
  furthest_ = step;
  callsLeft_ = callsEachStretch_;
}

TFallbacks::TFallbacks(int kept, int callsEachStretch) : kept_(kept), callsEachStretch_(callsEachStretch) {
  // A call to a copy that has ended must fail, not end the caller.
  std::signal(SIGPIPE, SIG_IGN);
}

bool TFallbacks::Leave() {
  // The copies told to end before.
  while (waitpid(-1, nullptr, WNOHANG) > 0) {
  }
  while (!waiting_.empty() && static_cast<int>(waiting_.size()) >= kept_) {
    Drop(waiting_.front());
    lowestLeft_ = waiting_.front().Number + 1;
    waiting_.erase(waiting_.begin());
  }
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
    waiting_.push_back({number, ends[1]});
    return false;
  }
  close(ends[1]);
  char word = 0;
  TCall call{};
  // An end of the call (every line above has ended) or the word to end: nothing more to do.
  if (!ReadAll(ends[0], &word, 1) || word != kGoOn || !ReadAll(ends[0], &call, sizeof call)) _exit(0);
  close(ends[0]);
  // The copies the line above told to end are no longer there to call.
  lowestLeft_ = call.LowestLeft;
  callsLeft_ = call.CallsLeft;
  furthest_ = call.Furthest;
  while (!waiting_.empty() && waiting_.front().Number < lowestLeft_) {
    close(waiting_.front().Fd);
    waiting_.erase(waiting_.begin());
  }
  return true;
}

bool TFallbacks::CallBack() {
  if (callsLeft_ <= 0) return false;
  --callsLeft_;
  while (!waiting_.empty()) {
    const TWaiting latest = waiting_.back();
    waiting_.pop_back();
    const TCall call{lowestLeft_, callsLeft_, furthest_};
    char message[1 + sizeof call];
    message[0] = kGoOn;
    std::memcpy(message + 1, &call, sizeof call);
    const bool heard = WriteAll(latest.Fd, message, sizeof message);
    close(latest.Fd);
    if (heard) return true;
  }
  return false;
}
