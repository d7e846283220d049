/*
 * Thin wrappers that play a sound through TDrelWave once, and for a refusal add the log line after
 * it.
 */
#include "game/Feedback.h"

#include "engine/DrelWave.h"
#include "game/MessageLog.h"

void PlayOnce(const std::string& fileName) { TDrelWave::Play(fileName, false); }

void Refuse(const std::string& fileName, const std::string& message) {
  PlayOnce(fileName);
  AddMessage(message);
}
