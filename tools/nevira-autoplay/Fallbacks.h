// Points to go back to: at each point where the autoplay commits to a line, a copy of the whole game
// is left waiting there, with the save its folder held. When every line tried further on ends in death, the line played calls back
// the latest copy still waiting, which chooses again, and ends itself. Only the latest few points are
// kept; the older copies are told to end. Calls back are few: a handful each time the game gets
// further than ever before, so that a place no line gets through is given up.
// Some points are where a story was left: there the whole stretch to come can be chosen anew, so when
// the near points are spent, the line may call back the latest of those, a few times each stage.
#pragma once

#include <climits>
#include <cstdint>
#include <vector>

class TFallbacks {
 public:
  TFallbacks(int kept, int callsEachStretch, int storyCallsEachStage);

  // The line has got to step of stage: further than ever before, it may call back again.
  void Reached(std::int32_t step, std::int32_t stage);

  // Leaves a copy waiting here, at a story's end when atStory. False in the line that goes on; true in
  // the copy once it is called back, which then goes on in its place.
  bool Leave(bool atStory);
  // Calls back the latest copy still waiting; false when none is left, or no call is left. After a
  // call back the caller must end without a word, since the copy speaks for the game from then on.
  bool CallBack();
  // The same, for the latest copy left at a story's end; the copies left after it are told to end.
  bool CallBackToStory();

 private:
  struct TWaiting {
    std::int32_t Number;  // in the order left
    int Fd;               // the copy's call
    bool AtStory;
  };
  void Drop(const TWaiting& waiting);
  // Calls the latest copy still waiting and still there to hear.
  bool CallLatest();

  // What a copy called back is told: what its caller knew.
  struct TCall {
    std::int32_t LowestLeft;
    std::int32_t CallsLeft;
    std::int32_t StoryCallsLeft;
    std::int32_t Furthest;
    std::int32_t FurthestStage;
  };

  int kept_;
  int callsEachStretch_;
  int storyCallsEachStage_;
  std::int32_t callsLeft_ = 0;
  std::int32_t storyCallsLeft_ = 0;
  std::int32_t furthest_ = INT32_MIN;
  std::int32_t furthestStage_ = INT32_MIN;
  std::vector<TWaiting> waiting_;
  std::int32_t next_ = 0;
  std::int32_t lowestLeft_ = 0;  // copies numbered below it have been told to end
};
