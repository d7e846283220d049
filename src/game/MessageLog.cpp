#include "game/MessageLog.h"

#include <algorithm>

std::array<std::string, kMessageCapacity> MessageLines;
int MessageCount = 0;
int NewCount = 0;
bool LogShown = false;
int ScrollOffset = 0;

void AddMessage(const std::string& text) {
  // Only the last few lines are ever shown. The rules add a handful between two drawings, but a
  // hand-edited save of strong cards can strike hundreds of times at once: then the oldest go.
  if (MessageCount == kMessageCapacity) {
    std::move(MessageLines.begin() + 1, MessageLines.end(), MessageLines.begin());
    --MessageCount;
  }
  MessageLines[static_cast<std::size_t>(MessageCount)] = text;
  ++MessageCount;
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

void DecayScroll() { ScrollOffset = ScrollOffset * 3 / 4; }

void TrimMessages() {
  const int keep = (ScrollOffset + 133) / kMessageLineHeight;
  const int discard = MessageCount - keep;
  if (discard <= 0) return;
  std::move(MessageLines.begin() + discard, MessageLines.begin() + MessageCount, MessageLines.begin());
  MessageCount = keep;
}
