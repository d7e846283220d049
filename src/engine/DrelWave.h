// Sound effects: short WAV files from dat/, started by the board's events and the story's "#Wave".
// One sound plays at a time; the class holds no data.
#pragma once

#include <string>

class TDrelWave {
 public:
  TDrelWave() = delete;

  // Starts the file (a game name such as "dat\dun.wav") and returns at once; with loop set it repeats
  // until Stop. A new sound cuts the one playing; a missing or unreadable file is silence.
  static void Play(const std::string& fileName, bool loop);

  // Ends the sound playing, if any. Nothing plays before the first Play, and the sound output stops
  // itself when the program ends.
  static void Stop();
};
