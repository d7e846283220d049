/*
 * Turns a raster's blue-green-red pixels into a TPngImage of red-green-blue bytes, and writes such
 * an image through libpng's simplified API.
 */
#include "platform/PngWriter.h"

#include <png.h>

TPngImage PngImageOf(const Raster& frame) {
  // Channels is 3, so WritePng writes these images as RGB without opacity.
  TPngImage image{frame.Width(), frame.Height(), 3, {}};
  image.Pixels.reserve(static_cast<std::size_t>(frame.Width()) * static_cast<std::size_t>(frame.Height()) * 3);
  for (int y = 0; y < frame.Height(); ++y) {
    const Pixel24* row = frame.Row(y);
    for (int x = 0; x < frame.Width(); ++x) {
      image.Pixels.push_back(row[x].Red);
      image.Pixels.push_back(row[x].Green);
      image.Pixels.push_back(row[x].Blue);
    }
  }
  return image;
}

bool WritePng(const std::string& path, const TPngImage& image, std::string& error) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.Width);
  png.height = static_cast<png_uint_32>(image.Height);
  png.format = image.Channels == 4 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
  // A row stride of 0 lets libpng take rows as tightly packed width times channels bytes, which is
  // the layout of TPngImage; a result of 0 means failure, with libpng's text in png.message.
  if (png_image_write_to_file(&png, path.c_str(), 0, image.Pixels.data(), 0, nullptr) == 0) {
    error = "cannot write " + path + ": " + png.message;
    png_image_free(&png);
    return false;
  }
  return true;
}
