// Sound effects as the game sees them, through the recording output: what was played, in order,
// and what would be heard now.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/DrelWave.h"
#include "platform/RecordingAudio.h"
#include "platform/SjisLiteral.h"
#include "support/TestSupport.h"

namespace {

// A UTF-8 file name as it lies on disk (the sources' plain literals are Shift-JIS at run time).
std::string OnDisk(const char8_t* utf8) { return reinterpret_cast<const char*>(utf8); }

class DrelWaveTest : public ScratchFolderTest {
 protected:
  void SetUp() override {
    ScratchFolderTest::SetUp();
    recording_ = &InstallRecordingAudio();
    std::filesystem::create_directory("dat");
    WriteFileBytes(OnDisk(u8"dat/dun.wav"), "RIFF");
    WriteFileBytes(OnDisk(u8"dat/kin.wav"), "RIFF");
  }

  RecordingAudio* recording_ = nullptr;
};

TEST_F(DrelWaveTest, ANewSoundCutsTheOnePlaying) {
  TDrelWave::Play("dat\\dun.wav", false);
  EXPECT_SJIS_EQ("dat\\dun.wav", recording_->NowPlaying());
  TDrelWave::Play("dat\\kin.wav", false);
  EXPECT_SJIS_EQ("dat\\kin.wav", recording_->NowPlaying());
  EXPECT_EQ(recording_->Played(), (std::vector<std::string>{"dat\\dun.wav", "dat\\kin.wav"}));
}

TEST_F(DrelWaveTest, AMissingFileIsSilenceAndTheGameGoesOn) {
  TDrelWave::Play("dat\\dun.wav", false);
  TDrelWave::Play("dat\\nothing.wav", false);
  EXPECT_EQ(recording_->NowPlaying(), "");
  TDrelWave::Play("dat\\kin.wav", false);
  EXPECT_SJIS_EQ("dat\\kin.wav", recording_->NowPlaying());
  EXPECT_EQ(recording_->Played().size(), 3u);
}

TEST_F(DrelWaveTest, StopEndsALoopingSoundAndMayComeTwice) {
  TDrelWave::Play("dat\\dun.wav", true);
  EXPECT_TRUE(recording_->Looping());
  TDrelWave::Stop();
  EXPECT_EQ(recording_->NowPlaying(), "");
  EXPECT_FALSE(recording_->Looping());
  TDrelWave::Stop();
  EXPECT_EQ(recording_->NowPlaying(), "");
  EXPECT_EQ(recording_->Played().size(), 1u);
}

// Game names are Shift-JIS with backslashes; the files on disk have UTF-8 names. A trail byte that
// equals "\" (表 is 95 5C) belongs to its character and is no folder separator.
TEST_F(DrelWaveTest, GameNamesFindTheirUtf8Files) {
  struct Case {
    const char* gameName;
    const char8_t* onDisk;
  };
  const Case cases[] = {
      {"dat\\タ2.wav"_sj, u8"dat/タ2.wav"},
      {"dat\\カウカウカウペッ.wav"_sj, u8"dat/カウカウカウペッ.wav"},
      {"dat\\表.wav"_sj, u8"dat/表.wav"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Utf8(c.gameName));
    TDrelWave::Play(c.gameName, false);
    EXPECT_EQ(recording_->NowPlaying(), "") << "heard before its file exists";
    WriteFileBytes(OnDisk(c.onDisk), "RIFF");
    TDrelWave::Play(c.gameName, false);
    EXPECT_SJIS_EQ(c.gameName, recording_->NowPlaying());
  }
}

}  // namespace
