// A sound output that plays nothing and keeps the list of what the game played, for tests and the
// headless driver.
#pragma once

#include <string>
#include <vector>

#include "platform/Audio.h"

class RecordingAudio final : public AudioOutput {
 public:
  void Play(const std::string& gameName, const std::string& nativePath, bool loop) override;
  void Stop() override;
  // The last sound started, until it is stopped or replaced (a recording cannot hear it end), and
  // only when its file exists: a missing file is silence.
  std::string NowPlaying() const override { return nowPlaying_; }

  // Every sound asked for, by its game name, oldest first; missing files included.
  const std::vector<std::string>& Played() const { return played_; }
  // Whether the last sound started was asked to loop.
  bool Looping() const { return looping_; }

 private:
  std::vector<std::string> played_;
  std::string nowPlaying_;
  bool looping_ = false;
};

// Called by tests and the headless driver: from now on sounds are listed instead of heard. The
// recording lives until another output is installed.
RecordingAudio& InstallRecordingAudio();
