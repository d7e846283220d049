#include "engine/Random.h"
#include "view/Fonts.h"
#include "view/Pictures.h"
#include "view/UnitPaint.h"

namespace {

constexpr TPixel kTitleNameColour = MakePixel(63, 63, 63);

}  // namespace

void DrawTitlePicture() {
  TPictures& pictures = Pictures();
  TDrelBitmap& backBuffer = *pictures.BackBuffer;
  pictures.TitlePicture->DrawOn(backBuffer, 0, 0);
  // The back buffer's bold style and halo stay as they are.
  backBuffer.SetFontName(kMinchoFont);
  backBuffer.SetFontHeight(64);
  backBuffer.SetFontColor(kTitleNameColour);
  backBuffer.TextOut(330, 300, "Nevira.");
}

// Grey streaks run over the left half of the picture, about 30 pixels long, different every frame;
// pure white stays white and the name on the right is never touched. Nothing restores the picture.
void DrawTitleFrame() {
  TDrelBitmap& backBuffer = *Pictures().BackBuffer;
  bool on = RandomInt(2) == 0;
  const int halfWidth = backBuffer.Width() / 2;
  for (TPixelRow row : backBuffer.Pixels) {
    const int g = 160 + RandomInt(64);
    const TPixel grey = MakePixel(g, g, g);
    for (int x = 0; x < halfWidth; ++x) {
      if (SamePixel(row[x], PixelWhite)) continue;
      if (RandomInt(30) == 0) on = !on;
      if (on) row[x] = grey;
    }
  }
  ShowBackBuffer();
}
