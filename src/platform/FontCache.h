// The program's fonts: FreeType faces loaded on first use and every glyph rasterised once per
// (face, height, bold, character).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/FontFace.h"

// A rasterised glyph: coverage 0..255 per pixel (only 0 and 255 when drawn bilevel), placed relative to the pen
// on the baseline: its top-left pixel is Left to the right of the pen and Top above the baseline.
struct GlyphImage {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Rows = 0;
  int Advance = 0;  // the face's own pen advance, bold included; fixed-pitch faces are laid out by byte count
  std::vector<std::uint8_t> Coverage;  // Rows rows of Width bytes, top row first
};

class FontCache {
 public:
  // Called by text drawing and the start-up check: the one cache of the program.
  static FontCache& Shared();

  FontCache();
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  // Called at start-up before anything is drawn: loads the faces of these game face names. Empty when all
  // are there, otherwise one line per missing face naming the Debian package to install.
  std::string CheckFonts(std::span<const std::string> gameNames);

  // Called by text drawing: the table index of the face for a game face name, or -1 when its font
  // cannot be loaded (then nothing is drawn; CheckFonts has told the user at start-up).
  int FaceFor(std::string_view gameName);

  // Called by text drawing for each character: the glyph of code at pixel height 1..kMaxTextHeight,
  // rasterised on first use. face must come from FaceFor.
  const GlyphImage& Glyph(int face, int height, bool bold, char32_t code);

 private:
  struct FreeTypeState;
  bool LoadFace(std::size_t face, std::string& error);  // looks the face up once; later calls repeat the answer
  std::string OpenFace(std::size_t face);               // empty on success, else what to install
  GlyphImage Rasterise(std::size_t face, int height, bool bold, char32_t code);

  std::unique_ptr<FreeTypeState> freeType_;
  std::unordered_map<std::uint64_t, GlyphImage> glyphs_;
};
