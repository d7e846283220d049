// Recording a session as a replay: the header, then every input event the window hands the game,
// placed on the frame clock's passes so that the headless driver plays it back exactly, with a
// checkpoint every hundred events or so and at the end. The replay language is the headless
// driver's: "at T" lets the virtual clock run to T, "jump T" skips to T without running a tick on the
// way, then the events ("move X Y", "down", "dblclick", ...) and "check ...".
#pragma once

#include <string>

#include "shell/ReplayHeader.h"

// Called once the game has started, before the clock runs: opens the file and writes the header.
// False, with the reason, when the file cannot be written; the game goes on unrecorded.
bool StartRecording(const std::string& path, const TReplayHeader& header, std::string& error);
// Called by the main form for every event its paint box receives, as a command of the replay.
void RecordEvent(const std::string& command);
// Called when the clock loop has ended: the last passes and the final checkpoint; closes the file.
void StopRecording();
