// The page's sound between sounds. A browser keeps an open audio device running on the page's own
// thread, mixing silence every few milliseconds while nothing plays; that was a third of what the
// page costs at rest. So the audio context sleeps after a second of silence and wakes as a sound
// starts; the mixer stands still meanwhile, so a sound starts from its first sample.
#pragma once

// Called by the clock after each round of passes: wakes the audio context when a sound plays,
// lets it sleep once nothing has played for a second.
void RestAudioWhileSilent();
