/*
 * Records each Play by name and treats the last sound as playing only when its file exists;
 * InstallRecordingAudio installs a recording as the audio output and hands back a reference to it.
 */
#include "platform/RecordingAudio.h"

#include <filesystem>
#include <memory>
#include <system_error>

void RecordingAudio::Play(const std::string& gameName, const std::string& nativePath, bool loop) {
  played_.push_back(gameName);
  std::error_code error;
  bool found = std::filesystem::is_regular_file(nativePath, error);
  nowPlaying_ = found ? gameName : std::string();
  looping_ = found && loop;
}

void RecordingAudio::Stop() {
  nowPlaying_.clear();
  looping_ = false;
}

RecordingAudio& InstallRecordingAudio() {
  auto recording = std::make_unique<RecordingAudio>();
  // The reference is taken before ownership moves; moving the unique_ptr does not move the object
  // it points to.
  RecordingAudio& installed = *recording;
  InstallAudioOutput(std::move(recording));
  return installed;
}
