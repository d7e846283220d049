// Points to go back to: at each point where the autoplay commits to a line, a copy of the whole game
// is left waiting there. When every line tried further on ends in death, the line played calls back
// the latest copy still waiting, which chooses again, and ends itself. Only the latest few points are
// kept; the older copies are told to end. Calls back are few: a handful each time the game gets
// further than ever before, so that a place no line gets through is given up.
#pragma once

#include <climits>
#include <cstdint>
#include <vector>

class TFallbacks {
 public:
  TFallbacks(int kept, int callsEachStretch);

  // The line has got to step: further than ever before, it may call back again.
  void Reached(std::int32_t step);

  // Leaves a copy waiting here. False in the line that goes on; true in the copy once it is called
  // back, which then goes on in its place.
  bool Leave();
  // Calls back the latest copy still waiting; false when none is left, or no call is left. After a call back the caller
  // must end without a word, since the copy speaks for the game from then on.
  bool CallBack();

 private:
  struct TWaiting {
    std::int32_t Number;  // in the order left
    int Fd;               // the copy's call
  };
  void Drop(const TWaiting& waiting);

  // What a copy called back is told: what its caller knew.
  struct TCall {
    std::int32_t LowestLeft;
    std::int32_t CallsLeft;
    std::int32_t Furthest;
  };

  int kept_;
  int callsEachStretch_;
  std::int32_t callsLeft_ = 0;
  std::int32_t furthest_ = INT32_MIN;
  std::vector<TWaiting> waiting_;
  std::int32_t next_ = 0;
  std::int32_t lowestLeft_ = 0;  // copies numbered below it have been told to end
};
