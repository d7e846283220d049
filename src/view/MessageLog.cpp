/*
 * Holds the message log's lines oldest first, the size of the latest batch and a scroll offset.
 * AddMessage pushes the offset down one line height. DecayScroll shrinks it on each drawing, so
 * new lines rise into place. TrimMessages drops the oldest lines the drawing can no longer reach.
 */
#include "view/MessageLog.h"

#include <algorithm>

#include "engine/Assert.h"

std::array<std::string, kMessageCapacity> MessageLines;
int MessageCount = 0;
int NewCount = 0;
bool LogShown = false;
int ScrollOffset = 0;

void AddMessage(const std::string& text) {
  DREL_ASSERT(MessageCount < kMessageCapacity, "UnitPaint");
  MessageLines[static_cast<std::size_t>(MessageCount)] = text;
  ++MessageCount;
  // The first message after a drawing starts a new batch, so every line added before it turns
  // grey.
  if (LogShown) {
    NewCount = 0;
    LogShown = false;
  }
  ++NewCount;
  ScrollOffset += kMessageLineHeight;
}

void ResetMessages() {
  MessageCount = 0;
  NewCount = 0;
  ScrollOffset = 0;
  LogShown = false;
  for (int i = 0; i < 5; ++i) AddMessage("");
  ScrollOffset = 1;
}

// Integer steps: 40 becomes 30, 22 and then 16, and it ends at 0 because 1 * 3 / 4 is 0.
void DecayScroll() { ScrollOffset = ScrollOffset * 3 / 4; }

void TrimMessages() {
  const int keep = (ScrollOffset + 133) / kMessageLineHeight;
  const int discard = MessageCount - keep;
  if (discard <= 0) return;
  std::move(MessageLines.begin() + discard, MessageLines.begin() + MessageCount, MessageLines.begin());
  MessageCount = keep;
}
