/*
 * Keeps the program's single sound output and the mute flag; the output is made lazily on first
 * use unless one was installed before.
 */
#include "platform/Audio.h"

#include <utility>

#include "platform/SdlAudio.h"

namespace {

// The program's one sound output, made on first use.
std::unique_ptr<AudioOutput>& Installed() {
  static std::unique_ptr<AudioOutput> output;
  return output;
}

bool Muted = false;

}  // namespace

AudioOutput& CurrentAudioOutput() {
  std::unique_ptr<AudioOutput>& output = Installed();
  if (!output) output = MakeSdlAudioOutput();
  return *output;
}

void InstallAudioOutput(std::unique_ptr<AudioOutput> output) {
  std::unique_ptr<AudioOutput>& installed = Installed();
  // The old output is stopped before it is replaced and freed.
  if (installed) installed->Stop();
  installed = std::move(output);
}

void SetAudioMuted(bool muted) {
  Muted = muted;
  if (muted) CurrentAudioOutput().Stop();
}

bool AudioMuted() { return Muted; }
