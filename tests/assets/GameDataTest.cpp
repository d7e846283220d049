// The generated game data: every picture and sound the game and its story name exists in the form
// the game reads, and the generator makes the same bytes every time.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "assets/DataFiles.h"
#include "engine/ShiftJis.h"
#include "platform/SjisLiteral.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

struct PictureSpec {
  const char* gameName;
  int width, height;
};

// The pictures the board, the title and the companion load.
const PictureSpec kPictures[] = {
    {"dat\\title.bmp", 600, 450}, {"dat\\picture_nevira.bmp", 600, 450},
    {"dat\\voz0.bmp", 64, 64},    {"dat\\voz1.bmp", 64, 64},
    {"dat\\voz2.bmp", 64, 64},    {"dat\\voz3.bmp", 64, 64},
};

// The sounds of the board's events, then those the story plays.
const char* const kSounds[] = {
    "dat\\1109円.wav"_sj,
    "dat\\bub.wav",
    "dat\\cap_other03-2.wav",
    "dat\\cap_tiron02-2.wav",
    "dat\\cap_tiron03-2.wav",
    "dat\\cap_tu1.wav",
    "dat\\cap_von01-2.wav",
    "dat\\cap_von06-2.wav",
    "dat\\damage1-2.wav",
    "dat\\dh.wav",
    "dat\\dh2.wav",
    "dat\\dun.wav",
    "dat\\duty.wav",
    "dat\\hyuunPer2.wav",
    "dat\\kin.wav",
    "dat\\open.wav",
    "dat\\popon.wav",
    "dat\\suka.wav",
    "dat\\thatha.wav",
    "dat\\turn.wav",
    "dat\\water.wav",
    "dat\\weak.wav",
    "dat\\zusin.wav",
    "dat\\カウカウカウ.wav"_sj,
    "dat\\カウカウカウペッ.wav"_sj,
    "dat\\ガソ.wav"_sj,
    "dat\\タ2.wav"_sj,
    "dat\\ヘンテコの魔法.wav"_sj,
    "dat\\残念.wav"_sj,
    "dat\\風.wav"_sj,
    "dat\\鐘.wav"_sj,
    "dat\\水滴.wav"_sj,
    "dat\\足音.wav"_sj,
    "dat\\虹.wav"_sj,
};

constexpr std::uint32_t kWhite = 0xFFFFFF;

fs::path NewFolder(const char* name) {
  static int made = 0;
  fs::path folder = fs::temp_directory_path() /
                    ("nevira-" + std::string(name) + "-" + std::to_string(getpid()) + "-" + std::to_string(made++));
  fs::remove_all(folder);
  return folder;
}

// Runs the generator into the folder; true when it reported success.
bool Generate(const fs::path& folder) {
  std::string command = std::string("\"") + MAKE_ASSETS_PROGRAM + "\" \"" + folder.string() + "\"";
  return std::system(command.c_str()) == 0;
}

class GameDataTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new fs::path(NewFolder("assets"));
    generated_ = Generate(*folder_);
  }
  static void TearDownTestSuite() {
    fs::remove_all(*folder_);
    delete folder_;
  }
  void SetUp() override { ASSERT_TRUE(generated_) << "make-assets failed"; }

  static fs::path PathOf(const char* gameName) { return *folder_ / NativePath(gameName); }

  static BmpPicture Picture(const char* gameName) {
    std::string why;
    auto picture = ReadBmp24(PathOf(gameName), why);
    EXPECT_TRUE(picture) << Utf8(gameName) << ": " << why;
    return picture.value_or(BmpPicture{});
  }

  static fs::path* folder_;
  static bool generated_;
};

fs::path* GameDataTest::folder_ = nullptr;
bool GameDataTest::generated_ = false;

TEST_F(GameDataTest, EveryPictureIsAnUncompressed24BitBmpOfItsLayoutSize) {
  for (const PictureSpec& spec : kPictures) {
    SCOPED_TRACE(Utf8(spec.gameName));
    std::string why;
    auto picture = ReadBmp24(PathOf(spec.gameName), why);
    ASSERT_TRUE(picture) << why;
    EXPECT_EQ(picture->width, spec.width);
    EXPECT_EQ(picture->height, spec.height);
  }
}

// The board makes the top-left colour transparent: it must be the ground around voz and nowhere in
// voz itself, so every pixel of that colour is reached from the edge without crossing the creature.
TEST_F(GameDataTest, CompanionTransparentColourOnlySurroundsTheCreature) {
  for (const char* name : {"dat\\voz0.bmp", "dat\\voz1.bmp", "dat\\voz2.bmp", "dat\\voz3.bmp"}) {
    SCOPED_TRACE(Utf8(name));
    BmpPicture voz = Picture(name);
    ASSERT_EQ(voz.width, 64);
    const std::uint32_t key = voz.At(0, 0);
    EXPECT_NE(key, kWhite) << "the tint spares white, so white cannot be the transparent colour";
    std::vector<bool> reached(voz.pixels.size(), false);
    std::vector<std::pair<int, int>> todo;
    for (int i = 0; i < 64; ++i) todo.insert(todo.end(), {{i, 0}, {i, 63}, {0, i}, {63, i}});
    while (!todo.empty()) {
      auto [x, y] = todo.back();
      todo.pop_back();
      if (x < 0 || y < 0 || x >= 64 || y >= 64 || reached[y * 64 + x] || voz.At(x, y) != key) continue;
      reached[y * 64 + x] = true;
      todo.insert(todo.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
    }
    int keyed = 0, inside = 0;
    for (std::size_t i = 0; i < voz.pixels.size(); ++i) {
      keyed += voz.pixels[i] == key;
      inside += voz.pixels[i] == key && !reached[i];
    }
    EXPECT_EQ(inside, 0) << "pixels of the transparent colour inside the creature";
    EXPECT_GT(keyed, 64 * 64 / 5) << "hardly any transparent ground";
    EXPECT_LT(keyed, 64 * 64 * 4 / 5) << "hardly any creature";
  }
}

// The flicker streaks every non-white pixel of the title's left half, so it needs a white ground to
// show shapes; the game writes its name in grey on the right half, which must stay light there.
TEST_F(GameDataTest, TitleHasShapesOnWhiteLeftAndALightPlaceForTheName) {
  BmpPicture title = Picture("dat\\title.bmp");
  ASSERT_EQ(title.width, 600);
  int white = 0, total = 0;
  for (int y = 0; y < 450; ++y)
    for (int x = 0; x < 300; ++x, ++total) white += title.At(x, y) == kWhite;
  EXPECT_GT(white, total * 6 / 10) << "the left half needs a pure white ground";
  EXPECT_LT(white, total * 97 / 100) << "the left half has almost nothing to streak";
  for (int y = 300; y < 364; ++y)
    for (int x = 330; x < 600; ++x) {
      std::uint32_t p = title.At(x, y);
      int darkest = std::min({p >> 16 & 0xFF, p >> 8 & 0xFF, p & 0xFF});
      ASSERT_GE(darkest, 200) << "dark pixel under the name at (" << x << ", " << y << ")";
    }
}

// The message log is written over the lightened background in black and grey: behind the text the
// lightened picture stays near white.
TEST_F(GameDataTest, LightenedBackgroundStaysPaleBehindTheMessages) {
  BmpPicture background = Picture("dat\\picture_nevira.bmp");
  ASSERT_EQ(background.width, 600);
  int pale = 0, total = 0;
  for (int y = 166; y < 284; ++y)
    for (int x = 111; x < 600; ++x, ++total) {
      std::uint32_t p = background.At(x, y);
      int darkest = static_cast<int>(std::min({p >> 16 & 0xFF, p >> 8 & 0xFF, p & 0xFF}));
      pale += (darkest + 765) / 4 >= 235;
    }
  EXPECT_GT(pale, total * 97 / 100);
}

TEST_F(GameDataTest, EverySoundIsAShortClickFreeMono16BitPcmWave) {
  for (const char* name : kSounds) {
    SCOPED_TRACE(Utf8(name));
    std::string why;
    auto sound = ReadWav(PathOf(name), why);
    ASSERT_TRUE(sound) << why;
    EXPECT_EQ(sound->format, 1) << "not PCM";
    EXPECT_EQ(sound->channels, 1);
    EXPECT_EQ(sound->bitsPerSample, 16);
    EXPECT_TRUE(sound->sampleRate == 22050 || sound->sampleRate == 44100) << sound->sampleRate;
    EXPECT_GE(sound->Seconds(), 0.1);
    EXPECT_LE(sound->Seconds(), 1.5);
    EXPECT_GE(sound->PeakDb(), -6.0);
    EXPECT_LE(sound->PeakDb(), -1.0);
    ASSERT_FALSE(sound->samples.empty());
    // starting or stopping away from silence is heard as a click
    EXPECT_LE(std::abs(sound->samples.front()), 100);
    EXPECT_LE(std::abs(sound->samples.back()), 100);
  }
}

TEST_F(GameDataTest, GeneratorMakesTheSameBytesEveryRun) {
  fs::path again = NewFolder("assets-again");
  ASSERT_TRUE(Generate(again));
  std::map<std::string, std::string> first, second;
  for (const auto& entry : fs::recursive_directory_iterator(*folder_))
    if (entry.is_regular_file()) first[fs::relative(entry.path(), *folder_).string()] = ReadFileBytes(entry.path());
  for (const auto& entry : fs::recursive_directory_iterator(again))
    if (entry.is_regular_file()) second[fs::relative(entry.path(), again).string()] = ReadFileBytes(entry.path());
  fs::remove_all(again);
  EXPECT_EQ(first.size(), std::size(kPictures) + std::size(kSounds));
  ASSERT_EQ(first.size(), second.size());
  for (const auto& [name, bytes] : first) {
    auto other = second.find(name);
    ASSERT_NE(other, second.end()) << name << " missing from the second run";
    EXPECT_TRUE(bytes == other->second) << name << " differs between runs";
  }
}

}  // namespace
