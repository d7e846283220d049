// Opening a replay to play it: the file, its header read, and a check that it was recorded with this
// game's story, without which its checkpoints could not hold.
#pragma once

#include <fstream>
#include <memory>
#include <string>

#include "shell/ReplayHeader.h"

struct TOpenedReplay {
  std::unique_ptr<std::ifstream> File;  // stands after the header: the input follows
  TReplayHeader Header;
};

// Nothing, with the reason naming the file, when it cannot be played here.
std::optional<TOpenedReplay> OpenReplay(const std::string& path, std::string& error);
