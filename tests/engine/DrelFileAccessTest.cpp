/*
 * Tests both readers of TDrelFileAccess against the same byte inputs, together with OutText
 * writing and appending. InTextSet fills a fixed-capacity table and a count, while InTextLines
 * fills a list with the file's lines. A line ends only at LF, with one CR just before it dropped,
 * and a missing last break still ends the last line. Missing files, folders in place of files and
 * files longer than the capacity each have their own result text, and the tests pin down what the
 * table holds afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/DrelFileAccess.h"
#include "engine/Result.h"
#include "platform/SjisLiteral.h"
#include "support/TestSupport.h"

class DrelFileAccessTest : public ScratchFolderTest {
 protected:
  // Reads a file into a table of the given capacity; returns the lines read.
  std::vector<std::string> Read(const std::string& name, std::size_t capacity = 100) {
    table_.assign(capacity, "");
    // -1 marks a count the reader never touched, which the missing-file test relies on.
    count_ = -1;
    TDrelFileAccess::InTextSet(name, table_, count_, result_);
    // Clamps the untouched -1 to 0 so a failed read returns no lines.
    return {table_.begin(), table_.begin() + std::max(count_, 0)};
  }
  // The same through the reader whose list grows with the file.
  std::vector<std::string> ReadGrowing(const std::string& name, std::size_t capacity = 100) {
    // Starts with a stale entry so a passing test proves the reader replaces the list rather than
    // adding to it.
    std::vector<std::string> lines{"stale"};
    TDrelFileAccess::InTextLines(name, capacity, lines, result_);
    return lines;
  }
  std::vector<std::string> table_;
  int count_ = -1;
  std::string result_;
};

TEST_F(DrelFileAccessTest, ReadsLinesWithTheirBreaksRemoved) {
  struct Case {
    std::string bytes;
    std::vector<std::string> lines;
  };
  // A lone CR stays in its line, and so does a final CR with no LF after it; Shift JIS bytes pass
  // through unchanged.
  const Case cases[] = {
      {"", {}},
      {"one\r\ntwo\r\n", {"one", "two"}},
      {"one\r\ntwo", {"one", "two"}},
      {"one\ntwo\n", {"one", "two"}},
      {"\r\n\r\n", {"", ""}},
      {"a\rb\r\n", {"a\rb"}},  // a lone CR belongs to the line
      {"end\r", {"end\r"}},
      {"表\r\n"_sj, {"表"_sj}},
  };
  for (const Case& c : cases) {
    WriteFileBytes("t.txt", c.bytes);
    EXPECT_EQ(Read("t.txt"), c.lines) << Utf8(c.bytes);
    EXPECT_SJIS_EQ(kSuccess, result_);
    EXPECT_EQ(ReadGrowing("t.txt"), c.lines) << Utf8(c.bytes);
    EXPECT_SJIS_EQ(kSuccess, result_);
  }
}

TEST_F(DrelFileAccessTest, MissingFileChangesNothing) {
  Read("none.txt");
  EXPECT_SJIS_EQ("【エラー】存在しないファイル：none.txt"_sj, result_);
  // A missing file is reported before anything is written to the count.
  EXPECT_EQ(count_, -1);
}

TEST_F(DrelFileAccessTest, MoreLinesThanTheTableHoldsFailsKeepingWhatFits) {
  std::string bytes;
  for (int i = 0; i < 10001; ++i) bytes += std::to_string(i) + "\r\n";
  WriteFileBytes("big.txt", bytes);
  std::vector<std::string> lines = Read("big.txt", 10000);
  EXPECT_SJIS_EQ("【エラー】【TDrelFileAccess.InTextSet】big.txt"_sj, result_);
  // The table keeps the first 10000 lines, "0" to "9999", and the count stops at the capacity even
  // though the result is an error.
  ASSERT_EQ(count_, 10000);
  EXPECT_EQ(lines.back(), "9999");

  lines = ReadGrowing("big.txt", 10000);
  EXPECT_SJIS_EQ("【エラー】【TDrelFileAccess.InTextSet】big.txt"_sj, result_);
  ASSERT_EQ(lines.size(), 10000u);
  EXPECT_EQ(lines.back(), "9999");
}

TEST_F(DrelFileAccessTest, FolderInPlaceOfAFileIsAReadFailure) {
  std::filesystem::create_directory("dir.txt");
  Read("dir.txt");
  EXPECT_SJIS_EQ("【エラー】【TDrelFileAccess.InTextSet】dir.txt"_sj, result_);
  // Unlike a missing file, a folder sets the count to 0 before the read fails.
  EXPECT_EQ(count_, 0);
  EXPECT_TRUE(ReadGrowing("dir.txt").empty());
  EXPECT_SJIS_EQ("【エラー】【TDrelFileAccess.InTextSet】dir.txt"_sj, result_);
}

TEST_F(DrelFileAccessTest, OutTextWritesOrAppendsExactly) {
  std::string result;
  TDrelFileAccess::OutText("new.txt", "a", true, result);  // append to a missing file creates it
  EXPECT_SJIS_EQ(kSuccess, result);
  TDrelFileAccess::OutText("new.txt", "\r\n", true, result);
  // Appending adds the bytes as given, with no break added between writes.
  EXPECT_EQ(ReadFileBytes("new.txt"), "a\r\n");
  TDrelFileAccess::OutText("new.txt", "レポート"_sj, false, result);
  EXPECT_EQ(ReadFileBytes("new.txt"), std::string("レポート"_sj));
}

TEST_F(DrelFileAccessTest, OutTextReportsAFileItCannotWrite) {
  std::string result;
  // The backslash is taken as a folder separator and that folder does not exist, so the write
  // fails and the error names OutText and the name as it was passed.
  TDrelFileAccess::OutText("missing\\x.txt", "a", false, result);
  EXPECT_SJIS_EQ("【エラー】【TDrelFileAccess.OutText】missing\\x.txt"_sj, result);
}

TEST_F(DrelFileAccessTest, GameFileNamesMapToNativeFolders) {
  std::filesystem::create_directory("dat");
  std::string result;
  TDrelFileAccess::OutText("dat\\ソ.txt"_sj, "x", false, result);
  EXPECT_SJIS_EQ(kSuccess, result);
  // The backslash became a native folder separator, and the Shift JIS name was stored under the
  // UTF-8 spelling of the same character.
  EXPECT_EQ(ReadFileBytes("dat/\xE3\x82\xBD.txt"), "x");
}
