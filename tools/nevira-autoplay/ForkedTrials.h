// Trying a line of play ahead in a copy of the whole game: the process forks, the copy plays on and
// reports one number, the value of where it got to, and the original, untouched, goes on to choose.
// The game folders are scratch folders beside the player's: the line played writes its saves in one,
// the copies in another, and the player's own save is never touched.
#pragma once

#include <deque>
#include <filesystem>
#include <optional>

class TForkedTrials {
 public:
  // Up to atOnce copies play at the same time, each in a folder of its own.
  explicit TForkedTrials(int atOnce);
  ~TForkedTrials();
  TForkedTrials(const TForkedTrials&) = delete;
  TForkedTrials& operator=(const TForkedTrials&) = delete;

  // False when the scratch folders could not be made.
  bool Ready() const { return !scratch_.empty(); }
  // Makes the line's folder the working folder, with the save the player's folder holds, if any.
  bool EnterLineFolder();

  // Starts a copy; true in the copy, false in the original. A copy that could not be made is
  // collected as one that failed.
  bool Fork();
  bool InCopy() const { return inCopy_; }
  // In the original: as many copies play as may play at once, and one must be collected first.
  bool Busy() const { return static_cast<int>(playing_.size()) >= atOnce_; }
  bool Playing() const { return !playing_.empty(); }
  // In the original: waits for the oldest copy still playing and gives what it reported, nothing
  // when it failed.
  std::optional<double> Collect();
  // In the copy: reports the value and ends the copy, without flushing the original's output.
  [[noreturn]] void Report(double value);

 private:
  struct TCopy {
    int ReadEnd = -1;
    int Child = -1;
  };

  int atOnce_;
  std::filesystem::path home_;     // the player's game folder
  std::filesystem::path scratch_;  // holds line/ and copy0/, copy1/, ..., each a game folder
  bool inCopy_ = false;
  int writeEnd_ = -1;
  long forks_ = 0;
  std::deque<TCopy> playing_;
};
