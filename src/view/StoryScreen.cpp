#include <array>
#include <string>

#include "engine/Assert.h"
#include "engine/Random.h"
#include "game/GameState.h"
#include "platform/SjisLiteral.h"
#include "view/BoardState.h"
#include "view/Fonts.h"
#include "view/Layout.h"
#include "view/Pictures.h"
#include "view/PixelEffects.h"
#include "view/UnitPaint.h"

namespace {

constexpr int kMaxStoryLines = 6;
constexpr TPixel kCloseColour = MakePixel(63, 63, 63);
constexpr TPixel kCloseHoverColour = MakePixel(255, 0, 0);

// Every screen column shows one of the strip's columns, chosen afresh each frame.
void DrawAurora(TDrelBitmap& backBuffer, const TDrelBitmap& strip) {
  std::array<int, RectWidth(kStoryUpperRect)> chosen;
  for (int& c : chosen) c = RandomInt(strip.Width());
  for (int y = 0; y < strip.Height(); ++y) {
    const TPixelRow from = strip.Pixels[static_cast<std::size_t>(y)];
    TPixelRow to = backBuffer.Pixels[static_cast<std::size_t>(y)] + kStoryUpperRect.Left;
    for (std::size_t x = 0; x < chosen.size(); ++x) to[x] = from[chosen[x]];
  }
}

void DrawCloseButton(TDrelBitmap& backBuffer) {
  const TPixel colour = CloseHover ? kCloseHoverColour : kCloseColour;
  BlendHalfway(backBuffer, kCloseButtonRect, colour);
  backBuffer.SetFontName(kGothicFont);
  backBuffer.SetFontHeight(30);
  backBuffer.SetFontColor(colour);
  // centred: three characters of 30 pixels in the 100 x 40 button
  backBuffer.TextOut(kCloseButtonRect.Left + (100 - 90) / 2, kCloseButtonRect.Top + (40 - 30) / 2, "閉じる"_sj);
}

}  // namespace

// The paragraph on show in the story window's lower area.
std::array<std::string, kMaxStoryLines> StoryLines;
int StoryLineCount = 0;

void DrawStoryFrame() {
  TPictures& pictures = Pictures();
  TDrelBitmap& backBuffer = *pictures.BackBuffer;
  DrawAurora(backBuffer, *pictures.AuroraStrip);
  // The endings cannot be closed.
  if (!Cleared) DrawCloseButton(backBuffer);
  ShowBackBuffer();
}

void ClearStoryLines() { StoryLineCount = 0; }

void AddStoryLine(const std::string& text) {
  DREL_ASSERT(StoryLineCount < kMaxStoryLines, "UnitPaint");
  StoryLines[static_cast<std::size_t>(StoryLineCount)] = text;
  ++StoryLineCount;
}

void ShowStoryParagraph(const std::vector<std::string>& lines) {
  ClearStoryLines();
  for (const std::string& line : lines) AddStoryLine(line);
  DrawStoryText();
}

// The lower area keeps this paragraph until the next one arrives.
void DrawStoryText() {
  TDrelBitmap& backBuffer = *Pictures().BackBuffer;
  FillPixels(backBuffer, kStoryLowerRect, PixelBlack);
  backBuffer.SetFontName(kMinchoFont);
  backBuffer.SetFontHeight(16);
  backBuffer.SetFontColor(PixelWhite);
  for (int j = 0; j < StoryLineCount; ++j)
    backBuffer.TextOut(17, 317 + 20 * j, StoryLines[static_cast<std::size_t>(j)]);
}
