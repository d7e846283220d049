/*
 * Tests the settings file. SaveSettings writes a TSettings through a ".new" file beside the
 * target, creating folders as needed, and LoadSettings reads it back. A missing file gives the
 * defaults with an empty warning. A malformed file gives the defaults with a one-line warning
 * naming the bad line, and the file is left as it was. SettingsFile is checked against the XDG
 * base-directory rules, with HOME and XDG_CONFIG_HOME changed for the test and restored
 * afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "shell/Settings.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

class SettingsTest : public ScratchFolderTest {};

TEST_F(SettingsTest, WhatIsSavedIsLoadedBack) {
  const TSettings chosen{true, 3, true};
  std::string error;
  ASSERT_TRUE(SaveSettings("config/nevira/settings.ini", chosen, error)) << error;
  std::string warning;
  EXPECT_EQ(chosen, LoadSettings("config/nevira/settings.ini", warning));
  EXPECT_EQ("", warning);
  // After a successful save, no ".new" file is left behind.
  EXPECT_FALSE(fs::exists("config/nevira/settings.ini.new"));
}

TEST_F(SettingsTest, AMissingFileGivesTheDefaultsQuietly) {
  // The warning starts as "stale" to show that a quiet load clears it rather than leaving it
  // unchanged.
  std::string warning = "stale";
  EXPECT_EQ(TSettings{}, LoadSettings("none/settings.ini", warning));
  EXPECT_EQ("", warning);
}

TEST_F(SettingsTest, AMalformedFileGivesTheDefaultsAndOneLineAndIsLeftAlone) {
  const struct {
    const char* Text;
    const char* Says;
  } cases[] = {
      {"fullscreen=yes\n", "line 1 of settings.ini is not a setting (\"fullscreen=yes\")"},
      {"# mine\nscale=9\n", "line 2 of settings.ini is not a setting (\"scale=9\")"},
      {"mute=true\nvolume=3\n", "line 2 of settings.ini is not a setting (\"volume=3\")"},
      {"scale=-1\n", "line 1"},
      {"scale\n", "line 1"},
  };
  for (const auto& c : cases) {
    WriteFileBytes("settings.ini", c.Text);
    std::string warning;
    EXPECT_EQ(TSettings{}, LoadSettings("settings.ini", warning)) << c.Text;
    EXPECT_NE(std::string::npos, warning.find(c.Says)) << warning;
    EXPECT_EQ(std::string::npos, warning.find('\n'));
    EXPECT_EQ(c.Text, ReadFileBytes("settings.ini"));
  }
}

TEST_F(SettingsTest, AFailedWriteIsToldAndTheOldFileKept) {
  std::string error;
  ASSERT_TRUE(SaveSettings("kept/settings.ini", {true, 2, false}, error));
  // Something in the way of the file written beside it: even root cannot write there.
  fs::create_directory("kept/settings.ini.new");
  EXPECT_FALSE(SaveSettings("kept/settings.ini", {false, 1, true}, error));
  EXPECT_EQ("cannot write the settings to kept/settings.ini", error);
  std::string warning;
  EXPECT_EQ((TSettings{true, 2, false}), LoadSettings("kept/settings.ini", warning));
  // A folder that cannot be made.
  WriteFileBytes("file", "");
  EXPECT_FALSE(SaveSettings("file/nevira/settings.ini", {}, error));
}

TEST_F(SettingsTest, TheFileFollowsTheBaseDirectoryRules) {
  // HOME and XDG_CONFIG_HOME are saved first so both can be restored, or unset, at the end.
  const std::string home = getenv("HOME") != nullptr ? getenv("HOME") : "";
  const char* config = getenv("XDG_CONFIG_HOME");
  const std::string savedConfig = config != nullptr ? config : "";
  setenv("XDG_CONFIG_HOME", "/cfg", 1);
  EXPECT_EQ(fs::path("/cfg/nevira/settings.ini"), SettingsFile());
  // With a relative XDG_CONFIG_HOME ignored, the path falls back to
  // HOME/.config/nevira/settings.ini.
  setenv("XDG_CONFIG_HOME", "relative", 1);  // not absolute: ignored
  setenv("HOME", "/home/player", 1);
  EXPECT_EQ(fs::path("/home/player/.config/nevira/settings.ini"), SettingsFile());
  setenv("HOME", home.c_str(), 1);
  if (config != nullptr)
    setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1);
  else
    unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
