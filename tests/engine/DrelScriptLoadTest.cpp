#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "ScriptTestSupport.h"
#include "engine/DrelScript.h"
#include "engine/Result.h"
#include "platform/SjisLiteral.h"

namespace {

const std::string kFile = "script.txt";

class DrelScriptLoad : public ScratchFolderTest {
 protected:
  // Enciphers the lines into the file with the script pass phrase, loads it and returns the result
  // string.
  std::string Load(const std::vector<std::string>& lines, const std::string& file = kFile) {
    WriteScriptFile(file, lines);
    std::string result;
    script.LoadScript(file, kScriptPass, result);
    return result;
  }

  std::vector<std::string> StoredLines() const {
    const std::span<const std::string> lines = script.Lines();
    return {lines.begin(), lines.end()};
  }

  TDrelScript script;
};

TEST_F(DrelScriptLoad, ClosesTheScriptWithAStopAndReachesTheEndBeforeIt) {
  ASSERT_SUCCEEDED(Load({"@Stage1", "ある日"_sj, ""}));
  EXPECT_EQ(script.ScriptName(), kFile);
  // The empty last line is kept, and "#stop" is added after it, making four lines.
  EXPECT_EQ(StoredLines(), (std::vector<std::string>{"@Stage1", "ある日"_sj, "", "#stop"})) << Shown(StoredLines());
  EXPECT_EQ(script.LineCount(), 4);
  std::string line;
  for (int i = 0; i < 3; ++i) {
    // AtEnd stays false until the position reaches the index of the closing stop.
    EXPECT_FALSE(script.AtEnd()) << "at " << script.Position();
    script.FetchLine(line);
  }
  EXPECT_EQ(line, "");
  EXPECT_EQ(script.Position(), 3);
  // Position 3 is the stop line, so AtEnd is already true before the stop has been fetched.
  EXPECT_TRUE(script.AtEnd());
  script.FetchLine(line);
  EXPECT_EQ(line, "#stop");
  EXPECT_EQ(script.Position(), 4);
  // Past the last line, FetchLine keeps giving the stop and the position stays at 4.
  script.FetchLine(line);
  EXPECT_EQ(line, "#stop");
  EXPECT_EQ(script.Position(), 4);
}

struct CleanCase {
  const char* what;
  std::string line;
  std::string stored;
};

TEST_F(DrelScriptLoad, RemovesCommentsAndCutsLabelLinesToTheirLabel) {
  // Blanks before a comment mark stay in the line, while a label line loses its leading blanks and
  // everything after the label word.
  const std::vector<CleanCase> cases = {
      {"label after blanks, with a further word", "  @EndingNormal extra", "@EndingNormal"},
      {"label after a full-width space", "　@全角"_sj, "@全角"_sj},
      {"label with a comment", "@Stage2// 二章"_sj, "@Stage2"},
      {"blank before the comment stays", "text // comment", "text "},
      {"comment only", "// only a comment", ""},
      {"comment in the middle of a word", "abc//def", "abc"},
      {"double-byte text before the mark", "あいう//c"_sj, "あいう"_sj},
      {"trail byte 5C before the mark", "ソ//c"_sj, "ソ"_sj},
      // A damaged lead byte takes the first "/" as its second byte: no mark begins there.
      {"lead byte swallows a slash", "\x82//x", "\x82//x"},
      {"lead byte then a mark", "\x82///x", "\x82/"},
      {"single slashes", "a/b/c", "a/b/c"},
      {"full-width at sign is no label", "＠x y"_sj, "＠x y"_sj},
      // "ァ" is 83 40: its second byte looks like "@".
      {"trail byte 40 is no label", "ァ@x y"_sj, "ァ@x y"_sj},
      {"text keeps its leading blanks", "　 台詞"_sj, "　 台詞"_sj},
      {"a # word that is no command stays", "#Unknown x // y", "#Unknown x "},
  };
  std::vector<std::string> lines;
  for (const CleanCase& c : cases) lines.push_back(c.line);
  ASSERT_SUCCEEDED(Load(lines));
  // One stored line per case, plus the closing stop.
  ASSERT_EQ(script.LineCount(), static_cast<int>(cases.size()) + 1);
  for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(script.Lines()[i], cases[i].stored) << cases[i].what;
}

TEST_F(DrelScriptLoad, DuplicateLabelFailsAndKeepsTheScriptItHad) {
  ASSERT_SUCCEEDED(Load({"@a", "one", "@b"}));
  std::string line;
  script.FetchLine(line);

  // The duplicate is found after its line has been cut to "@x", even with leading blanks and a
  // comment.
  std::string result = Load({"@x", "text", "  @x more // again"}, "other.txt");
  EXPECT_SJIS_EQ(kErrorTag + "ラベル重複：@x\r\nin other.txt"_sj, result);
  EXPECT_EQ(script.ScriptName(), kFile);
  EXPECT_EQ(StoredLines(), (std::vector<std::string>{"@a", "one", "@b", "#stop"}));
  // The position from the earlier FetchLine survives the failed load, and so do the earlier
  // labels.
  EXPECT_EQ(script.Position(), 1);
  EXPECT_SUCCEEDED([&] {
    std::string jump;
    script.GotoLabel("@b", jump);
    return jump;
  }());
}

TEST_F(DrelScriptLoad, LabelsDifferingInCaseAreNoDuplicates) {
  ASSERT_SUCCEEDED(Load({"@Stage", "@stage", "@STAGE"}));
  std::string result;
  script.GotoLabel("@stage", result);
  EXPECT_SJIS_EQ(kSuccess, result);
  EXPECT_EQ(script.Position(), 1);
}

TEST_F(DrelScriptLoad, CipherFailuresLeaveTheScriptUnchanged) {
  ASSERT_SUCCEEDED(Load({"@a", "one"}));
  // Written with another pass phrase, so the load ends in bad data.
  WriteScriptFile("wrong.txt", {"@b", "two"}, "NotThePass");
  std::string result;
  script.LoadScript("wrong.txt", kScriptPass, result);
  EXPECT_SJIS_EQ(kErrorTag + "不正なデータ"_sj, result);
  script.LoadScript("missing.txt", kScriptPass, result);
  EXPECT_SJIS_EQ(kErrorTag + "存在しないファイル：missing.txt"_sj, result);
  EXPECT_EQ(script.ScriptName(), kFile);
  EXPECT_EQ(StoredLines(), (std::vector<std::string>{"@a", "one", "#stop"}));
}

TEST_F(DrelScriptLoad, ALaterLoadReplacesTheLinesAndRestartsAtTheTop) {
  ASSERT_SUCCEEDED(Load({"@a", "one", "two"}));
  std::string result;
  script.GotoLabel("@a", result);
  std::string line;
  script.FetchLine(line);
  script.FetchLine(line);
  ASSERT_SUCCEEDED(Load({"@b"}, "second.txt"));
  EXPECT_EQ(script.ScriptName(), "second.txt");
  EXPECT_EQ(script.Position(), 0);
  EXPECT_EQ(StoredLines(), (std::vector<std::string>{"@b", "#stop"}));
  script.GotoLabel("@a", result);
  // The old script's labels went with it, and the error names the new file.
  EXPECT_SJIS_EQ(kErrorTag + "@aが見つかりませんでした。\r\nin second.txt"_sj, result);
}

TEST_F(DrelScriptLoad, LoadLinesWantsAnExistingFileAndRoomForTheClosingStop) {
  // A table filled to the capacity; the count argument decides how many of its lines are taken.
  const std::vector<std::string> full(TDrelScript::kLineCapacity, "text");
  std::string result;
  // Only the file's existence is checked: plain.txt is empty, and its contents play no part.
  script.LoadLines("nowhere.txt", full, 1, result);
  EXPECT_SJIS_EQ(kErrorTag + "存在しないファイル：nowhere.txt"_sj, result);

  WriteFileBytes("plain.txt", "");
  script.LoadLines("plain.txt", full, TDrelScript::kLineCapacity, result);
  // kLineCapacity lines leave no room for the closing stop.
  EXPECT_SJIS_EQ(kErrorTag + "行数超過：plain.txt"_sj, result);
  // The failed load left the never-loaded script with no lines.
  EXPECT_EQ(script.LineCount(), 0);

  script.LoadLines("plain.txt", full, TDrelScript::kLineCapacity - 1, result);
  EXPECT_SJIS_EQ(kSuccess, result);
  // kLineCapacity - 1 lines plus the stop fill the capacity exactly.
  EXPECT_EQ(script.LineCount(), TDrelScript::kLineCapacity);
  EXPECT_EQ(script.Lines().back(), "#stop");

  script.LoadLines("plain.txt", full, 0, result);
  EXPECT_SJIS_EQ(kSuccess, result);
  EXPECT_EQ(StoredLines(), (std::vector<std::string>{"#stop"}));
}

struct JumpCase {
  std::string label;
  std::string result;  // empty: success
  int position;
};

TEST_F(DrelScriptLoad, GotoLabelMovesToTheLabelLineOrStaysPut) {
  const std::string file = "dat\\表.txt"_sj;  // "表" ends in the byte of "\"
  // The backslash in the name maps to this folder, as in the file-access tests.
  std::filesystem::create_directory("dat");
  ASSERT_SUCCEEDED(Load({"前"_sj, "@EndingNormal", "本文"_sj, "@Stage3 x", "#stop"}, file));
  std::string line;
  // Moves to position 1 so the failed jumps can be seen to keep it.
  script.FetchLine(line);
  // A label must start with a single-byte '@' and match the stored label word exactly, case
  // included. A bad name and an unknown label give different errors, and neither moves the
  // position.
  const std::vector<JumpCase> cases = {
      {"@Stage3", "", 3},
      {"@EndingNormal", "", 1},
      {"Stage3", kErrorTag + "不正なアドレス名：Stage3\r\nin "_sj + file, 1},
      {"", kErrorTag + "不正なアドレス名：\r\nin "_sj + file, 1},
      {"＠Stage3"_sj, kErrorTag + "不正なアドレス名：＠Stage3\r\nin "_sj + file, 1},
      {"@Stage4", kErrorTag + "@Stage4が見つかりませんでした。\r\nin "_sj + file, 1},
      {"@stage3", kErrorTag + "@stage3が見つかりませんでした。\r\nin "_sj + file, 1},
      {"@Stage3 x", kErrorTag + "@Stage3 xが見つかりませんでした。\r\nin "_sj + file, 1},
  };
  int previous = script.Position();
  for (const JumpCase& c : cases) {
    std::string result;
    script.GotoLabel(c.label, result);
    EXPECT_SJIS_EQ(c.result.empty() ? kSuccess : c.result, result);
    // Failures leave the position where the previous case put it.
    EXPECT_EQ(script.Position(), c.result.empty() ? c.position : previous) << Utf8(c.label);
    previous = script.Position();
  }
  std::string result;
  script.GotoLabel("@Stage3", result);
  script.FetchLine(line);
  // A jump sets the position to the label line itself, so the next fetch returns that line.
  EXPECT_EQ(line, "@Stage3");
}

struct LabelAtCase {
  std::string text;
  int index;
  bool expected;
};

TEST(DrelScriptLabel, IsLabelAtSeesOnlyASingleByteAtSign) {
  // Indexes count from 1. In "ァ@", byte 2 is the second byte of "ァ" and byte 3 is the '@'. An
  // index of 0, a negative index or one past the end never finds a label.
  const std::vector<LabelAtCase> cases = {
      {"@a", 1, true},     {"a@", 2, true},       {"ァ@"_sj, 2, false}, {"ァ@"_sj, 3, true},
      {"＠"_sj, 1, false}, {"@", 0, false},       {"@", 2, false},      {"", 1, false},
      {"@", -5, false},    {"あ"_sj + std::string("\x82@"), 3, false}, {"あ@"_sj, 3, true},  {"\x82", 1, false},
  };
  for (const LabelAtCase& c : cases)
    EXPECT_EQ(TDrelScript::IsLabelAt(c.text, c.index), c.expected) << Utf8(c.text) << " at " << c.index;
}

TEST(DrelScriptLabel, AScriptNeverLoadedGivesStopsAndHasNoLabels) {
  TDrelScript script;
  // A script that was never loaded has no lines, yet AtEnd is true and FetchLine gives "#stop"
  // without moving from 0.
  EXPECT_TRUE(script.AtEnd());
  std::string line;
  script.FetchLine(line);
  EXPECT_EQ(line, "#stop");
  EXPECT_EQ(script.Position(), 0);
  std::string result;
  script.GotoLabel("@Stage1", result);
  // With no script name, the error ends right after "in ".
  EXPECT_SJIS_EQ(kErrorTag + "@Stage1が見つかりませんでした。\r\nin "_sj, result);
}

}  // namespace
