// A script command: a name that a script line starts with, how many parameters it takes, and the
// procedure that carries it out. Also the word rules every script line is read by.
#pragma once

#include <string>
#include <vector>

// Callbacks are plain procedures. Each sets result: "【成功】" or a message beginning "【エラー】".
// words[0] is the command word as written, words[1] onward its parameters.
using TCommandHandler = void (*)(const std::vector<std::string>& words, std::string& result);
// Receives one paragraph of text lines.
using TParagraphHandler = void (*)(const std::vector<std::string>& lines, std::string& result);
// Receives one text line.
using TLineHandler = void (*)(const std::string& line, std::string& result);
// Called before the first line of a new page.
using TPageHandler = void (*)(std::string& result);

class TDrelScriptCommand {
 public:
  // A command taking minParams to maxParams parameters; handler must be set and 0 <= min <= max.
  TDrelScriptCommand(std::string name, TCommandHandler handler, int minParams, int maxParams);

  const std::string& Name() const { return name_; }
  int MinParams() const { return minParams_; }
  int MaxParams() const { return maxParams_; }
  TCommandHandler Handler() const { return handler_; }

  // Tries the command on one line: "【不実行】" when the line is not this command's, a parameter
  // message when the count is out of range (the handler is not called), else the handler's result.
  void Execute(const std::string& line, std::string& result) const;

  // As Execute, for a line already split by SplitWords into words: a script run splits each line
  // once for all its commands.
  void Execute(const std::string& line, const std::vector<std::string>& words, std::string& result) const;

  // The line's first word equals name, ignoring the case of single-byte letters only: a double-byte
  // character whose second byte happens to be a letter keeps its identity.
  static bool IsCommand(const std::string& line, const std::string& name);

  // As IsCommand, for a line's first word.
  static bool IsCommandWord(const std::string& firstWord, const std::string& name);

  // Word number index of the line; false, and word untouched, when the line has no such word.
  static bool GetWord(const std::string& line, int index, std::string& word);

  // Splits at blanks (half-width and full-width spaces, tabs, in any number) after trimming. An
  // empty or blank line gives one empty word.
  static void SplitWords(const std::string& line, std::vector<std::string>& words);

 private:
  std::string name_;
  int minParams_;
  int maxParams_;
  TCommandHandler handler_;
};
