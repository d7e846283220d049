// Where the 600 x 450 board lies in a window of any size: at the largest whole scale that fits,
// centred, black around it. A window of exactly the board's size times the scale shows it edge to
// edge. Mouse positions map back to the board's own pixels the same way in a window and in full
// screen.
#pragma once

struct TBoardPlacement {
  int Scale = 1;
  int Left = 0;  // the board's top-left corner in the window
  int Top = 0;
};

struct TBoardPoint {
  int X = 0;
  int Y = 0;
  bool operator==(const TBoardPoint&) const = default;
};

// A window smaller than the board shows it at scale 1 from its centre.
TBoardPlacement PlaceBoard(int windowWidth, int windowHeight, int boardWidth, int boardHeight);
// A window position in board pixels; positions on the black border fall outside the board.
TBoardPoint ToBoard(const TBoardPlacement& placement, int x, int y);
