/*
 * TDrelBitmap wraps a platform Bitmap, and each change of its rows (a load, SetSize, or an Assign
 * in MakeMask) must be followed by RebuildPixelTable so Pixels points at the current rows. The
 * font setters mirror each value into public fields, so the halo code can copy the font onto
 * HaloMask. Haloed text draws white on black into HaloMask, turns that into halo dots and pulls
 * them onto this bitmap, reusing memoised dots when the text lies fully inside the rows. Sprites
 * use MakeMask once, then DrawOn ANDs the mask into the target and ORs the picture over it.
 */
#include "engine/DrelBmp.h"

#include "engine/Assert.h"
#include "engine/DrelHalo.h"
#include "engine/GameFiles.h"
#include "engine/Result.h"
#include "engine/ShiftJis.h"
#include "platform/PictureFile.h"
#include "platform/RasterOps.h"
#include "platform/SjisLiteral.h"

TDrelBitmap::TDrelBitmap() {
  // The constructor goes through the class's own setters, so the mirrored font fields match the
  // canvas from the start.
  SetFontName("ＭＳ ゴシック"_sj);
  SetFontHeight(20);
  SetFontStyle(FontBold);
  SetFontColor(PixelBlack);
  SetBrushClear();
}

void TDrelBitmap::LoadPicture(const std::string& fileName, std::string& result) {
  Raster picture;
  std::string reason;
  // On Missing or Damaged, nothing is assigned, so the bitmap keeps its previous picture and row
  // table.
  switch (LoadPictureFile(GameFilePath(fileName), picture, reason)) {
    case PictureLoad::Loaded:
      Assign(std::move(picture));
      // The assigned picture has new rows, so the old row references are rebuilt before anyone
      // reads Pixels.
      RebuildPixelTable();
      result = kSuccess;
      return;
    case PictureLoad::Missing:
      result = kErrorTag + "存在しないファイル："_sj + fileName;
      return;
    case PictureLoad::Damaged:
      result = kErrorTag + "【TDrelBitmap.LoadPicture】"_sj + fileName + " (" + reason + ")";
      return;
  }
}

void TDrelBitmap::SetSize(int width, int height) {
  // Widths run from 0 to kMaxRasterWidth, and heights must not be negative.
  DREL_ASSERT(width >= 0 && width <= kMaxRasterWidth && height >= 0, "DrelBmp");
  Resize(width, height);
  RebuildPixelTable();
  // Fill walks Pixels, so it has to come after the table is rebuilt for the new size.
  Fill(PixelWhite);
}

void TDrelBitmap::Fill(TPixel pixel) {
  // This reads the row table, so the table must match the current size.
  for (TPixelRow row : Pixels)
    for (int x = 0; x < Width(); ++x) row[x] = pixel;
}

void TDrelBitmap::RebuildPixelTable() {
  Pixels.resize(static_cast<std::size_t>(Height()));
  for (int y = 0; y < Height(); ++y) Pixels[static_cast<std::size_t>(y)] = Bitmap::Surface().Row(y);
}

void TDrelBitmap::MakeMask(TPixel key) {
  if (!Mask) Mask = std::make_unique<TDrelBitmap>();
  // The mask is white where this bitmap has the key colour and black elsewhere.
  Mask->Assign(TwoColourMask(Bitmap::Surface(), key));
  Mask->RebuildPixelTable();
  // Key-colour pixels here become black, so the Or in DrawOn adds nothing at those spots.
  CopyRaster(Bitmap::Surface(), 0, 0, Mask->Bitmap::Surface(), RasterOp::AndNot);
}

void TDrelBitmap::DrawOn(TDrelBitmap& target, int x, int y) const {
  Raster& onto = target.Bitmap::Surface();
  if (!Mask) {
    CopyRaster(onto, x, y, Bitmap::Surface(), RasterOp::Copy);
    return;
  }
  // The And clears the target where the sprite is opaque and keeps it where the mask is white. The
  // Or then lays the sprite over it, and the sprite's blackened key pixels leave the target
  // showing through.
  CopyRaster(onto, x, y, Mask->Bitmap::Surface(), RasterOp::And);
  CopyRaster(onto, x, y, Bitmap::Surface(), RasterOp::Or);
}

void TDrelBitmap::PaintTo(PaintBox& paintBox) const { paintBox.CopyFrame(Bitmap::Surface()); }

void TDrelBitmap::SetFontName(const std::string& name) {
  Bitmap::SetFontName(name);
  FontName = name;
}

void TDrelBitmap::SetFontHeight(std::int32_t height) {
  Bitmap::SetFontHeight(height);
  FontHeight = height;
}

void TDrelBitmap::SetFontStyle(TFontStyles style) {
  // Only the bold bit reaches the canvas; any other bits are kept in FontStyle and feed the halo
  // key.
  SetFontBold((style & FontBold) != 0);
  FontStyle = style;
}

void TDrelBitmap::SetFontColor(TPixel pixel) {
  SetFontColour(pixel);
  FontColor = pixel;
}

void TDrelBitmap::SetBrushClear() { Bitmap::SetBrushClear(); }

void TDrelBitmap::SetHalo(bool on) {
  Halo = on;
  if (!on) return;
  if (!HaloMask) HaloMask = std::make_unique<TDrelBitmap>();
  // SetSize also fills the mask with white.
  HaloMask->SetSize(Width(), Height());
}

void TDrelBitmap::TextOut(int x, int y, const std::string& text) {
  Bitmap::TextOut(x, y, text);
  if (Halo) DrawHalo(x, y, text);
}

void TDrelBitmap::DrawHalo(int x, int y, const std::string& text) {
  // The text's right edge, estimated from its bytes: a half-width cell per byte, one more pixel per byte in bold.
  const int bold = (FontStyle & FontBold) != 0 ? 1 : 0;
  // For example, with height 20, bold on, x = 10 and a 4-byte text, right is 10 + 4 * (10 + 1) + 1
  // = 55.
  const int right = x + static_cast<int>(text.size()) * ((FontHeight + 1) / 2 + bold) + 1;
  // The mask's rows read lie inside the bitmap: the halo is the same at any such row.
  const bool anyRow = y - 2 >= 0 && y + FontHeight + 3 <= Height();
  std::string key;
  if (anyRow) {
    // The length prefix keeps different font names from running together into the same key, and
    // the text goes last so any characters in it cannot shift the fields. y is left out because
    // the halo is the same at any inner row.
    key = std::to_string(FontName.size()) + ':' + FontName + ';' + std::to_string(FontHeight) + ';' +
          std::to_string(FontStyle) + ';' + std::to_string(x) + ';' + std::to_string(Width()) + ';' + text;
    // On a hit, the memoised dots are reused and the mask is not drawn at all.
    if (const THaloDots* dots = haloMemo_.Find(key)) {
      PullHalo(*this, *dots, y);
      return;
    }
  }
  // On a miss, the mask is drawn afresh and read at this y. HaloMask then holds this halo until
  // the next miss.
  DrawHaloMask(x, y, text, right);
  THaloDots dots = HaloDots(*HaloMask, x, y, right, FontHeight);
  PullHalo(*this, dots, y);
  // Dots are stored only for inner rows, because near an edge they depend on y.
  if (anyRow) haloMemo_.Keep(key, std::move(dots));
}

void TDrelBitmap::DrawHaloMask(int x, int y, const std::string& text, int right) {
  // The mask follows the bitmap's size, even when the bitmap was resized or reloaded with its halo on.
  if (!HaloMask) HaloMask = std::make_unique<TDrelBitmap>();
  // SetSize also refills the mask with white, so a resize discards the previous halo.
  if (HaloMask->Width() != Width() || HaloMask->Height() != Height()) HaloMask->SetSize(Width(), Height());
  HaloMask->SetBrushColour(PixelBlack);
  // Blackening the box around the text clears whatever earlier halo text the mask held there,
  // before the new text is drawn in white.
  HaloMask->FillRect({x - 2, y - 2, right + 1, y + FontHeight + 3});
  HaloMask->SetFontName(FontName);
  HaloMask->SetFontHeight(FontHeight);
  HaloMask->SetFontStyle(FontStyle);
  HaloMask->SetFontColor(PixelWhite);
  HaloMask->SetBrushClear();
  HaloMask->Bitmap::TextOut(x, y, text);  // the mask's own halo stays out of it
}
