// The SDL sound output on SDL's silent "dummy" audio driver, and without any usable driver: sounds
// start, cut each other and stop, and a missing device or file is silence, never a crash.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/SdlAudio.h"
#include "support/TestSupport.h"

namespace {

// A mono 16-bit PCM WAV file of a quiet tone lasting the given seconds.
std::string ToneWav(double seconds) {
  constexpr std::uint32_t kRate = 22050;
  const auto count = static_cast<std::uint32_t>(seconds * kRate);
  std::string bytes;
  auto put16 = [&](std::uint32_t v) {
    bytes.push_back(static_cast<char>(v & 0xFF));
    bytes.push_back(static_cast<char>(v >> 8 & 0xFF));
  };
  auto put32 = [&](std::uint32_t v) {
    put16(v & 0xFFFF);
    put16(v >> 16);
  };
  bytes += "RIFF";
  put32(36 + count * 2);
  bytes += "WAVEfmt ";
  put32(16);
  put16(1);
  put16(1);
  put32(kRate);
  put32(kRate * 2);
  put16(2);
  put16(16);
  bytes += "data";
  put32(count * 2);
  for (std::uint32_t i = 0; i < count; ++i) put16(i / 25 % 2 ? 0x0400 : 0xFC00);
  return bytes;
}

class SdlAudioTest : public ScratchFolderTest {
 protected:
  void SetUp() override {
    ScratchFolderTest::SetUp();
    WriteFileBytes("long.wav", ToneWav(5.0));
    WriteFileBytes("other.wav", ToneWav(5.0));
  }
};

TEST_F(SdlAudioTest, OnTheDummyDriverSoundsStartCutEachOtherAndStop) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto audio = MakeSdlAudioOutput();
  audio->Play("dat\\long.wav", "long.wav", false);
  EXPECT_EQ(audio->NowPlaying(), "dat\\long.wav");
  audio->Play("dat\\other.wav", "other.wav", false);
  EXPECT_EQ(audio->NowPlaying(), "dat\\other.wav");
  audio->Play("dat\\missing.wav", "missing.wav", false);
  EXPECT_EQ(audio->NowPlaying(), "") << "a missing file still ends the sound before it";
  audio->Play("dat\\long.wav", "long.wav", true);
  EXPECT_EQ(audio->NowPlaying(), "dat\\long.wav");
  audio->Stop();
  EXPECT_EQ(audio->NowPlaying(), "");
}

TEST_F(SdlAudioTest, WithoutAnAudioDeviceEverythingIsSilence) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  auto audio = MakeSdlAudioOutput();
  audio->Stop();
  audio->Play("dat\\long.wav", "long.wav", false);
  EXPECT_EQ(audio->NowPlaying(), "");
  audio->Play("dat\\long.wav", "long.wav", true);
  audio->Stop();
  EXPECT_EQ(audio->NowPlaying(), "");
}

}  // namespace
