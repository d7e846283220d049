/*
 * Tests the command-line parser through a thin wrapper. Each case hands a word list to
 * ParseCommandLine and checks either the TCommandLine it returns or the one-line error it writes
 * into the out string. The cases cover the defaults for an empty list, every accepted option with
 * its value, and last-wins between --fullscreen and --window. They also cover the range and
 * pairing rules that make parsing fail, and that the usage text names each option and the F11 and
 * F12 keys.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/CommandLine.h"

namespace {

// The words are taken by value so that a brace list of string literals can be passed straight in.
std::optional<TCommandLine> Parse(std::vector<std::string> words, std::string& error) {
  return ParseCommandLine(words, error);
}

// With no words, every optional setting stays empty, Mute is false and Speed is 1.
TEST(CommandLineTest, NoOptionsKeepTheGameAsItAlwaysWas) {
  std::string error;
  const auto line = Parse({}, error);
  ASSERT_TRUE(line.has_value());
  EXPECT_FALSE(line->FullScreen.has_value());
  EXPECT_FALSE(line->Scale.has_value());
  EXPECT_FALSE(line->Mute);
  EXPECT_FALSE(line->Seed.has_value());
  EXPECT_FALSE(line->HomeFolder.has_value());
  EXPECT_EQ(1, line->Speed);
}

TEST(CommandLineTest, GoodCommandLines) {
  std::string error;
  // 4294967295 is the largest unsigned 32-bit value, so it is accepted here, while 4294967296 is
  // refused in the table below.
  auto line = Parse({"--fullscreen", "--scale", "3", "--mute", "--seed", "4294967295", "--data", "/usr/share/games/nevira",
                     "--home", "/tmp/h", "--record", "a.txt"},
                    error);
  ASSERT_TRUE(line.has_value()) << error;
  EXPECT_EQ(true, line->FullScreen);
  EXPECT_EQ(3, line->Scale);
  EXPECT_TRUE(line->Mute);
  EXPECT_EQ(4294967295u, line->Seed);
  EXPECT_EQ("/usr/share/games/nevira", line->DataFolder);
  EXPECT_EQ("/tmp/h", line->HomeFolder);
  EXPECT_EQ("a.txt", line->Record);
  // The last of --fullscreen and --window wins.
  line = Parse({"--fullscreen", "--window"}, error);
  EXPECT_EQ(false, line->FullScreen);
  line = Parse({"--replay", "game.txt", "--speed", "16"}, error);
  ASSERT_TRUE(line.has_value()) << error;
  EXPECT_EQ("game.txt", line->Replay);
  EXPECT_EQ(16, line->Speed);
  // Help and Version are read straight through the optional, so these two one-word parses must
  // succeed.
  EXPECT_TRUE(Parse({"--help"}, error)->Help);
  EXPECT_TRUE(Parse({"--version"}, error)->Version);
}

TEST(CommandLineTest, BadCommandLinesSayWhatIsWrongInOneLine) {
  // Each case pairs the words with the exact error expected. A bare word is an unknown option, and
  // a missing or non-numeric scale gives the same message as an out-of-range one. --speed without
  // --replay is refused before its range is checked, and --seed is refused alongside --replay.
  const struct {
    std::vector<std::string> Words;
    const char* Error;
  } cases[] = {
      {{"--fast"}, "unknown option \"--fast\" (nevira --help lists them)"},
      {{"game.txt"}, "unknown option \"game.txt\" (nevira --help lists them)"},
      {{"--scale"}, "--scale needs a whole number from 1 to 8"},
      {{"--scale", "0"}, "--scale needs a whole number from 1 to 8"},
      {{"--scale", "9"}, "--scale needs a whole number from 1 to 8"},
      {{"--scale", "2x"}, "--scale needs a whole number from 1 to 8"},
      {{"--seed", "-1"}, "--seed needs a whole number from 0 to 4294967295"},
      {{"--seed", "4294967296"}, "--seed needs a whole number from 0 to 4294967295"},
      {{"--home", ""}, "--home needs a folder"},
      {{"--speed", "2"}, "--speed goes with --replay"},
      {{"--replay", "a.txt", "--speed", "17"}, "--speed needs a whole number from 1 to 16"},
      {{"--replay", "a.txt", "--seed", "3"}, "a replay brings its own seed and is not recorded again"},
  };
  for (const auto& c : cases) {
    std::string error;
    // c.Error is streamed only as context for a failure; the exact match is checked on the next
    // line.
    EXPECT_FALSE(Parse(c.Words, error).has_value()) << c.Error;
    EXPECT_EQ(c.Error, error);
    // Every error must fit on one line, so it must hold no newline.
    EXPECT_EQ(std::string::npos, error.find('\n'));
  }
}

TEST(CommandLineTest, TheHelpNamesEveryOption) {
  const std::string help = UsageText();
  // F11 and F12 are keys rather than options, but the help must still mention them.
  for (const char* option : {"--fullscreen", "--window", "--scale", "--mute", "--seed", "--data", "--home", "--record",
                             "--replay", "--speed", "--version", "--help", "F11", "F12"})
    EXPECT_NE(std::string::npos, help.find(option)) << option;
}

}  // namespace
