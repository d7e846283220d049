// Where things stand on the 600 x 450 board and in the story window. Rectangles are (Left, Top,
// Right, Bottom) with Right and Bottom exclusive; the picture and close button rectangles and the
// whole screen are in BoardState.h beside the card homes.
#pragma once

#include <algorithm>

#include "view/BoardState.h"

inline constexpr TCardRect kRoadBand{0, 0, 600, 120};
inline constexpr TCardRect kUpperStatusRect{0, 120, 600, 140};
inline constexpr TCardRect kMessageRect{75, 136, 600, 314};
inline constexpr TCardRect kCurrentBand{0, 165, 75, 285};
inline constexpr TCardRect kLowerStatusRect{0, 310, 600, 330};
inline constexpr TCardRect kHandBand{0, 330, 600, 450};
inline constexpr TCardRect kStoryUpperRect{0, 0, 600, 300};    // the aurora
inline constexpr TCardRect kStoryLowerRect{0, 300, 600, 450};  // the story text

constexpr int RectWidth(const TCardRect& rect) { return rect.Right - rect.Left; }
constexpr int RectHeight(const TCardRect& rect) { return rect.Bottom - rect.Top; }

// The part of rect that lies on the screen (possibly empty).
constexpr TCardRect ClipToScreen(const TCardRect& rect) {
  return {std::max(rect.Left, kScreenRect.Left), std::max(rect.Top, kScreenRect.Top),
          std::min(rect.Right, kScreenRect.Right), std::min(rect.Bottom, kScreenRect.Bottom)};
}

// The bands are laid out for 65 x 110 cards at a pitch of 75; the pictures must fit them.
static_assert(RectWidth(kPictureRect) == 64 && RectHeight(kPictureRect) == 64, "the companion is 64 x 64");
static_assert(RectHeight(kMessageRect) == 178);
static_assert(RectWidth(kCurrentBand) == 75);
static_assert(RectWidth(kHandBand) == RectWidth(kScreenRect) && RectWidth(kRoadBand) == RectWidth(kScreenRect));
static_assert(RectHeight(kCurrentBand) == 120 && RectHeight(kRoadBand) == 120 && RectHeight(kHandBand) == 120);
static_assert(RectHeight(kUpperStatusRect) == 20 && RectHeight(kLowerStatusRect) == 20);
static_assert(RectWidth(kStoryUpperRect) == RectWidth(kScreenRect) &&
              RectWidth(kStoryLowerRect) == RectWidth(kScreenRect));
static_assert(RectHeight(kStoryUpperRect) + RectHeight(kStoryLowerRect) == RectHeight(kScreenRect));
static_assert(RectHeight(kStoryLowerRect) == 150);
