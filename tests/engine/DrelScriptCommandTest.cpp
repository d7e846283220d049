/*
 * Tests TDrelScriptCommand's word splitting and line matching on Shift JIS text. Words are
 * separated by spaces, tabs and full-width spaces, and a lead byte always takes the following byte
 * with it. Execute ties the parts together. A line whose first word is not the command gives
 * kNotApplied. Otherwise the parameter count is checked against the minimum and maximum given at
 * construction, and only then is the handler called with all the words. The handler here records
 * its calls in a global list, which each case clears first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScriptTestSupport.h"
#include "engine/DrelScriptCommand.h"
#include "engine/Result.h"
#include "platform/SjisLiteral.h"

namespace {

struct SplitCase {
  const char* what;
  std::string line;
  std::vector<std::string> words;
};

TEST(DrelScriptCommand, SplitWordsSeparatesAtEveryKindOfBlank) {
  // An empty or all-blank line gives one empty word rather than none, and control bytes are
  // trimmed only at the two ends.
  const std::vector<SplitCase> cases = {
      {"full-width space, space, tab, trailing blank", "#Wave　 \ta.wav "_sj, {"#Wave", "a.wav"}},
      {"empty line", "", {""}},
      {"blanks only", " \t　 "_sj, {""}},
      {"leading and inner runs", "  一　　二\t\t三  "_sj, {"一"_sj, "二"_sj, "三"_sj}},
      {"control bytes trimmed at both ends", "\r\x01word\x1f\r", {"word"}},
      // "＝" is 81 81: with the "@" after it the bytes 81 40 appear, but they are no full-width space.
      {"81 40 across two characters", "＝@ x"_sj, {"＝@"_sj, "x"}},
      {"trail byte 5C", "ソ表 x"_sj, {"ソ表"_sj, "x"}},
      // A damaged lead byte takes the blank after it as its second byte.
      {"damaged lead byte before a blank", "a\x82 b", {"a\x82 b"}},
      {"lone lead byte at the end", "a \x82", {"a", "\x82"}},
  };
  for (const SplitCase& c : cases) {
    // Starts with a stale word so each case also proves that SplitWords replaces the list.
    std::vector<std::string> words{"stale"};
    TDrelScriptCommand::SplitWords(c.line, words);
    EXPECT_EQ(words, c.words) << c.what << ": " << Shown(words);
  }
}

struct IsCommandCase {
  std::string line;
  std::string name;
  bool expected;
};

TEST(DrelScriptCommand, IsCommandIgnoresTheCaseOfSingleByteLettersOnly) {
  // Only the first word counts, with its ASCII letters compared without case. Double-byte
  // characters must match byte for byte, and a longer first word, or one that comes after other
  // text, does not match.
  const std::vector<IsCommandCase> cases = {
      {"#Wave a.wav", "#Wave", true},
      {"#WAVE a.wav", "#Wave", true},
      {"#wave", "#Wave", true},
      {"　\t#wAvE\tx"_sj, "#Wave", true},
      {"#Waves a.wav", "#Wave", false},
      {"text #Wave", "#Wave", false},
      {"", "#Wave", false},
      {"#ア x"_sj, "#ア"_sj, true},
      // "ア" is 83 41 and "ヂ" 83 61: only the case of their second byte differs.
      {"#ア"_sj, "#ヂ"_sj, false},
      {"#ヂ"_sj, "#ア"_sj, false},
      {"#Ａ"_sj, "#ａ"_sj, false},
  };
  for (const IsCommandCase& c : cases)
    EXPECT_EQ(TDrelScriptCommand::IsCommand(c.line, c.name), c.expected) << Utf8(c.line) << " vs " << Utf8(c.name);
}

TEST(DrelScriptCommand, GetWordGivesAWordOrLeavesTheTargetUntouched) {
  std::string word = "untouched";
  EXPECT_TRUE(TDrelScriptCommand::GetWord("#goto　@b extra"_sj, 1, word));
  EXPECT_EQ(word, "@b");
  // The empty line splits into one empty word, so index 0 exists.
  EXPECT_TRUE(TDrelScriptCommand::GetWord("", 0, word));
  EXPECT_EQ(word, "");

  word = "untouched";
  // Trailing blanks add no word, so index 1 is out of range.
  EXPECT_FALSE(TDrelScriptCommand::GetWord("#goto  ", 1, word));
  EXPECT_FALSE(TDrelScriptCommand::GetWord("#goto @b", 2, word));
  EXPECT_FALSE(TDrelScriptCommand::GetWord("#goto @b", -1, word));
  // None of the three failures changed the word.
  EXPECT_EQ(word, "untouched");
}

// Collects the words of each handler call; it is cleared before each case because it outlives the
// tests.
std::vector<std::vector<std::string>> gCalls;

void RecordingHandler(const std::vector<std::string>& words, std::string& result) {
  gCalls.push_back(words);
  result = kSuccess;
}

void FailingHandler(const std::vector<std::string>&, std::string& result) { result = kErrorTag + "色が不正"_sj; }

struct ExecuteCase {
  std::string line;
  std::string result;
  bool handlerCalled;
};

TEST(DrelScriptCommand, ExecuteChecksTheParameterCountBeforeCallingTheHandler) {
  // Takes between 2 and 3 parameters, with the command name not counted.
  const TDrelScriptCommand command("#Aurora", RecordingHandler, 2, 3);
  // A line whose first word is another command, or lacks the '#', is not this command and gives
  // kNotApplied without any count check.
  const std::vector<ExecuteCase> cases = {
      {"#Aurora 1", kErrorTag + "パラメータ過少：#Aurora 1"_sj, false},
      {"#Aurora", kErrorTag + "パラメータ過少：#Aurora"_sj, false},
      {"#aurora 1 2", kSuccess, true},
      {"#Aurora\t1　2 3"_sj, kSuccess, true},
      {"#Aurora 1 2 3 4 ", kErrorTag + "パラメータ過多：#Aurora 1 2 3 4 "_sj, false},
      {"#Wave a.wav", kNotApplied, false},
      {"Aurora 1 2", kNotApplied, false},
  };
  for (const ExecuteCase& c : cases) {
    gCalls.clear();
    std::string result = "unset";
    command.Execute(c.line, result);
    EXPECT_SJIS_EQ(c.result, result) << Utf8(c.line);
    EXPECT_EQ(gCalls.size(), c.handlerCalled ? 1u : 0u) << Utf8(c.line);
  }
  gCalls.clear();
  std::string result;
  command.Execute("#AURORA 10 20 30", result);
  ASSERT_EQ(gCalls.size(), 1u);
  // The handler sees the command name as written in the line, not as registered.
  EXPECT_EQ(gCalls[0], (std::vector<std::string>{"#AURORA", "10", "20", "30"}));
}

TEST(DrelScriptCommand, ExecuteGivesTheHandlersOwnFailure) {
  // Four numbers fit the range 0..4, so the handler runs and its own error comes back unchanged.
  const TDrelScriptCommand command("#Aurora", FailingHandler, 0, 4);
  std::string result;
  command.Execute("#Aurora 1 2 3 999", result);
  EXPECT_SJIS_EQ(kErrorTag + "色が不正"_sj, result);
}

TEST(DrelScriptCommandDeathTest, CommandsTheGameNeverRegistersStopTheProgram) {
  // Construction asserts on a null handler, on a minimum above the maximum and on a negative
  // minimum.
  EXPECT_DEATH(TDrelScriptCommand("#Wave", nullptr, 1, 1), "Assertion failure \\(DrelScriptCommand");
  EXPECT_DEATH(TDrelScriptCommand("#Wave", RecordingHandler, 2, 1), "Assertion failure \\(DrelScriptCommand");
  EXPECT_DEATH(TDrelScriptCommand("#Wave", RecordingHandler, -1, 1), "Assertion failure \\(DrelScriptCommand");
}

}  // namespace
