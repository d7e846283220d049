/*
 * Checks the player keys handled by HandleKey (M for mute, F11 and Alt+Enter for full screen) and
 * the screenshot that TakeScreenshot writes. SetUp resets mute and full screen and points the
 * player settings at settings.ini, and TearDown resets them and detaches the file, so each test
 * starts unmuted and windowed. Saved reads the file back to show that each toggle was stored. The
 * screenshot tests decode the PNG with libpng's simplified API and compare its bytes with the back
 * buffer's surface.
 */
#include <gtest/gtest.h>

#include <png.h>

#include <filesystem>
#include <string>

#include "engine/DrelBmp.h"
#include "engine/DrelWave.h"
#include "platform/Audio.h"
#include "shell/PlayerKeys.h"
#include "support/GameFolderFixture.h"

namespace {

namespace fs = std::filesystem;

class PlayerKeysTest : public GameFolderTest {
 protected:
  void SetUp() override {
    GameFolderTest::SetUp();
    SetAudioMuted(false);
    SetFullScreen(false);
    UsePlayerSettings({}, "settings.ini");
  }
  void TearDown() override {
    SetAudioMuted(false);
    SetFullScreen(false);
    // Empty settings and an empty path detach the settings file before the base fixture tears down
    // its folder.
    UsePlayerSettings({}, {});
    GameFolderTest::TearDown();
  }
  static TSettings Saved() {
    std::string warning;
    return LoadSettings("settings.ini", warning);
  }
};

TEST_F(PlayerKeysTest, MSilencesTheGameAndIsKept) {
  HandleKey(TKey::M);
  EXPECT_TRUE(AudioMuted());
  EXPECT_TRUE(Saved().Mute);
  // The log is marked so that Sounds() counts only plays made from here on: none while muted, and
  // one once unmuted.
  MarkLog();
  TDrelWave::Play("dat\\dun.wav", false);
  EXPECT_TRUE(Sounds().empty()) << "a muted game plays nothing";
  HandleKey(TKey::M);
  EXPECT_FALSE(AudioMuted());
  EXPECT_FALSE(Saved().Mute);
  TDrelWave::Play("dat\\dun.wav", false);
  EXPECT_EQ(1u, Sounds().size());
}

TEST_F(PlayerKeysTest, F11AndAltEnterSwitchFullScreenAndAreKept) {
  HandleKey(TKey::F11);
  EXPECT_TRUE(FullScreen());
  EXPECT_TRUE(Saved().FullScreen);
  HandleKey(TKey::AltEnter);
  EXPECT_FALSE(FullScreen());
  EXPECT_FALSE(Saved().FullScreen);
}

TEST_F(PlayerKeysTest, AScreenshotIsTheBoardsFrameAsAPng) {
  const std::string caption = TakeScreenshot();
  ASSERT_TRUE(caption.starts_with("Nevira. - screenshot saved: screenshots/nevira-")) << caption;
  // The path is cut from the caption at "screenshots/", relative to the fixture's folder.
  const std::string path = caption.substr(caption.find("screenshots/"));
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  ASSERT_NE(0, png_image_begin_read_from_file(&png, path.c_str())) << path;
  // The format must be set before PNG_IMAGE_SIZE is taken. At 3 bytes a pixel, 600 by 450 gives
  // 810000 bytes.
  png.format = PNG_FORMAT_BGR;  // the frame's own byte order
  std::string pixels(PNG_IMAGE_SIZE(png), '\0');
  EXPECT_EQ(600u, png.width);
  EXPECT_EQ(450u, png.height);
  ASSERT_NE(0, png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr));
  const Raster& frame = BackBuffer().Surface();
  EXPECT_EQ(0, std::memcmp(pixels.data(), frame.Data(), pixels.size()));
  // A second one in the same second keeps the first.
  EXPECT_NE(caption, TakeScreenshot());
}

TEST_F(PlayerKeysTest, AScreenshotThatCannotBeWrittenSaysWhy) {
  // A plain file named screenshots stands where the folder would go, so the write fails and the
  // caption reports it.
  WriteFileBytes("screenshots", "a file in the way");
  const std::string caption = TakeScreenshot();
  EXPECT_TRUE(caption.starts_with("Nevira. - no screenshot: cannot write screenshots/nevira-")) << caption;
}

}  // namespace
