/*
 * Packs a canvas and its opacity list into four bytes per pixel, row by row; opacity is clamped to
 * 0–1 and rounded to a byte, so 0.5 gives 128.
 */
#include <algorithm>
#include <cmath>

#include "Bmp.h"
#include "Icon.h"

TPngImage IconImage(const Canvas& canvas, const std::vector<float>& opacity) {
  TPngImage image{canvas.Width(), canvas.Height(), 4, {}};
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width(); ++x) {
      const Pixel8 p = Quantise(canvas.At(x, y));
      const float a = std::clamp(opacity[static_cast<std::size_t>(y) * canvas.Width() + x], 0.0f, 1.0f);
      image.Pixels.insert(image.Pixels.end(), {p.r, p.g, p.b, static_cast<std::uint8_t>(std::lround(a * 255.0f))});
    }
  }
  return image;
}
