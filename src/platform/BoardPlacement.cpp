#include "platform/BoardPlacement.h"

#include <algorithm>

namespace {

// Division that rounds toward minus infinity, so that the border left of the board maps below 0.
int FloorDivide(int value, int divisor) { return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor); }

}  // namespace

TBoardPlacement PlaceBoard(int windowWidth, int windowHeight, int boardWidth, int boardHeight) {
  TBoardPlacement placement;
  placement.Scale = std::max(1, std::min(windowWidth / boardWidth, windowHeight / boardHeight));
  placement.Left = (windowWidth - boardWidth * placement.Scale) / 2;
  placement.Top = (windowHeight - boardHeight * placement.Scale) / 2;
  return placement;
}

TBoardPoint ToBoard(const TBoardPlacement& placement, int x, int y) {
  return {FloorDivide(x - placement.Left, placement.Scale), FloorDivide(y - placement.Top, placement.Scale)};
}
