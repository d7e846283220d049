/*
 * Owns every bitmap the drawing uses. BuildPictures makes a fresh TPictures. BuildInto allocates
 * the bitmaps, sizes the back buffer to the paint box, loads each picture file with an exact size
 * check and then applies the fixed effects. The set is kept in Built only when the build succeeds,
 * and the board state is reset after that. Pictures() hands out the set and asserts that it
 * exists, and FreePictures releases it.
 */
#include "view/Pictures.h"

#include <cstdio>

#include "engine/Assert.h"
#include "engine/Result.h"
#include "platform/SjisLiteral.h"
#include "view/Layout.h"
#include "view/PixelEffects.h"
#include "view/UnitPaint.h"

namespace {

const std::string kBackgroundFile = "dat\\picture_nevira.bmp";
const std::string kTitleFile = "dat\\title.bmp";

std::unique_ptr<TPictures> Built;

// For n from 0 to 3 this gives voz0.bmp through voz3.bmp.
std::string CompanionFile(int n) { return "dat\\voz" + std::to_string(n) + ".bmp"; }

// The pictures are data outside the program: a missing, unreadable or wrongly sized one stops the
// game with a message naming it and the size it must have.
bool LoadSizedPicture(TDrelBitmap& bitmap, const std::string& fileName, int width, int height, std::string& result) {
  // Two formatted ints and " x " need at most 25 characters, so 32 is enough.
  char size[32];
  std::snprintf(size, sizeof size, "%d x %d", width, height);
  const std::string expected = std::string("（"_sj) + size + " の画像が必要です"_sj;
  // On failure LoadPicture has already put its message in result, and only the expected size is
  // appended to it.
  bitmap.LoadPicture(fileName, result);
  if (!Succeeded(result)) {
    result += expected + "）"_sj;
    return false;
  }
  // Only an exact size is accepted, so a larger picture fails too.
  if (bitmap.Width() == width && bitmap.Height() == height) return true;
  std::snprintf(size, sizeof size, "%d x %d", bitmap.Width(), bitmap.Height());
  // The load succeeded, so result is replaced completely by the size error, which names both the
  // expected size and the actual size.
  result = kErrorTag + "画像の大きさが違います："_sj + fileName + expected + "。この画像は "_sj + size + "）"_sj;
  return false;
}

bool LoadPictures(TPictures& pictures, std::string& result) {
  const int width = RectWidth(kScreenRect);
  const int height = RectHeight(kScreenRect);
  // The background must be the full screen size, 600 x 450.
  if (!LoadSizedPicture(*pictures.Background, kBackgroundFile, width, height, result)) return false;
  for (int n = 0; n < kCompanionPictureCount; ++n) {
    TDrelBitmap& companion = *pictures.CompanionPictures[static_cast<std::size_t>(n)];
    // Each companion must match kPictureRect, which is 64 x 64.
    if (!LoadSizedPicture(companion, CompanionFile(n), RectWidth(kPictureRect), RectHeight(kPictureRect), result))
      return false;
    // The picture's own top-left pixel is its transparent colour.
    companion.MakeMask(companion.Pixels[0][0]);
  }
  // The back buffer takes the title picture's size, so only a full-screen one will do.
  pictures.TitlePicture = std::make_unique<TDrelBitmap>();
  return LoadSizedPicture(*pictures.TitlePicture, kTitleFile, width, height, result);
}

void BuildInto(TPictures& pictures, std::string& result) {
  // Every bitmap is allocated before any file is read. After a failed load the set is still whole,
  // and BuildPictures then drops it.
  pictures.BackBuffer = std::make_unique<TDrelBitmap>();
  pictures.Background = std::make_unique<TDrelBitmap>();
  for (auto& companion : pictures.CompanionPictures) companion = std::make_unique<TDrelBitmap>();
  PrepareCardImages(pictures.CardImages);
  pictures.AuroraStrip = std::make_unique<TDrelBitmap>();
  // The back buffer follows the paint box. BuildPictures later asserts that this is 600 x 450.
  pictures.BackBuffer->SetSize(pictures.Box->Surface().Width(), pictures.Box->Surface().Height());
  if (!LoadPictures(pictures, result)) return;
  // The strip is 100 columns wide and as tall as the aurora area, which is 300 rows.
  pictures.AuroraStrip->SetSize(100, RectHeight(kStoryUpperRect));
  // Text on both bitmaps is bold and haloed, and is drawn without filling behind it.
  for (TDrelBitmap* bitmap : {pictures.BackBuffer.get(), pictures.Background.get()}) {
    bitmap->SetFontStyle(FontBold);
    bitmap->SetBrushClear();
    bitmap->SetHalo(true);
  }
  LightenTowardWhite(*pictures.Background);
  // Only companions 1 and 3 get the tint.
  TintCompanion(*pictures.CompanionPictures[1]);
  TintCompanion(*pictures.CompanionPictures[3]);
  // Success is reported only after every step has run.
  result = kSuccess;
}

}  // namespace

void BuildPictures(PaintBox& paintBox, std::string& result) {
  // The old set is freed first. If this build fails, no pictures remain, and any later call to
  // Pictures() fails its assertion.
  FreePictures();
  auto pictures = std::make_unique<TPictures>();
  pictures->Box = &paintBox;
  BuildInto(*pictures, result);
  if (!Succeeded(result)) return;
  Built = std::move(pictures);
  // The board state is reset only after Built holds the new set.
  ResetBoardState();
  InTitle = false;
  InStory = false;
  CloseHover = false;
  // The board is laid out for a 600 x 450 paint box.
  DREL_ASSERT(Built->BackBuffer->Width() == RectWidth(kScreenRect), "UnitPaint");
  DREL_ASSERT(Built->BackBuffer->Height() == RectHeight(kScreenRect), "UnitPaint");
}

// Does nothing when nothing has been built, so calling it twice is harmless.
void FreePictures() {
  if (!Built) return;
  Built->BackBuffer.reset();
  Built->Background.reset();
  for (auto& companion : Built->CompanionPictures) companion.reset();
  for (TCardImage& entry : Built->CardImages) entry.Image.reset();
  Built->AuroraStrip.reset();
  Built.reset();
}

TPictures& Pictures() {
  DREL_ASSERT(Built != nullptr, "UnitPaint");
  return *Built;
}

const TDrelBitmap& BackBuffer() { return *Pictures().BackBuffer; }

void ShowBackBuffer() {
  TPictures& pictures = Pictures();
  pictures.BackBuffer->PaintTo(*pictures.Box);
}
