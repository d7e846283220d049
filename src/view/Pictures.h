// The pictures the drawing owns from the main form's construction to its destruction, and the paint
// box the finished frames go to.
#pragma once

#include <array>
#include <memory>

#include "engine/DrelBmp.h"
#include "view/CardImages.h"
#include "view/Layout.h"
#include "view/RegionMemo.h"

inline constexpr int kCompanionPictureCount = 4;

struct TPictures {
  PaintBox* Box = nullptr;
  std::unique_ptr<TDrelBitmap> BackBuffer;  // everything is drawn here, then copied to Box
  std::unique_ptr<TDrelBitmap> Background;  // picture_nevira, lightened
  // voz0..3: plain, holding a card over the bin, ready to upgrade, both; masked
  std::array<std::unique_ptr<TDrelBitmap>, kCompanionPictureCount> CompanionPictures;
  TCardImageCache CardImages;
  std::unique_ptr<TDrelBitmap> AuroraStrip;   // 100 columns the story window's sky is drawn from
  std::unique_ptr<TDrelBitmap> TitlePicture;  // read once at start, copied in whenever the title begins
  // The log and the status lines as last drawn.
  TRegionMemo MessageLogMemo{kMessageRect};
  TRegionMemo UpperStatusMemo{kUpperStatusRect};
  TRegionMemo LowerStatusMemo{kLowerStatusRect};
};

// The pictures built by BuildPictures; using them before, or after FreePictures, is a programming error.
TPictures& Pictures();

// Copies the finished back buffer to the paint box.
void ShowBackBuffer();
