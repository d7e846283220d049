// The game records every session into "replays" in its working folder, beside the save, and keeps
// the last twenty.
#pragma once

#include <string>

inline constexpr int kReplaysKept = 20;

// Makes the folder if needed, removes the oldest replays so that this one is the twentieth, and names
// this session's file after the local time ("replays/2026-12-13_091500.txt").
std::string NextReplayPath();
