/*
 * Loads FreeType faces lazily and caches rasterised glyphs. FaceFor and CheckFonts go through
 * LoadFace, which opens each face at most once and keeps its error. Glyph looks up a packed key
 * and rasterises only on a miss, setting the face's pixel size only when it changes. Bold is made
 * by striking the glyph twice.
 */
#include "platform/FontCache.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

#include "platform/FontMetrics.h"

// One slot per entry of GameFaces(), all indexed by the same face number.
struct FontCache::FreeTypeState {
  FT_Library library = nullptr;
  std::vector<FT_Face> faces = std::vector<FT_Face>(GameFaces().size(), nullptr);
  std::vector<bool> tried = std::vector<bool>(GameFaces().size(), false);  // looked up once, found or not
  std::vector<std::string> errors = std::vector<std::string>(GameFaces().size());
  std::vector<int> pixelSize = std::vector<int>(GameFaces().size(), 0);  // the size each face is set to now

  // Each face is freed before the library that made it.
  ~FreeTypeState() {
    for (FT_Face face : faces)
      if (face != nullptr) FT_Done_Face(face);
    if (library != nullptr) FT_Done_FreeType(library);
  }
};

namespace {

// The code takes bits 0 to 20, the height bits 21 to 32, bold bit 33 and the face the bits above,
// so keys stay distinct for heights below 4096.
std::uint64_t GlyphKey(int face, int height, bool bold, char32_t code) {
  return static_cast<std::uint64_t>(face) << 34 | static_cast<std::uint64_t>(bold) << 33 |
         static_cast<std::uint64_t>(height) << 21 | (code & 0x1FFFFF);
}

void CopyCoverage(const FT_Bitmap& bitmap, GlyphImage& glyph) {
  glyph.Width = static_cast<int>(bitmap.width);
  glyph.Rows = static_cast<int>(bitmap.rows);
  // FreeType's pitch can exceed the width, so each row is read at its pitch offset and packed at
  // Width.
  glyph.Coverage.assign(static_cast<std::size_t>(glyph.Width) * static_cast<std::size_t>(glyph.Rows), 0);
  for (int y = 0; y < glyph.Rows; ++y) {
    const unsigned char* in = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
    std::uint8_t* out = glyph.Coverage.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(glyph.Width);
    for (int x = 0; x < glyph.Width; ++x) {
      // Monochrome bitmaps hold eight pixels per byte, high bit first; each pixel becomes 0 or
      // 255.
      if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO)
        out[x] = (in[x >> 3] & (0x80 >> (x & 7))) != 0 ? 255 : 0;
      else
        out[x] = in[x];
    }
  }
}

// Synthetic bold: the glyph struck twice, the second time one pixel to the right.
void DoubleStrike(GlyphImage& glyph) {
  if (glyph.Width == 0) return;
  int width = glyph.Width + 1;
  std::vector<std::uint8_t> bold(static_cast<std::size_t>(width) * static_cast<std::size_t>(glyph.Rows), 0);
  for (int y = 0; y < glyph.Rows; ++y) {
    const std::uint8_t* in = glyph.Coverage.data() + static_cast<std::size_t>(y) * glyph.Width;
    std::uint8_t* out = bold.data() + static_cast<std::size_t>(y) * width;
    for (int x = 0; x < width; ++x) {
      std::uint8_t here = x < glyph.Width ? in[x] : 0;
      std::uint8_t left = x > 0 ? in[x - 1] : 0;
      // Each pixel takes the larger of itself and its left neighbour: a row of 0, 255, 0 becomes
      // 0, 255, 255, 0.
      out[x] = std::max(here, left);
    }
  }
  glyph.Width = width;
  glyph.Coverage = std::move(bold);
}

}  // namespace

FontCache& FontCache::Shared() {
  static FontCache cache;
  return cache;
}

FontCache::FontCache() : freeType_(std::make_unique<FreeTypeState>()) {}

FontCache::~FontCache() = default;

std::string FontCache::CheckFonts(std::span<const std::string> gameNames) {
  std::string report;
  for (const std::string& name : gameNames) {
    std::string error;
    if (!LoadFace(ChooseFace(name), error)) report += error + "\n";
  }
  return report;
}

int FontCache::FaceFor(std::string_view gameName) {
  std::size_t face = ChooseFace(gameName);
  std::string ignored;
  return LoadFace(face, ignored) ? static_cast<int>(face) : -1;
}

bool FontCache::LoadFace(std::size_t face, std::string& error) {
  FreeTypeState& ft = *freeType_;
  // Because of the tried flag, a face that failed once returns its stored error on later calls
  // instead of being looked up again.
  if (!ft.tried[face]) {
    ft.tried[face] = true;
    ft.errors[face] = OpenFace(face);
  }
  error = ft.errors[face];
  return ft.faces[face] != nullptr;
}

std::string FontCache::OpenFace(std::size_t face) {
  FreeTypeState& ft = *freeType_;
  const FaceChoice& choice = GameFaces()[face];
  // The library is started with the first face opened; if that fails it is reset, so the next face
  // tries again.
  if (ft.library == nullptr && FT_Init_FreeType(&ft.library) != 0) {
    ft.library = nullptr;
    return "the FreeType library could not be started";
  }
  std::string error;
  std::optional<FontFile> file = FindFontFile(choice, error);
  if (!file) return error;
  if (FT_New_Face(ft.library, file->Path.c_str(), file->Index, &ft.faces[face]) != 0) {
    ft.faces[face] = nullptr;
    return "font file " + file->Path + " of " + choice.Family + " cannot be read: reinstall the Debian package " +
           choice.Package;
  }
  return "";
}

const GlyphImage& FontCache::Glyph(int face, int height, bool bold, char32_t code) {
  std::uint64_t key = GlyphKey(face, height, bold, code);
  auto found = glyphs_.find(key);
  // unordered_map keeps references to its elements valid across rehashing, so the returned
  // reference survives later insertions.
  if (found != glyphs_.end()) return found->second;
  return glyphs_.emplace(key, Rasterise(static_cast<std::size_t>(face), height, bold, code)).first->second;
}

GlyphImage FontCache::Rasterise(std::size_t face, int height, bool bold, char32_t code) {
  FT_Face ftFace = freeType_->faces[face];
  GlyphImage glyph;
  if (freeType_->pixelSize[face] != height) {
    // On any FreeType failure an empty glyph is returned, and Glyph caches it like any other.
    if (FT_Set_Pixel_Sizes(ftFace, 0, static_cast<FT_UInt>(height)) != 0) return glyph;
    freeType_->pixelSize[face] = height;
  }
  bool bilevel = DrawsBilevel(height);
  // Embedded bitmaps are ignored, so glyphs come from the outline; bilevel heights are loaded and
  // rendered monochrome.
  FT_Int32 flags = FT_LOAD_NO_BITMAP | (bilevel ? FT_LOAD_TARGET_MONO : FT_LOAD_TARGET_NORMAL);
  if (FT_Load_Glyph(ftFace, FT_Get_Char_Index(ftFace, code), flags) != 0) return glyph;
  FT_GlyphSlot slot = ftFace->glyph;
  if (FT_Render_Glyph(slot, bilevel ? FT_RENDER_MODE_MONO : FT_RENDER_MODE_NORMAL) != 0) return glyph;
  glyph.Left = slot->bitmap_left;
  glyph.Top = slot->bitmap_top;
  // The advance is in 26.6 fixed point; adding 32 before the shift rounds to the nearest pixel, so
  // 650 gives 10.
  glyph.Advance = static_cast<int>((slot->advance.x + 32) >> 6);
  CopyCoverage(slot->bitmap, glyph);
  if (bold) {
    DoubleStrike(glyph);
    glyph.Advance += kBoldExtraAdvance;
  }
  return glyph;
}
