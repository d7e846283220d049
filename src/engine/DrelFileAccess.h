// Text files, Shift-JIS throughout. File names are the game's own (Shift-JIS, "\" between folders)
// and are mapped to native paths here.
#pragma once

#include <span>
#include <string>
#include <vector>

class TDrelFileAccess {
 public:
  TDrelFileAccess() = delete;

  // Writes text unchanged (no line break added): appends when append is set and the file exists,
  // otherwise creates or empties the file.
  static void OutText(const std::string& fileName, const std::string& text, bool append, std::string& result);

  // Reads the file's lines, without their line breaks, into lines[0 .. count - 1]; the capacity is
  // lines.size(). A line ends at CR LF or at a lone LF; a lone CR is an ordinary byte of the line.
  // A last line without a line break counts; a final line break yields no empty line after it.
  // More lines than the capacity is a failure that leaves the first lines.size() lines read.
  static void InTextSet(const std::string& fileName, std::span<std::string> lines, int& count, std::string& result);

  // As InTextSet, into a list as long as the file's lines, which may hold at most capacity lines.
  static void InTextLines(const std::string& fileName, std::size_t capacity, std::vector<std::string>& lines,
                          std::string& result);
};
