// The player's save carried in and out from outside of play (the browser page's import and
// export), judged as the game's loader judges "save.dat" when the game resumes.
#pragma once

#include <string>

// Puts the file at path in place of "save.dat" in the working folder when the game would load it,
// and removes the file either way; the save that was there stays when the file is refused. Returns
// "" when taken, else why not. path must lie in the working folder's file system.
std::string ImportSave(const std::string& path);

// "" when "save.dat" in the working folder is a save the game would load, else why it may not be
// handed out.
std::string SaveExportProblem();
