// Shared by the tests: game text is Shift-JIS, so failures show it as UTF-8, and tests that touch
// the working folder's files run inside a scratch folder of their own.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

// UTF-8 view of Shift-JIS bytes for failure messages ("?" for undecodable bytes).
std::string Utf8(std::string_view sjis);

// Shift-JIS bytes of a UTF-8 literal, for building inputs that are not compiled as game text.
std::string Sjis(std::string_view utf8);

// Compares two Shift-JIS texts and shows both as UTF-8 on failure.
#define EXPECT_SJIS_EQ(expected, actual) EXPECT_EQ(Utf8(expected), Utf8(actual)) << "(bytes differ)"

// Runs each test in a fresh empty folder that is also the working folder, and removes it after.
class ScratchFolderTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  std::filesystem::path folder_;

 private:
  std::filesystem::path previous_;
};

// Writes bytes to a file in the working folder, replacing it.
void WriteFileBytes(const std::filesystem::path& path, std::string_view bytes);
std::string ReadFileBytes(const std::filesystem::path& path);
