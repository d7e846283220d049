/*
 * Halo dots by text key, all dropped at once when the map is full.
 */
#include "engine/HaloMemo.h"

#include <utility>

const THaloDots* THaloMemo::Find(const std::string& key) const {
  const auto found = halos_.find(key);
  return found == halos_.end() ? nullptr : &found->second;
}

void THaloMemo::Keep(const std::string& key, THaloDots dots) {
  // At 32 entries even replacing a kept key empties the map first.
  if (halos_.size() >= kTexts) halos_.clear();
  dots.shrink_to_fit();
  halos_.insert_or_assign(key, std::move(dots));
}
