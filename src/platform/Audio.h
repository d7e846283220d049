// The sound output behind the game's sound effects: one channel, so a new sound cuts the one
// playing. Two outputs exist: SDL's (the default, for the game) and a recording one that lists what
// was played instead of playing it (tests, the headless driver).
#pragma once

#include <memory>
#include <string>

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // Called by TDrelWave::Play: starts the sound and returns at once. gameName is the game's own
  // Shift-JIS name ("dat\dun.wav"), nativePath the file on disk. A sound that cannot be played is
  // silence, never an error.
  virtual void Play(const std::string& gameName, const std::string& nativePath, bool loop) = 0;
  // Called by TDrelWave::Stop: ends the sound playing, if any.
  virtual void Stop() = 0;
  // The game name of the sound heard now; empty in silence.
  virtual std::string NowPlaying() const = 0;
};

// Called by TDrelWave: the installed output; the SDL one unless another was installed.
AudioOutput& CurrentAudioOutput();

// Called by tests and the headless driver: replaces the output; the old one is stopped and freed.
void InstallAudioOutput(std::unique_ptr<AudioOutput> output);

// Called when the player mutes or unmutes the game: a muted game plays nothing, and muting stops
// the sound playing.
void SetAudioMuted(bool muted);
bool AudioMuted();
