// The message log at the centre of the board: every game event reports through AddMessage. New
// lines scroll in from below, 28 pixels each; the latest batch is black, older lines grey.
#pragma once

#include <array>
#include <string>

inline constexpr int kMessageCapacity = 256;
inline constexpr int kMessageLineHeight = 28;

extern std::array<std::string, kMessageCapacity> MessageLines;  // oldest first
extern int MessageCount;
extern int NewCount;      // lines added since the log was last drawn; they stay black
extern bool LogShown;     // drawn since the last line was added
extern int ScrollOffset;  // pixels the text still has to rise

// Appends a line; a log holding 256 lines first gives up its oldest.
void AddMessage(const std::string& text);
// Five empty lines, and a scroll of 1 so the next tick draws.
void ResetMessages();
// What each drawing does before painting the log: the scroll decays by a quarter, and only the
// lines that can still be seen are kept.
void DecayScroll();
void TrimMessages();
