// Every action of the player ends in one sound and one or more lines of the message log. A refusal
// is a sound and a line, and changes nothing.
#pragma once

#include <string>

#include "platform/SjisLiteral.h"

// Plays a game sound ("dat\dun.wav") once, without waiting.
void PlayOnce(const std::string& fileName);
// The sound, then the line.
void Refuse(const std::string& fileName, const std::string& message);

// The refusals that several cards share.
inline const std::string kCannotUseHere = "この状況では使えません。"_sj;
inline const std::string kCannotUseCard = "このカードは使えません。"_sj;
inline const std::string kRefusalSound = "dat\\タ2.wav"_sj;
