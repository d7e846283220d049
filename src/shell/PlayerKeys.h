// The keys a player may press: F11 and Alt+Enter switch full screen, M switches the sound, F12 writes
// a picture of the board into "screenshots" in the working folder. They add comfort and change no
// rule, and a replay does not record them. Full screen and sound are kept in the settings file.
#pragma once

#include <filesystem>
#include <string>

#include "platform/Window.h"
#include "shell/Settings.h"

// Called at start: the settings in force and the file they are written to when a key changes one
// (empty: nowhere).
void UsePlayerSettings(const TSettings& settings, const std::filesystem::path& file);

void HandleKey(TKey key);

// Writes the board's frame, 600 x 450, as "screenshots/nevira-DATE_TIME.png"; the window's caption
// for the next two seconds, saying where it went or why it could not.
std::string TakeScreenshot();
