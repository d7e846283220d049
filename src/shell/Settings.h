// What the player chose and the game keeps between sessions: full screen, the window's scale and
// sound. Kept in $XDG_CONFIG_HOME/nevira/settings.ini (or ~/.config/nevira/settings.ini), one
// "key=value" a line; written when a setting changes, read at start.
#pragma once

#include <filesystem>
#include <string>

struct TSettings {
  bool FullScreen = false;
  int Scale = 0;  // 0: the largest whole scale that fits the screen comfortably
  bool Mute = false;

  bool operator==(const TSettings&) const = default;
};

// Where the settings live; empty when neither XDG_CONFIG_HOME nor HOME says.
std::filesystem::path SettingsFile();

// A missing file gives the defaults quietly. An unreadable or malformed one gives the defaults too,
// and warning says why in one line; the file itself is left as it is.
TSettings LoadSettings(const std::filesystem::path& file, std::string& warning);

// Writes beside the file and renames over it, so that a failed write never loses the old one. False
// with the reason when the folder or the file cannot be written.
bool SaveSettings(const std::filesystem::path& file, const TSettings& settings, std::string& error);
