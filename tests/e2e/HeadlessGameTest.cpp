// The whole game through the headless driver, as a player's mouse would drive it: the same form,
// tick, handlers and drawing as the window, on a virtual clock.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "cards/CardCatalogue.h"
#include "e2e/HeadlessRun.h"
#include "engine/DrelSaveLoad.h"
#include "engine/Result.h"
#include "game/GameState.h"
#include "game/NewGame.h"
#include "game/Player.h"
#include "platform/SjisLiteral.h"
#include "support/RulesFixture.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

// Where a card's middle is: hand slot j, the current card, an empty stretch of the board, voz.
constexpr std::array<int, 2> HandSlot(int j) { return {37 + 75 * j, 390}; }
constexpr std::array<int, 2> kCurrent{37, 225};
constexpr std::array<int, 2> kEmptyPlace{300, 230};
constexpr std::array<int, 2> kCompanion{563, 182};
constexpr std::array<int, 2> kCloseButton{540, 30};

// Each helper returns script text for the driver, one command per line; Move only positions the
// pointer and presses nothing.
std::string Move(std::array<int, 2> at) { return "move " + std::to_string(at[0]) + " " + std::to_string(at[1]) + "\n"; }
// A click is a press and a release at one spot, then 100 ms on the virtual clock before the next
// command.
std::string Click(std::array<int, 2> at) { return Move(at) + "down\nup\nwait 100\n"; }
// Leaving the title, then letting the cards glide home.
const std::string kStart = Click(kEmptyPlace) + "wait 1500\n";

class HeadlessGameTest : public ScratchFolderTest {
 protected:
  void SetUp() override {
    ScratchFolderTest::SetUp();
    // The game's data is copied into the scratch folder, so tests that delete or damage pictures,
    // sounds or the story change only their own copy.
    fs::copy(fs::path(NEVIRA_GAME_DIR) / "dat", "dat", fs::copy_options::recursive);
  }

  // The fixed seed (7 unless given) makes each run repeatable; the result carries the driver's
  // output, its error text and its exit status.
  static TRun Play(const std::string& script, int seed = 7) {
    WriteFileBytes("script.txt", script);
    return RunHeadless("--seed " + std::to_string(seed) + " script.txt");
  }

  // A new game, changed by the test, saved for the driver to load.
  template <typename Change>
  static void SaveGame(Change change) {
    // NewGame starts from a fresh state, the change edits GameState, and RecalcPlayerBase runs
    // after the change so that whatever it computes sees the edit.
    NewGame();
    change();
    RecalcPlayerBase();
    std::string result;
    // The whole GameState is written as one block; this produces the save.dat that the title click
    // then resumes, as the death and damaged-save tests show.
    TDrelSaveLoad::SaveBlock(&GameState, sizeof GameState, result);
    ASSERT_EQ(result, kSuccess);
  }

  // The 17 cards of a state line, in the JSON's order: hand 0-7, road 0-7, current.
  static std::vector<std::string> CardNames(const std::string& stateLine) {
    // Each match is the start of one card object: group 1 is Exists, group 2 its name. A card that
    // does not exist still yields "-", so the count stays 17.
    static const std::regex card(R"re(\{"Exists":(true|false),"Name":"([^"]*)")re");
    std::vector<std::string> names;
    for (auto it = std::sregex_iterator(stateLine.begin(), stateLine.end(), card); it != std::sregex_iterator(); ++it)
      names.push_back((*it)[1] == "true" ? (*it)[2].str() : "-");
    return names;
  }

  static std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0, end;
    // Only text ending in a newline becomes a line; anything after the last newline is dropped.
    while ((end = text.find('\n', start)) != std::string::npos) {
      lines.push_back(text.substr(start, end - start));
      start = end + 1;
    }
    return lines;
  }

  // The driver speaks UTF-8; the literals here are game text, Shift-JIS.
  static bool Has(const std::string& utf8, const std::string& sjis) { return utf8.find(Utf8(sjis)) != std::string::npos; }
};

}  // namespace

TEST_F(HeadlessGameTest, TitleClickStartsANewGameAndClicksGoForward) {
  // Two clicks on empty ground after the start take Step from -8 to -6, one step per click.
  const TRun run = Play("state\n" + kStart + "state\nlog\n" + Click(kEmptyPlace) + Click(kEmptyPlace) +
                        "state\nlog\nsounds\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto lines = Lines(run.out);
  ASSERT_GE(lines.size(), 4u);
  // lines[0] is the state asked for before leaving the title, and lines[1] is the state right
  // after kStart.
  EXPECT_TRUE(Has(lines[0], R"("Scene":"title")"));
  EXPECT_TRUE(Has(lines[1], R"("Scene":"main")"));
  EXPECT_TRUE(Has(lines[1], R"("Step":-8)"));
  EXPECT_TRUE(Has(lines[1], R"("HP":8,)"));
  EXPECT_TRUE(Has(run.out, "はじまりはじまり。"_sj));
  EXPECT_TRUE(Has(run.out, R"("Step":-6)"));
  EXPECT_TRUE(Has(run.out, "進みました。"_sj));
  EXPECT_TRUE(Has(run.out, "dat\\thatha.wav"));
}

TEST_F(HeadlessGameTest, TwoClicksInOneTickActOnce) {
  // Both press-release pairs come before any wait, so they fall into one tick and Step moves only
  // from -8 to -7.
  const TRun run = Play(kStart + Move(kEmptyPlace) + "down\nup\ndown\nup\nwait 100\nstate\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(Has(run.out, R"("Step":-7)")) << run.out.substr(0, 400);
}

TEST_F(HeadlessGameTest, SlowDragThroughTheHandShiftsTheCardsItPasses) {
  SaveGame([] {
    const char* names[] = {"跳"_sj, "剣"_sj, "薬"_sj, "盾"_sj, "Ｈ"_sj, "Ｈ"_sj, "Ｈ"_sj, "Ｈ"_sj};
    // A full hand, so any card the drag passes must move aside rather than into a gap.
    for (int j = 0; j < 8; ++j) GameState.Hand[j] = BuildCard(names[j], 1, GameState.RoadEnd);
  });
  std::string drag = Move(HandSlot(0)) + "down\nwait 50\n";
  // x runs from 37 to 262 in 5-pixel moves with 10 ms waits, so the pointer crosses slots 1 and 2
  // before it settles on slot 3.
  for (int x = HandSlot(0)[0]; x <= HandSlot(3)[0]; x += 5) drag += "move " + std::to_string(x) + " 390\nwait 10\n";
  const TRun run = Play(kStart + drag + "up\nwait 1000\nstate\n");
  ASSERT_EQ(run.status, 0) << run.err;
  // The script asks for state once, so the last output line is that state's JSON.
  const auto names = CardNames(Lines(run.out).back());
  ASSERT_EQ(names.size(), 17u);
  std::vector<std::string> expected;
  for (const char* name : {"剣"_sj, "薬"_sj, "盾"_sj, "跳"_sj, "Ｈ"_sj}) expected.push_back(Utf8(name));
  // The dragged card ends in slot 3, and each card it passed moves one slot toward 0.
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 5), expected);
}

TEST_F(HeadlessGameTest, CardDroppedOnVozIsEatenAndADoubleClickUsesAHandCard) {
  // The slot-7 card is pressed, carried through (400, 300) to voz and released there. The down,
  // up, dblclick, up sequence that follows is the order in which a window receives a double click.
  const TRun run = Play(kStart + Move(HandSlot(7)) + "down\nwait 50\n" + Move({400, 300}) + "wait 50\n" +
                        Move(kCompanion) + "wait 50\nup\nwait 100\n" + Move(HandSlot(0)) +
                        "down\nup\ndblclick\nup\nwait 100\nstate\nlog\nsounds\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(Has(run.out, "[Ｈ]を廃棄しました。"_sj));
  EXPECT_TRUE(Has(run.out, "dat\\カウカウカウ.wav"_sj));
  EXPECT_TRUE(Has(run.out, "このカードは使えません。"_sj));  // a held card: the double click tried to use it
  EXPECT_TRUE(Has(run.out, R"("HPMax":7)"));
}

TEST_F(HeadlessGameTest, UsesTellWhatThePlayerDidWithEachCard) {
  SaveGame([] {
    // Emptying slot 0 gives the hand a free slot.
    GameState.Hand[0].Exists = 0;
    GameState.Hand[1] = BuildCard("薬"_sj, 1, GameState.RoadEnd);
    GameState.Current = BuildCard("剣"_sj, 1, GameState.RoadEnd);
    GameState.Road[0] = BuildCard("犬"_sj, 1, GameState.RoadEnd);
  });
  // The potion used, the sword taken, an Ｈ given to voz, and on into the dog.
  WriteFileBytes("script.txt", kStart + Move(HandSlot(1)) + "down\nup\ndblclick\nup\nwait 100\n" + Click(kCurrent) +
                                   "wait 1000\n" + Move(HandSlot(7)) + "down\nwait 50\n" + Move(kCompanion) +
                                   "up\nwait 1000\n" + Click(kEmptyPlace));
  // --uses adds a per-card tally of the session to the output.
  const TRun run = RunHeadless("--seed 7 --uses script.txt");
  ASSERT_EQ(run.status, 0) << run.err;
  // Begun from a save made before the session: no door known to be on its way.
  EXPECT_TRUE(Has(run.out, "game start=save end=playing score=0 step=-7 doors=-\n")) << run.out;
  // The header names the columns of each tally row, in the order the counts follow the card name.
  EXPECT_TRUE(Has(run.out, "card taken used fought beaten struck opened binned upgraded\n")) << run.out;
  // Worked rows: the potion used once, the sword taken once, the Ｈ binned once, and the dog fought
  // once; every other count is 0.
  for (const char* line :
       {"薬 0 1 0 0 0 0 0 0\n"_sj, "剣 1 0 0 0 0 0 0 0\n"_sj, "Ｈ 0 0 0 0 0 0 1 0\n"_sj, "犬 0 0 1 0 0 0 0 0\n"_sj})
    EXPECT_TRUE(Has(run.out, line)) << Utf8(line) << run.out;
}

TEST_F(HeadlessGameTest, DoorOpensTheStoryWindowAndTheCloseButtonReturns) {
  SaveGame([] {
    GameState.Current = BuildCard("扉"_sj, 0, GameState.RoadEnd);
    // Money starts at 2 and is expected to read 0 once the door has been passed.
    GameState.Player.Boost.Money = 2;
  });
  // Clicking the current door card opens the story. A click inside the window at (300, 380) shows
  // the next text, and the close button goes back to the main scene.
  const TRun run = Play(kStart + Click(kCurrent) + "state\nstory\n" + Click({300, 380}) + "story\n" +
                        Click(kCloseButton) + "state\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto lines = Lines(run.out);
  EXPECT_TRUE(Has(lines.front(), R"("Scene":"story")"));
  EXPECT_TRUE(Has(run.out, "扉は、道のまんなかにただ立っていた。"_sj));
  EXPECT_TRUE(Has(run.out, "中は、小さな部屋だった。"_sj));
  EXPECT_TRUE(Has(lines.back(), R"("Scene":"main")"));
  // The last of the 17 names is the current card, which after the door is 石.
  EXPECT_EQ(CardNames(lines.back()).back(), Utf8("石"_sj));
  EXPECT_TRUE(Has(lines.back(), R"("Money":0,)"));
}

TEST_F(HeadlessGameTest, DeathReturnsToTheTitleAndASavedGameResumes) {
  SaveGame([] {
    // The game stands at step -5 with no HP left, so the first click after loading is expected to
    // end in death.
    StandAt(-5);
    GameState.Player.HP = 0;
  });
  const TRun run =
      Play(kStart + "state\nlog\n" + Click(kEmptyPlace) + "log\nstate\n" + Click(kEmptyPlace) + "state\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto lines = Lines(run.out);
  // Step -5 in the first state shows that the title click resumed the save rather than starting a
  // new game.
  EXPECT_TRUE(Has(lines.front(), R"("Step":-5)"));
  EXPECT_FALSE(Has(run.out, "はじまりはじまり。"_sj)) << "a loaded game has no greeting";
  EXPECT_TRUE(Has(run.out, "死んでしまった。"_sj));
  EXPECT_TRUE(Has(run.out, R"("Dead":true)"));
  EXPECT_TRUE(Has(lines.back(), R"("Scene":"title")"));
}

TEST_F(HeadlessGameTest, GateEndsTheGameWithAnEndingAndAReport) {
  SaveGame([] {
    // Standing at step 1282 with a gate as the current card, one click on it clears the game.
    StandAt(1282);
    GameState.Current = BuildCard("門"_sj, 1, GameState.RoadEnd);
  });
  const TRun run = Play(kStart + Click(kCurrent) + "state\nstory\n" + Click(kCloseButton) + "state\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto lines = Lines(run.out);
  EXPECT_TRUE(Has(lines.front(), R"("Cleared":true)"));
  EXPECT_TRUE(Has(lines.back(), R"("Scene":"story")")) << "once cleared, the story window cannot be closed";
  // The report's file name is game text converted to UTF-8 for the filesystem; its content is
  // compared as raw Shift-JIS bytes and must begin at offset 0.
  EXPECT_EQ(ReadFileBytes(Utf8("レポート.txt"_sj)).find("【Nevira.report】【クリア】"_sj), 0u);
}

TEST_F(HeadlessGameTest, DamagedSaveIsToldAndEndsTheProgram) {
  SaveGame([] {});
  std::string bytes = ReadFileBytes("save.dat");
  // XOR with 1 flips the lowest bit of byte 100, keeping the file's size while changing its
  // content.
  bytes[100] = static_cast<char>(bytes[100] ^ 1);
  WriteFileBytes("save.dat", bytes);
  const TRun run = Play(kStart + "wait 5000\nstate\n");
  // A damaged save is reported on standard error, yet the program ends with status 0.
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(Has(run.err, "不正なデータです。"_sj)) << run.err;
  // Which file, and what the player can do about it.
  EXPECT_NE(run.err.find((fs::current_path() / "save.dat").string()), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("Moving this file elsewhere starts a new game and keeps the old one."), std::string::npos);
  EXPECT_TRUE(run.out.empty()) << "the program ended before the rest of the script";
}

TEST_F(HeadlessGameTest, BadScriptLineIsNamed) {
  // Each case pairs a script with the error text expected for it; every such script ends with
  // status 2.
  const struct {
    const char* Script;
    const char* Error;
  } cases[] = {
      {"wait 10\nleap 3\n", "line 2: unknown command \"leap\""},
      {"wait 10\njump 3\n", "line 2: jump needs a time not yet past"},
      {"wait 10\nat 9\n", "line 2: at needs a time not yet past"},
      {"check 3 0123456789abcdef step=1\n", "line 1: a damaged checkpoint"},
  };
  for (const auto& c : cases) {
    const TRun run = Play(c.Script);
    EXPECT_EQ(run.status, 2) << c.Script;
    EXPECT_TRUE(Has(run.err, c.Error)) << run.err;
  }
}

TEST_F(HeadlessGameTest, MissingOrDamagedPictureStopsTheStartWithItsName) {
  // A missing picture stops the start with status 1 and names the file.
  fs::remove("dat/voz2.bmp");
  TRun run = Play("state\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(Has(run.err, "voz2.bmp")) << run.err;
  EXPECT_NE(run.err.find("The pictures come with the game's data folder, " + (fs::current_path() / "dat").string()),
            std::string::npos)
      << run.err;
  // The content starts with the BMP signature "BM", but the rest is not a picture, so the reader
  // must reject it by more than its first bytes.
  WriteFileBytes("dat/voz2.bmp", "BM this is not a picture");
  run = Play("state\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(Has(run.err, "voz2.bmp")) << run.err;
}

TEST_F(HeadlessGameTest, WithoutSoundsOrStoryTheGameGoesOnSilently) {
  // Every .wav file and the story file are removed, yet the door still opens its window.
  for (const auto& entry : fs::directory_iterator("dat"))
    if (entry.path().extension() == ".wav") fs::remove(entry.path());
  fs::remove("dat/story.c.txt");
  SaveGame([] {
    GameState.Current = BuildCard("扉"_sj, 0, GameState.RoadEnd);
    GameState.Player.Boost.Money = 2;
  });
  const TRun run = Play(kStart + Click(kCurrent) + "story\nstate\n" + Click(kCloseButton) + Click(kEmptyPlace) +
                        "state\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("the story could not be read; the doors stay silent."), std::string::npos) << run.err;
  const auto lines = Lines(run.out);
  // The story window has no text to print, so only the two state lines appear in the output.
  ASSERT_EQ(lines.size(), 2u) << "the story window showed no lines";
  EXPECT_TRUE(Has(lines[0], R"("Scene":"story")"));
  EXPECT_TRUE(Has(lines[1], R"("Scene":"main")"));
  EXPECT_TRUE(Has(lines[1], R"("Step":-7)")) << "the game went on";
}
