#include "platform/Raster.h"

#include <cstdio>
#include <cstdlib>

Raster::Raster(int width, int height) { Resize(width, height); }

void Raster::Resize(int width, int height) {
  // Readers check sizes from files before they get here, so a bad size is a programming error.
  if (width < 0 || width > kMaxRasterWidth || height < 0) {
    std::fprintf(stderr, "Raster::Resize: size %d x %d out of range\n", width, height);
    std::abort();
  }
  width_ = width;
  height_ = height;
  pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Pixel24{0, 0, 0});
}
