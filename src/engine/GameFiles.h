// Where the game's files are. Names under "dat\" (pictures, sounds, the story) are read from the data
// folder, which is the working folder unless the player names another; every other name (the save,
// the report) is in the working folder, the player's own.
#pragma once

#include <string>
#include <string_view>

// Called at start when the player names the folder that holds dat/; empty: the working folder.
void SetDataFolder(const std::string& folderUtf8);
// The folder of the pictures, sounds and story, as a native path.
std::string DatFolder();
// The native path of a game file name ("dat\タ2.wav"): see NativePath for the conversion.
std::string GameFilePath(std::string_view gameName);
