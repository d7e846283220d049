/*
 * Tests how a loaded TDrelScript steps through its lines on each Kick: paragraph mode gathers text
 * lines into paragraphs of at most the set line count, line mode hands out one line per Kick and
 * calls a page handler before each new page, and with no handler Kick runs on to the next stop.
 * The free functions below act as commands and handlers; each appends to the shared global records
 * and answers with a fixed or configurable result string. Reset must run before each table case so
 * that the script and those records start empty.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ScriptTestSupport.h"
#include "engine/DrelScript.h"
#include "engine/Result.h"
#include "platform/SjisLiteral.h"

namespace {

using Lines = std::vector<std::string>;

// The script file written in the scratch folder; every failure message ends with "\r\nin " plus
// this name, so the expected strings below depend on it.
const std::string kFile = "script->txt";

// What the handlers and commands saw, in order.
Lines gEvents;
// Each paragraph the handler received; tests clear it before a Kick to see what that one Kick
// showed.
std::vector<Lines> gParagraphs;
int gCounted = 0;
// The answer of all three handlers; Reset sets it to kSuccess, and tests set an error to check
// that the handler's answer becomes Kick's result.
std::string gHandlerResult;

// Registered with one parameter: words[0] is the command word as spelled in the script (a "#WAVE"
// line records "#WAVE"), and words[1] is its argument.
void WaveCommand(const Lines& words, std::string& result) {
  gEvents.push_back("wave:" + words[0] + ":" + words[1]);
  result = kSuccess;
}
void CountCommand(const Lines&, std::string& result) {
  ++gCounted;
  result = kSuccess;
}
// Always fails; Kick returns this text with "\r\nin " and kFile appended.
void FailCommand(const Lines&, std::string& result) { result = kErrorTag + "失敗"_sj; }
// Answers kNotApplied, so the script offers the same line to the next command registered under
// that word.
void DeclineCommand(const Lines&, std::string& result) {
  gEvents.push_back("decline");
  result = kNotApplied;
}
void ShowParagraph(const Lines& lines, std::string& result) {
  gParagraphs.push_back(lines);
  result = gHandlerResult;
}
void ShowLine(const std::string& line, std::string& result) {
  gEvents.push_back("line:" + line);
  result = gHandlerResult;
}
// Line mode's page handler, called before the first line of each new page.
void NewPage(std::string& result) {
  gEvents.push_back("page");
  result = gHandlerResult;
}

class DrelScriptRun : public ScratchFolderTest {
 protected:
  void SetUp() override {
    ScratchFolderTest::SetUp();
    Reset();
  }

  // A new script and empty records, for each case of a table.
  void Reset() {
    // A fresh object, so stop state, position and registrations from the previous table case do
    // not carry over.
    script = std::make_unique<TDrelScript>();
    gEvents.clear();
    gParagraphs.clear();
    gCounted = 0;
    gHandlerResult = kSuccess;
  }

  // The story's set-up: paragraphs of six, a paragraph handler and a few commands.
  void LoadStory(const Lines& lines) {
    WriteScriptFile(kFile, lines);
    std::string result;
    script->LoadScript(kFile, kScriptPass, result);
    // Ends the case if loading failed, before any handler is set.
    ASSERT_SUCCEEDED(result);
    // Six is the paragraph cap: eight text lines in a row come out as 1 to 6 and then 7 to 8.
    script->SetMaxLines(6);
    script->SetParagraphHandler(ShowParagraph);
    // Command words match regardless of case, as the "#wave" and "#WAVE" lines show, and a count
    // of 1 makes a bare "#Wave" too few and two arguments too many.
    script->AddCommand("#Wave", WaveCommand, 1);
    script->AddCommand("#Count", CountCommand, 0);
    // The extra bound lets "#Fail 1 2" reach FailCommand instead of failing on its parameter
    // count.
    script->AddCommand("#Fail", FailCommand, 0, 9);
  }

  std::string Kick() {
    std::string result;
    script->Kick(result);
    return result;
  }

  std::unique_ptr<TDrelScript> script;
};

struct ParagraphCase {
  const char* what;
  Lines script;
  // Entry k is what Kick number k should show.
  std::vector<Lines> perKick;  // the paragraph each Kick shows; empty: none
  Lines events;
  // Stopped() after the last Kick; a script that loops for ever is never stopped.
  bool stoppedAfter;
};

TEST_F(DrelScriptRun, ParagraphModeGivesOutRunsOfUpToSixTextLines) {
  const std::vector<ParagraphCase> cases = {
      {"label, five lines, empty line, two lines, stop",
       {"@Stage1", "1", "2", "3", "4", "5", "", "6", "7", "#stop"},
       {{"1", "2", "3", "4", "5"}, {"6", "7"}, {}},
       {},
       true},
      {"eight lines in a row",
       {"1", "2", "3", "4", "5", "6", "7", "8", ""},
       {{"1", "2", "3", "4", "5", "6"}, {"7", "8"}, {}},
       {},
       true},
      {"a command between two text lines",
       {"一"_sj, "#Wave a.wav", "二"_sj},
       {{"一"_sj, "二"_sj}},
       {"wave:#Wave:a.wav"},
       true},
      {"pieces of six across a command",
       {"1", "2", "3", "#Wave w", "4", "5", "6", "7"},
       {{"1", "2", "3", "4", "5", "6"}, {"7"}},
       {"wave:#Wave:w"},
       true},
      {"unknown # words and blank lines are text",
       {"#Unknown x", "   ", "#stopper"},
       {{"#Unknown x", "   ", "#stopper"}},
       {},
       true},
      {"empty lines, labels and commands before the first text are passed over",
       {"", "@a", "", "#WAVE x", "", "本文"_sj},
       {{"本文"_sj}},
       {"wave:#WAVE:x"},
       true},
      {"a label ends a paragraph", {"1", "@b", "2"}, {{"1"}, {"2"}}, {}, true},
      {"a stop in any case, further words ignored", {"1", "#STOP now", "2"}, {{"1"}, {}}, {}, true},
      {"#goto jumps over lines", {"#goto @b // skip", "skipped", "@b", "after"}, {{"after"}}, {}, true},
      {"a #goto to a missing or bad target is passed over",
       {"#goto @none", "#GOTO none x", "next"},
       {{"next"}},
       {},
       true},
      {"a text circle goes round for ever", {"@a", "x", "", "#goto @a"}, {{"x"}, {"x"}, {"x"}}, {}, false},
  };
  for (const ParagraphCase& c : cases) {
    SCOPED_TRACE(c.what);
    Reset();
    LoadStory(c.script);
    // In the first case the label is passed over, kick 0 shows 1 to 5 when the empty line ends
    // them, kick 1 shows 6 and 7 cut off by "#stop", and kick 2 shows nothing.
    for (std::size_t kick = 0; kick < c.perKick.size(); ++kick) {
      gParagraphs.clear();
      EXPECT_SUCCEEDED(Kick());
      std::vector<Lines> expected;
      // An empty entry means the Kick shows no paragraph at all, not an empty one.
      if (!c.perKick[kick].empty()) expected.push_back(c.perKick[kick]);
      EXPECT_EQ(gParagraphs, expected) << "kick " << kick << ": " << (gParagraphs.empty() ? "" : Shown(gParagraphs[0]));
    }
    EXPECT_EQ(gEvents, c.events);
    EXPECT_EQ(script->Stopped(), c.stoppedAfter);
  }
}

TEST_F(DrelScriptRun, AfterAParagraphCutShortByAStopTheNextSectionStartsWithAnEmptyStep) {
  LoadStory({"@s1", "a", "b", "#stop", "@s2", "c", "", "#stop", "@s3", "d", "", "#stop"});
  std::string result;
  script->GotoLabel("@s1", result);
  EXPECT_SUCCEEDED(Kick());
  EXPECT_TRUE(script->Stopped());
  // The two gathered lines are still counted, because the stop cut the paragraph before it was
  // shown.
  EXPECT_EQ(script->PageLines(), 2);

  // Without ClearStop the script would stay stopped after the jump.
  script->ClearStop();
  script->GotoLabel("@s2", result);
  gParagraphs.clear();
  EXPECT_SUCCEEDED(Kick());
  EXPECT_TRUE(gParagraphs.empty()) << "the label completes the paragraph left open by the stop";
  EXPECT_SUCCEEDED(Kick());
  EXPECT_EQ(gParagraphs, (std::vector<Lines>{{"c"}}));

  // A section whose last paragraph ended in an empty line leaves nothing open.
  EXPECT_SUCCEEDED(Kick());
  EXPECT_TRUE(script->Stopped());
  script->ClearStop();
  script->GotoLabel("@s3", result);
  gParagraphs.clear();
  EXPECT_SUCCEEDED(Kick());
  EXPECT_EQ(gParagraphs, (std::vector<Lines>{{"d"}}));
}

struct FailureCase {
  Lines script;
  std::string message;
};

TEST_F(DrelScriptRun, AFailureStopsTheScriptWithoutShowingTheLinesGathered) {
  const std::vector<FailureCase> cases = {
      {{"text", "#Wave"}, kErrorTag + "パラメータ過少：#Wave\r\nin "_sj + kFile},
      {{"text", "#wave a.wav b.wav"}, kErrorTag + "パラメータ過多：#wave a.wav b.wav\r\nin "_sj + kFile},
      {{"text", "#Count 1 // one too many"}, kErrorTag + "パラメータ過多：#Count 1 \r\nin "_sj + kFile},
      {{"text", "#goto"}, kErrorTag + "不正な#goto：#goto\r\nin "_sj + kFile},
      {{"text", "#GoTo  // nowhere"}, kErrorTag + "不正な#goto：#GoTo  \r\nin "_sj + kFile},
      {{"text", "#Fail 1 2"}, kErrorTag + "失敗\r\nin "_sj + kFile},
  };
  for (const FailureCase& c : cases) {
    Reset();
    LoadStory(c.script);
    // A "//" remark is removed from a line, but the space in front of it stays in the message, as
    // in "#Count 1 ".
    EXPECT_SJIS_EQ(c.message, Kick());
    EXPECT_TRUE(script->Stopped()) << Utf8(c.message);
    // While stopped, Kick succeeds and shows nothing, so the "text" gathered before the failure is
    // dropped.
    EXPECT_SUCCEEDED(Kick());
    EXPECT_TRUE(gParagraphs.empty()) << Utf8(c.message);
  }
}

TEST_F(DrelScriptRun, TheHandlersResultIsTheStepsResult) {
  LoadStory({"a", "", "b"});
  gHandlerResult = kErrorTag + "表示できません"_sj;
  // The paragraph is shown first, and the handler's error comes back unchanged.
  EXPECT_SJIS_EQ(gHandlerResult, Kick());
  EXPECT_EQ(gParagraphs, (std::vector<Lines>{{"a"}}));
}

TEST_F(DrelScriptRun, CommandsAreTriedInTheOrderOfRegistration) {
  WriteScriptFile(kFile, {"#x", "text", "#X a"});
  std::string result;
  script->LoadScript(kFile, kScriptPass, result);
  script->SetMaxLines(6);
  script->SetParagraphHandler(ShowParagraph);
  script->AddCommand("#x", DeclineCommand, 0, 9);
  script->AddCommand("#x", CountCommand, 0);
  script->AddCommand("#x", WaveCommand, 1);
  ASSERT_EQ(script->Commands().size(), 3u);

  // "【不実行】" passes the line on; the first other answer decides, a failure too.
  EXPECT_SJIS_EQ(kErrorTag + "パラメータ過多：#X a\r\nin "_sj + kFile, Kick());
  EXPECT_EQ(gCounted, 1);
  EXPECT_EQ(gEvents, (Lines{"decline", "decline"}));
  EXPECT_TRUE(gParagraphs.empty());
}

TEST_F(DrelScriptRun, AScriptNeverLoadedStopsAtOnce) {
  script->SetParagraphHandler(ShowParagraph);
  // With no lines loaded, the first Kick reaches the end and stops without calling the handler.
  EXPECT_SUCCEEDED(Kick());
  EXPECT_TRUE(script->Stopped());
  EXPECT_TRUE(gParagraphs.empty());

  TDrelScript withoutHandler;
  std::string result;
  withoutHandler.Kick(result);
  EXPECT_SUCCEEDED(result);
  EXPECT_FALSE(withoutHandler.Stopped()) << "the run-to-stop loop clears the stop it reached";
}

TEST_F(DrelScriptRun, LineModeCallsThePageHandlerBeforeEachNewPage) {
  LoadStory({"a", "b", "c", "", "d", "#stop"});
  // With pages of two lines: kicks 0 and 1 show a and b, kick 2 starts a new page for c, the empty
  // line starts another for d, then "#stop" and the stopped state give nothing.
  script->SetMaxLines(2);
  script->SetLineHandlers(ShowLine, NewPage);
  const std::vector<Lines> perKick = {{"line:a"}, {"line:b"}, {"page", "line:c"}, {"page", "line:d"}, {}, {}};
  for (std::size_t kick = 0; kick < perKick.size(); ++kick) {
    gEvents.clear();
    EXPECT_SUCCEEDED(Kick());
    EXPECT_EQ(gEvents, perKick[kick]) << "kick " << kick << ": " << Shown(gEvents);
  }
  EXPECT_TRUE(script->Stopped());
  EXPECT_TRUE(gParagraphs.empty());
}

TEST_F(DrelScriptRun, LineModeWithoutAPageHandlerCarriesOn) {
  LoadStory({"a", "", "@b", "", "c"});
  // Each page holds one line, and the empty lines and the label between a and c are passed over
  // without output.
  script->SetMaxLines(1);
  script->SetLineHandlers(ShowLine, nullptr);
  EXPECT_SUCCEEDED(Kick());
  EXPECT_SUCCEEDED(Kick());
  EXPECT_EQ(gEvents, (Lines{"line:a", "line:c"}));
  EXPECT_SUCCEEDED(Kick());
  EXPECT_TRUE(script->Stopped());
  EXPECT_EQ(gEvents.size(), 2u);
}

TEST_F(DrelScriptRun, ALineModeFailureReachesTheCaller) {
  LoadStory({"a", "b"});
  script->SetMaxLines(1);
  script->SetLineHandlers(ShowLine, NewPage);
  EXPECT_SUCCEEDED(Kick());
  // The page handler runs before line b and fails, so b is never shown.
  gHandlerResult = kErrorTag + "頁"_sj;
  EXPECT_SJIS_EQ(gHandlerResult, Kick());
  EXPECT_EQ(gEvents, (Lines{"line:a", "page"})) << "a failed page shows no line";
}

TEST_F(DrelScriptRun, InstallingOneModeClearsTheOther) {
  LoadStory({"a", "", "b", "", "c"});
  script->SetMaxLines(1);
  script->SetLineHandlers(ShowLine, NewPage);
  EXPECT_SUCCEEDED(Kick());
  // Installing paragraph mode drops the line handlers, and the next Kick gives "b" as a paragraph.
  script->SetParagraphHandler(ShowParagraph);
  EXPECT_SUCCEEDED(Kick());
  script->SetLineHandlers(ShowLine, nullptr);
  EXPECT_SUCCEEDED(Kick());
  EXPECT_EQ(gEvents, (Lines{"line:a", "line:c"}));
  EXPECT_EQ(gParagraphs, (std::vector<Lines>{{"b"}}));
}

TEST_F(DrelScriptRun, WithoutHandlersKickRunsToTheNextStop) {
  LoadStory({"#Wave a", "text", "#stop", "#Wave b", "#Stop", "#Wave c"});
  script->SetParagraphHandler(nullptr);
  EXPECT_SUCCEEDED(Kick());
  EXPECT_FALSE(script->Stopped());
  // The first Kick ran "#Wave a", gathered "text" and reached "#stop", leaving the position on the
  // line after it, counted from zero.
  EXPECT_EQ(script->Position(), 3);
  EXPECT_EQ(gEvents, (Lines{"wave:#Wave:a"}));
  EXPECT_SUCCEEDED(Kick());
  EXPECT_SUCCEEDED(Kick());
  // The second Kick plays b and reaches "#Stop"; the third plays c and reaches the end; the fourth
  // finds nothing more to do.
  EXPECT_SUCCEEDED(Kick());
  EXPECT_EQ(gEvents, (Lines{"wave:#Wave:a", "wave:#Wave:b", "wave:#Wave:c"}));
}

TEST_F(DrelScriptRun, ClearedCommandsAreTextAgain) {
  LoadStory({"#Wave a.wav", "本文"_sj});
  script->ClearCommands();
  // Both lines now fall through to the paragraph as plain text.
  EXPECT_TRUE(script->Commands().empty());
  EXPECT_SUCCEEDED(Kick());
  EXPECT_EQ(gParagraphs, (std::vector<Lines>{{"#Wave a.wav", "本文"_sj}}));
  EXPECT_TRUE(gEvents.empty());
}

// Each pass round the circle after the first runs "#Count" once: 9,999 counts are 10,000 calls.
const Lines kEndlessCircle = {"@a", "#Count", "#goto @a"};

TEST_F(DrelScriptRun, TheRunToStopLoopGivesUpAfterTenThousandCalls) {
  LoadStory(kEndlessCircle);
  script->SetParagraphHandler(nullptr);
  EXPECT_SJIS_EQ(kErrorTag + "Kickループが終わらないin "_sj + kFile, Kick());
  // The loop reports the error instead of hanging; see the count arithmetic above kEndlessCircle.
  EXPECT_EQ(gCounted, TDrelScript::kStepBound - 1);
}

TEST_F(DrelScriptRun, AParagraphStepRoundACircleWithoutTextIsAnErrorNotAHang) {
  LoadStory(kEndlessCircle);
  EXPECT_SJIS_EQ(kErrorTag + "Kickループが終わらないin "_sj + kFile, Kick());
  EXPECT_EQ(gCounted, TDrelScript::kStepBound - 1);
  EXPECT_TRUE(script->Stopped());
  EXPECT_TRUE(gParagraphs.empty());
  // The failure left the script stopped, so this Kick runs no command.
  EXPECT_SUCCEEDED(Kick());
  EXPECT_EQ(gCounted, TDrelScript::kStepBound - 1);
}

TEST_F(DrelScriptRun, ALineStepRoundACircleWithoutTextIsAnErrorNotAHang) {
  LoadStory(kEndlessCircle);
  script->SetLineHandlers(ShowLine, NewPage);
  EXPECT_SJIS_EQ(kErrorTag + "Kickループが終わらないin "_sj + kFile, Kick());
  EXPECT_EQ(gCounted, TDrelScript::kStepBound - 1);
  EXPECT_TRUE(script->Stopped());
  // The page and line handlers saw no text, so events stay under the bound.
  EXPECT_LT(static_cast<int>(gEvents.size()), TDrelScript::kStepBound);
}

TEST_F(DrelScriptRun, TheBoundLeavesRoomForTheLongestScript) {
  // All but one of the script's own lines are empty before the only text line.
  Lines lines(TDrelScript::kLineCapacity - 2, "");
  lines.push_back("最後"_sj);
  WriteFileBytes(kFile, "");
  std::string result;
  // Every empty line must be passed over within one Kick without reaching kStepBound before the
  // single text line.
  script->LoadLines(kFile, lines, static_cast<int>(lines.size()), result);
  ASSERT_SUCCEEDED(result);
  script->SetMaxLines(6);
  script->SetParagraphHandler(ShowParagraph);
  EXPECT_SUCCEEDED(Kick());
  EXPECT_EQ(gParagraphs, (std::vector<Lines>{{"最後"_sj}}));
}

}  // namespace
