/*
 * Each action adds to the event count and goes to the window's handlers. Presses, releases and the
 * double click sit between the tally's BeforeEvent and AfterEvent, and only the double click
 * passes true.
 */
#include "Mouse.h"

#include "platform/Window.h"

// A move to where the mouse already is makes no event and no count.
void TMouse::MoveTo(int x, int y) {
  if (x == x_ && y == y_) return;
  x_ = x;
  y_ = y;
  ++events_;
  WindowHandlers().MouseMove(x, y);
}

void TMouse::Down() {
  ++events_;
  tally_.BeforeEvent();
  WindowHandlers().MouseDown(TMouseButton::Left, x_, y_);
  tally_.AfterEvent(false);
}

void TMouse::Up() {
  ++events_;
  tally_.BeforeEvent();
  WindowHandlers().MouseUp(TMouseButton::Left, x_, y_);
  tally_.AfterEvent(false);
}

void TMouse::Click(int x, int y) {
  MoveTo(x, y);
  Down();
  Up();
}

void TMouse::DoubleClick(int x, int y) {
  Click(x, y);
  ++events_;
  tally_.BeforeEvent();
  WindowHandlers().DblClick(x_, y_);
  tally_.AfterEvent(true);
  Up();
}

void TMouse::Drag(int x, int y, int toX, int toY) {
  MoveTo(x, y);
  Down();
  MoveTo(toX, toY);
  Up();
}
