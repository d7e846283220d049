#include "engine/DrelSaveLoad.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/Assert.h"
#include "engine/FileDescriptorIo.h"
#include "engine/Result.h"
#include "platform/SjisLiteral.h"

namespace {

constexpr const char* kSaveFile = "save.dat";
// The new save is written here first and renamed over "save.dat" only when complete.
constexpr const char* kPendingFile = "save.dat.new";

// Writes the pending file completely and durably; false on any failure. created tells whether
// a pending file of ours now exists (something else in its place is left alone).
bool WritePending(const std::uint8_t* data, std::size_t n, const TSaveCheck& check, bool& created) {
  int fd = ::open(kPendingFile, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  created = fd >= 0;
  if (fd < 0) return false;
  bool ok = WriteAll(fd, data, n) && WriteAll(fd, check.data(), check.size()) && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  return ok;
}

// Makes the rename itself durable; a folder that cannot be synced still holds a complete file.
void SyncWorkingFolder() {
  int fd = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

TSaveCheck TDrelSaveLoad::SaveCheck(std::span<const std::uint8_t> data) {
  // All ten check bytes take the same step for every data byte, so they are stepped together as
  // the lanes of one vector (six lanes spare); each lane wraps at 256 like a byte.
  using TLanes = std::uint8_t __attribute__((vector_size(16)));
  TLanes lanes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  for (std::uint8_t b : data) {
    const auto factor = static_cast<std::uint8_t>(2u * (b / 16u) + 3u);
    const auto add = static_cast<std::uint8_t>(b % 16u + 1u);
    lanes = lanes * factor + add;
  }
  TSaveCheck check;
  for (int j = 0; j < kCheckSize; ++j) check[static_cast<std::size_t>(j)] = lanes[j];
  return check;
}

void TDrelSaveLoad::SaveBlock(const void* data, std::int32_t n, std::string& result) {
  DREL_ASSERT(n >= 0 && n <= kMaxBlockSize, "DrelSaveLoad");
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  const std::size_t size = static_cast<std::size_t>(n);
  const TSaveCheck check = SaveCheck({bytes, size});
  bool created = false;
  if (!WritePending(bytes, size, check, created) || std::rename(kPendingFile, kSaveFile) != 0) {
    if (created) std::remove(kPendingFile);
    result = kErrorTag + "セーブ失敗"_sj;
    return;
  }
  SyncWorkingFolder();
  result = kSuccess;
}

void TDrelSaveLoad::LoadBlock(void* data, std::int32_t n, std::string& result) {
  DREL_ASSERT(n >= 0 && n <= kMaxBlockSize, "DrelSaveLoad");
  std::error_code error;
  if (!std::filesystem::exists(kSaveFile, error)) {
    result = kErrorTag + "セーブファイルなし：save.dat"_sj;
    return;
  }
  const std::size_t size = static_cast<std::size_t>(n);
  std::vector<std::uint8_t> buffer(size + kCheckSize);
  std::FILE* file = std::fopen(kSaveFile, "rb");
  bool complete = file != nullptr && std::fread(buffer.data(), 1, buffer.size(), file) == buffer.size();
  if (file != nullptr) std::fclose(file);
  if (!complete) {
    result = kErrorTag + "ロード失敗"_sj;
    return;
  }
  const TSaveCheck check = SaveCheck({buffer.data(), size});
  if (std::memcmp(check.data(), buffer.data() + size, kCheckSize) != 0) {
    result = kErrorTag + "不正なデータ"_sj;
    return;
  }
  std::memcpy(data, buffer.data(), size);
  result = kSuccess;
}
