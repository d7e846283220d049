// A part of the back buffer remembered together with everything that went into drawing it, so that
// drawing the same again is one copy. The message log and the status lines are recomposed from the
// unchanging background at every board drawing; at rest their text is the same every time.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/DrelBmp.h"
#include "view/Layout.h"

// The inputs of a drawing, written out one after another; texts carry their length, so that no two
// different sets of inputs give the same key.
class TDrawingKey {
 public:
  void AddNumber(int value);
  void AddText(std::string_view text);
  friend bool operator==(const TDrawingKey&, const TDrawingKey&) = default;

 private:
  std::string bytes_;
};

class TRegionMemo {
 public:
  explicit TRegionMemo(const TCardRect& region) : region_(region) {}
  // Copies the remembered pixels back into the bitmap when they were drawn from the same key.
  bool Restore(TDrelBitmap& bitmap, const TDrawingKey& key) const;
  // Keeps the region as the bitmap now shows it, drawn from key.
  void Remember(const TDrelBitmap& bitmap, const TDrawingKey& key);

 private:
  TCardRect region_;
  bool valid_ = false;
  TDrawingKey key_;
  std::vector<TPixel> pixels_;
};
