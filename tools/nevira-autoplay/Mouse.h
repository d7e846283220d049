// The autoplay's hand on the mouse: moves, presses, releases, double clicks and drags, each an
// event through the window's handlers exactly as the headless driver gives them, and each press,
// release and double click watched by the tally of card uses.
#pragma once

#include "PlayTally.h"

class TMouse {
 public:
  explicit TMouse(TPlayTally& tally) : tally_(tally) {}

  // Moves only when the mouse is elsewhere.
  void MoveTo(int x, int y);
  void Click(int x, int y);
  // Press, release, the double click in place of the second press, and its release.
  void DoubleClick(int x, int y);
  // Presses at (x, y), moves to (toX, toY) with the button held, and releases there.
  void Drag(int x, int y, int toX, int toY);

  long Events() const { return events_; }

 private:
  void Down();
  void Up();

  TPlayTally& tally_;
  int x_ = -1;
  int y_ = -1;
  long events_ = 0;
};
