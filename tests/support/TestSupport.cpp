/*
 * Test helpers for converting between Shift-JIS and UTF-8, running each test in its own scratch
 * working folder, and reading or writing whole files as bytes.
 */
#include "support/TestSupport.h"

#include <fstream>
#include <iterator>
#include <random>

#include "engine/ShiftJis.h"

std::string Utf8(std::string_view sjis) { return Cp932ToUtf8Lenient(sjis); }

// Unlike the lenient Utf8, this takes value() of the conversion, so text without a Shift-JIS form
// does not pass silently.
std::string Sjis(std::string_view utf8) { return Utf8ToCp932(utf8).value(); }

void ScratchFolderTest::SetUp() {
  previous_ = std::filesystem::current_path();
  std::random_device entropy;
  // A random suffix keeps folders of concurrent runs apart.
  folder_ = std::filesystem::temp_directory_path() / ("nevira-test-" + std::to_string(entropy()));
  std::filesystem::create_directories(folder_);
  std::filesystem::current_path(folder_);
}

void ScratchFolderTest::TearDown() {
  std::filesystem::current_path(previous_);
  std::error_code ignored;
  // Restores owner permissions so remove_all can delete a folder a test made unwritable; errors
  // are ignored in both calls.
  std::filesystem::permissions(folder_, std::filesystem::perms::owner_all, ignored);
  std::filesystem::remove_all(folder_, ignored);
}

void WriteFileBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
