/*
 * Keeps one pending story label. A newer request replaces it, and taking it clears it.
 */
#include "game/StoryRequest.h"

#include <utility>

namespace {

std::optional<std::string> Requested;

}  // namespace

void RequestStory(const std::string& label) { Requested = label; }

std::optional<std::string> TakeStoryRequest() { return std::exchange(Requested, std::nullopt); }
