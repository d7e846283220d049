#include "engine/DrelWave.h"

#include "engine/ShiftJis.h"
#include "platform/Audio.h"

void TDrelWave::Play(const std::string& fileName, bool loop) {
  CurrentAudioOutput().Play(fileName, NativePath(fileName), loop);
}

void TDrelWave::Stop() { CurrentAudioOutput().Stop(); }
