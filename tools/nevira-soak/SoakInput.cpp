#include "SoakInput.h"

#include "platform/Window.h"
#include "view/BoardState.h"

void TSoakInput::MoveSomewhere() {
  const int where = Draw(4);
  if (where == 0) {  // anywhere, a little outside the window included
    x_ = Draw(620) - 10;
    y_ = Draw(470) - 10;
  } else if (where == 1) {  // onto voz or the close button
    const TCardRect& target = Draw(2) == 0 ? kPictureRect : kCloseButtonRect;
    x_ = target.Left + Draw(target.Right - target.Left);
    y_ = target.Top + Draw(target.Bottom - target.Top);
  } else {  // onto a card's home
    const TCardRect& home = HomeRects[static_cast<std::size_t>(Draw(kSlotCount))];
    x_ = home.Left + Draw(kCardWidth);
    y_ = home.Top + Draw(kCardHeight);
  }
  WindowHandlers().MouseMove(x_, y_);
}

int TSoakInput::Next() {
  const TWindowHandlers& window = WindowHandlers();
  switch (Draw(12)) {
    case 0:
    case 1:
    case 2:
      MoveSomewhere();
      return 0;
    case 3:  // a small movement, as a drag makes
      x_ += Draw(41) - 20;
      y_ += Draw(41) - 20;
      window.MouseMove(x_, y_);
      return 0;
    case 4:
    case 5:
      window.MouseDown(TMouseButton::Left, x_, y_);
      leftDown_ = true;
      return 0;
    case 6:
      window.MouseUp(TMouseButton::Left, x_, y_);
      leftDown_ = false;
      return 0;
    case 7:  // a double click: press, release, then the double click in place of the second press
      if (!leftDown_) window.MouseDown(TMouseButton::Left, x_, y_);
      window.MouseUp(TMouseButton::Left, x_, y_);
      window.DblClick(x_, y_);
      window.MouseUp(TMouseButton::Left, x_, y_);
      leftDown_ = false;
      return 0;
    case 8:
      if (Draw(2) == 0)
        window.MouseDown(TMouseButton::Right, x_, y_);
      else
        window.MouseUp(TMouseButton::Right, x_, y_);
      return 0;
    default:
      return Draw(201);
  }
}
