/*
 * Keeps the handler set in a function-local static; each SetWindowHandlers call replaces all six
 * pointers at once.
 */
#include "platform/Window.h"

namespace {
TWindowHandlers& Handlers() {
  static TWindowHandlers handlers;
  return handlers;
}
}  // namespace

void SetWindowHandlers(const TWindowHandlers& handlers) { Handlers() = handlers; }

const TWindowHandlers& WindowHandlers() { return Handlers(); }
