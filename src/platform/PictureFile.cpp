/*
 * Loads a picture in three steps: LoadPictureFile first tells a missing file from an existing one,
 * then ReadWholeFile checks the size and pulls the bytes into memory, and the name's suffix
 * chooses ReadJpeg or ReadBmp to decode them. Any failure after the existence check comes back as
 * Damaged.
 */
#include "platform/PictureFile.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/BmpReader.h"
#include "platform/JpegReader.h"

namespace {

// A picture file of the game is far smaller; a bigger one is refused before it is read into memory.
constexpr std::uintmax_t kMaxPictureFileBytes = std::uintmax_t{256} << 20;

bool ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::string& error) {
  std::error_code failure;
  // The size is asked for first so that no buffer larger than 256 MiB is ever allocated; a path
  // that is not a regular file, such as a directory, fails here as unreadable.
  std::uintmax_t size = std::filesystem::file_size(path, failure);
  if (failure || !std::filesystem::is_regular_file(path, failure)) {
    error = "cannot be read";
    return false;
  }
  if (size > kMaxPictureFileBytes) {
    error = "is too large for a picture";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  bytes.resize(static_cast<std::size_t>(size));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A file that shrinks between the size check and the read gives a short count and fails rather
  // than leaving zero bytes at the end.
  if (!in || in.gcount() != static_cast<std::streamsize>(bytes.size())) {
    error = "cannot be read";
    return false;
  }
  return true;
}

}  // namespace

bool IsJpegName(std::string_view name) { return name.ends_with(".jpg") || name.ends_with(".jpeg"); }

PictureLoad LoadPictureFile(const std::string& path, Raster& picture, std::string& error) {
  std::error_code failure;
  if (!std::filesystem::exists(path, failure)) {
    error = "does not exist";
    return PictureLoad::Missing;
  }
  std::vector<std::uint8_t> bytes;
  if (!ReadWholeFile(path, bytes, error)) return PictureLoad::Damaged;
  // The picture is only written by a reader that succeeds, so every earlier failure leaves it
  // unchanged.
  bool read = IsJpegName(path) ? ReadJpeg(bytes, picture, error) : ReadBmp(bytes, picture, error);
  return read ? PictureLoad::Loaded : PictureLoad::Damaged;
}
