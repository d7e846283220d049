// Running a script: interpreting lines up to the next text line, and the three step modes of Kick.
#include <string>
#include <vector>

#include "engine/DrelScript.h"
#include "engine/Result.h"
#include "platform/SjisLiteral.h"

void TDrelScript::RunScript(std::string& text, std::string& result) {
  result = kResultNotSet + "in TDrelScript.RunScript()";
  text.clear();
  std::string line;
  std::vector<std::string> words;
  for (;;) {
    if (AtEnd()) {
      stopped_ = true;
      break;
    }
    FetchLine(line);
    // An empty line or a label is a step without text.
    if (line.empty() || IsLabelAt(line, 1)) break;
    TDrelScriptCommand::SplitWords(line, words);
    if (TDrelScriptCommand::IsCommandWord(words.front(), "#stop")) {
      stopped_ = true;
      break;
    }
    if (TDrelScriptCommand::IsCommandWord(words.front(), "#goto")) {
      if (words.size() < 2) {
        result = InScript(std::string(kErrorTag).append("不正な#goto："_sj).append(line));
        stopped_ = true;
        return;
      }
      // A target that is missing or lacks its "@" is passed over: the run goes on after the "#goto".
      std::string ignored;
      GotoLabel(words[1], ignored);
      continue;
    }
    bool carriedOut = false;
    // By index: a command procedure may register or clear commands.
    for (std::size_t i = 0; i < commands_.size() && !carriedOut; ++i) {
      std::string outcome;
      commands_[i].Execute(line, words, outcome);
      if (outcome == kNotApplied) continue;
      if (!Succeeded(outcome)) {
        result = InScript(outcome);
        stopped_ = true;
        return;
      }
      carriedOut = true;
    }
    if (!carriedOut) {
      text = line;
      break;
    }
  }
  result = kSuccess;
}

void TDrelScript::Kick(std::string& result) {
  if (stopped_)
    result = kSuccess;
  else if (paragraphHandler_ != nullptr)
    StepParagraph(result);
  else if (lineHandler_ != nullptr)
    StepLine(result);
  else
    RunToStop(result);
}

void TDrelScript::StepParagraph(std::string& result) {
  result = kResultNotSet + "in TDrelScriptText.StepParagraph()";
  std::vector<std::string> paragraph;
  std::string text;
  bool complete = false;
  for (int call = 0; call < kStepBound && !complete; ++call) {
    if (pageFull_) {
      pageLines_ = 0;
      pageFull_ = false;
    }
    RunScript(text, result);
    if (!Succeeded(result)) return;
    if (stopped_) {
      complete = true;
    } else if (text.empty()) {
      // Empty lines, labels and commands before the first text line are passed over; after it,
      // they end the paragraph. PageLines left over from a paragraph cut short by a stop makes the
      // first of them end an empty paragraph.
      if (pageLines_ != 0) complete = pageFull_ = true;
    } else {
      ++pageLines_;
      paragraph.push_back(text);
      if (pageLines_ >= maxLines_) complete = pageFull_ = true;
    }
  }
  // A circle of jumps with no text in it would never give a paragraph.
  if (!complete) {
    result = KickLoopMessage();
    stopped_ = true;
    return;
  }
  result = kSuccess;
  if (!paragraph.empty() && paragraphHandler_ != nullptr) paragraphHandler_(paragraph, result);
}

void TDrelScript::StepLine(std::string& result) {
  result = kResultNotSet + "in TDrelScriptText.StepLine()";
  std::string text;
  bool complete = false;
  for (int call = 0; call < kStepBound && !complete; ++call) {
    if (pageFull_) {
      if (pageHandler_ != nullptr) {
        pageHandler_(result);
        if (!Succeeded(result)) return;
      }
      pageLines_ = 0;
      pageFull_ = false;
    }
    RunScript(text, result);
    if (!Succeeded(result)) return;
    if (stopped_) {
      complete = true;
    } else if (text.empty()) {
      // An empty line or a label starts a new page before the next text line.
      pageFull_ = true;
    } else {
      ++pageLines_;
      if (pageLines_ >= maxLines_) pageFull_ = true;
      complete = true;
    }
  }
  if (!complete) {
    result = KickLoopMessage();
    stopped_ = true;
    return;
  }
  result = kSuccess;
  if (!stopped_ && lineHandler_ != nullptr) lineHandler_(text, result);
}

void TDrelScript::RunToStop(std::string& result) {
  std::string text;
  for (int call = 0; call < kStepBound; ++call) {
    RunScript(text, result);
    if (!Succeeded(result)) return;
    if (stopped_) {
      // The next Kick goes on after the "#stop".
      stopped_ = false;
      result = kSuccess;
      return;
    }
  }
  result = KickLoopMessage();
}
