// A story script: text lines to show, "@" labels to jump to, "#stop", "#goto" and the commands the
// user registers. The user moves it with Kick, one step per call: a paragraph to the paragraph
// handler, a line to the line handler, or (with no handler) everything up to the next "#stop".
// Every operation that can fail reports "【成功】" or a "【エラー】" message in its last parameter.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/DrelScriptCommand.h"

class TDrelScript {
 public:
  // The line table's size: a script's own lines plus the closing "#stop".
  static constexpr int kLineCapacity = 10000;
  // RunScript calls one step may make before it gives up on a script that never gets anywhere.
  static constexpr int kStepBound = 10000;

  TDrelScript() = default;
  TDrelScript(const TDrelScript&) = delete;
  TDrelScript& operator=(const TDrelScript&) = delete;

  // --- Text and labels ---

  // Deciphers the file and installs its lines with LoadLines; on failure the script is unchanged.
  void LoadScript(const std::string& fileName, const std::string& passPhrase, std::string& result);
  // Strips comments, cuts label lines down to their label, refuses duplicate labels, appends
  // "#stop" and installs lines[0 .. count - 1], restarting at line 0. The file must exist (it names
  // the script in messages). On failure the script is unchanged.
  void LoadLines(const std::string& fileName, std::span<const std::string> lines, int count, std::string& result);
  // The label's line becomes the next line fetched; Position stays on failure.
  void GotoLabel(const std::string& label, std::string& result);
  void ClearStop() { stopped_ = false; }
  // The next line, advancing Position; "#stop" once the lines are used up.
  void FetchLine(std::string& line);
  // Only the closing "#stop" (or nothing) is left.
  bool AtEnd() const { return position_ >= LineCount() - 1; }
  // The byte at index (counting from 1) is a single-byte "@", not the second byte of a double-byte
  // character.
  static bool IsLabelAt(std::string_view text, int index);

  // --- Commands and running ---

  // A command taking exactly count parameters, or min to max; tried in the order of registration.
  void AddCommand(const std::string& name, TCommandHandler handler, int count);
  void AddCommand(const std::string& name, TCommandHandler handler, int minParams, int maxParams);
  void ClearCommands() { commands_.clear(); }
  void SetMaxLines(int n) { maxLines_ = n; }
  // Paragraph mode; clears the line and page handlers.
  void SetParagraphHandler(TParagraphHandler handler);
  // Line mode; clears the paragraph handler. Without a page handler a new page simply begins.
  void SetLineHandlers(TLineHandler lineHandler, TPageHandler pageHandler);

  // Runs commands and jumps up to the next text line (text) or to a line that gives a step without
  // text (empty line, label, stop; text empty). A failure stops the script.
  void RunScript(std::string& text, std::string& result);
  // One step in the script's mode; does nothing while the script is stopped.
  void Kick(std::string& result);
  // Gathers up to MaxLines text lines and hands them to the paragraph handler.
  void StepParagraph(std::string& result);
  // Gives one text line to the line handler, calling the page handler when a new page begins.
  void StepLine(std::string& result);

  // --- State, read-only ---

  const std::string& ScriptName() const { return scriptName_; }
  std::span<const std::string> Lines() const { return lines_; }
  // Lines in use, the closing "#stop" included.
  int LineCount() const { return static_cast<int>(lines_.size()); }
  int Position() const { return position_; }
  const std::vector<TDrelScriptCommand>& Commands() const { return commands_; }
  int MaxLines() const { return maxLines_; }
  bool Stopped() const { return stopped_; }
  int PageLines() const { return pageLines_; }
  bool PageFull() const { return pageFull_; }

 private:
  // Kick without handlers: runs to the next "#stop" and clears it.
  void RunToStop(std::string& result);
  // A failure message followed by CR LF, "in " and the script's name.
  std::string InScript(const std::string& message) const;
  std::string KickLoopMessage() const;

  std::string scriptName_;
  std::vector<std::string> lines_;
  int position_ = 0;
  std::vector<TDrelScriptCommand> commands_;
  int maxLines_ = 0;
  TLineHandler lineHandler_ = nullptr;
  TPageHandler pageHandler_ = nullptr;
  TParagraphHandler paragraphHandler_ = nullptr;
  bool stopped_ = false;
  int pageLines_ = 0;
  bool pageFull_ = false;
  // Each label's line, so that jumps need not search the table.
  std::unordered_map<std::string, int> labelLines_;
};
