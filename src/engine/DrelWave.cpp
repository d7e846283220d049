#include "engine/DrelWave.h"

#include "engine/GameFiles.h"
#include "platform/Audio.h"

void TDrelWave::Play(const std::string& fileName, bool loop) {
  // A muted game plays nothing; the rules go on the same.
  if (AudioMuted()) return;
  CurrentAudioOutput().Play(fileName, GameFilePath(fileName), loop);
}

void TDrelWave::Stop() { CurrentAudioOutput().Stop(); }
