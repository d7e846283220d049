// Reading a picture file into a raster, choosing the reader by the file name.
#pragma once

#include <string>
#include <string_view>

#include "platform/Raster.h"

// Called by the picture loader: true when the name ends in ".jpg" or ".jpeg", compared exactly, so ".JPG"
// is not a JPEG name (such a file is read as BMP).
bool IsJpegName(std::string_view name);

enum class PictureLoad {
  Loaded,
  Missing,  // no such file
  Damaged,  // unreadable, or not a picture its reader can decode
};

// Called when a bitmap loads a picture: reads the file at path (a native UTF-8 path) with the JPEG reader or
// the BMP reader. On Loaded the picture holds it; otherwise the picture is unchanged and error says what went
// wrong (the caller adds the file name).
PictureLoad LoadPictureFile(const std::string& path, Raster& picture, std::string& error);
