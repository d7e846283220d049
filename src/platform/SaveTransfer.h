// Saves the player carries into and out of the game from outside of play: a file dropped on the
// browser page or picked there, and the page's download of the save. The shell says what may go in
// and out; the browser backend offers it to the page. The desktop has no use for it: its save is a
// file the player can copy.
#pragma once

#include <functional>
#include <string>

struct TSaveTransfer {
  // Takes the file at path as the player's save when the game would load it, and removes it.
  // Returns "" when taken, else why not, in plain words.
  std::function<std::string(const std::string& path)> Import;
  // "" when the player's save may be handed out as it is, else why not.
  std::function<std::string()> CheckExport;
};

// Called by the shell at start.
void SetSaveTransfer(TSaveTransfer transfer);
const TSaveTransfer& SaveTransfer();
