// Halos already worked out. Away from the bitmap's top and bottom edges the halo of a text depends on
// the text, its font, its column and the bitmap's width, but not on its row nor on what lies under
// it; the message log redraws the same few lines a few rows higher at every drawing while it rises.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

// One pixel of a halo: its column, its row counted from the text's top, and how many times it is
// pulled toward the font colour.
struct THaloDot {
  std::int32_t Column;
  std::int32_t Row;    // -1 to the font height + 1
  std::int32_t Pulls;  // 1 to 4
};
using THaloDots = std::vector<THaloDot>;

class THaloMemo {
 public:
  // The halo kept under key, or null.
  const THaloDots* Find(const std::string& key) const;
  // Keeps a halo; when full, the memo starts again empty, since the texts in use come back at once.
  void Keep(const std::string& key, THaloDots dots);

 private:
  // The log's lines in sight and the status lines; a line of 22 px kanji has a few thousand dots.
  static constexpr std::size_t kTexts = 32;
  std::unordered_map<std::string, THaloDots> halos_;
};
