// The game's real sound output on SDL2_mixer. The audio device opens on the first sound played;
// without a device (no sound server, a headless machine) every sound is silence.
#pragma once

#include <memory>

#include "platform/Audio.h"

// Called when no other output was installed.
std::unique_ptr<AudioOutput> MakeSdlAudioOutput();
