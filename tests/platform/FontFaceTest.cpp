/*
 * Checks the table that maps the game's Japanese font names to IPA families. It then checks that
 * FindFontFile resolves each family to an installed file, that a family it cannot find yields an
 * error naming both the family and its package, and that FontCache's start-up check accepts every
 * game face name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/FontCache.h"
#include "platform/FontFace.h"
#include "platform/SjisLiteral.h"

namespace {

TEST(FontFace, GameFaceNamesChooseTheirEntries) {
  EXPECT_STREQ(GameFaces()[ChooseFace("ＭＳ ゴシック"_sj)].Family, "IPAGothic");
  EXPECT_STREQ(GameFaces()[ChooseFace("ＭＳ Ｐゴシック"_sj)].Family, "IPAPGothic");
  EXPECT_STREQ(GameFaces()[ChooseFace("ＭＳ 明朝"_sj)].Family, "IPAMincho");
  EXPECT_FALSE(GameFaces()[ChooseFace("ＭＳ Ｐゴシック"_sj)].FixedPitch);
  // Names the table does not know draw with the default face.
  EXPECT_EQ(ChooseFace("Arial"), 0u);
}

// fontconfig alone would answer a Latin face; the lookup must come back with the very family asked for.
TEST(FontFace, EveryFaceResolvesToItsIpaFile) {
  // Indexed in table order, so the table must list gothic, proportional gothic and mincho in that
  // order; the fonts-japanese names are accepted too.
  const char* expectedFile[] = {"ipag.ttf", "ipagp.ttf", "ipam.ttf"};
  for (std::size_t i = 0; i < GameFaces().size(); ++i) {
    std::string error;
    std::optional<FontFile> file = FindFontFile(GameFaces()[i], error);
    ASSERT_TRUE(file.has_value()) << error;
    EXPECT_TRUE(file->Path.ends_with(expectedFile[i]) || file->Path.ends_with("fonts-japanese-gothic.ttf") ||
                file->Path.ends_with("fonts-japanese-mincho.ttf"))
        << file->Path;
  }
}

TEST(FontFace, MissingFamilyNamesThePackageToInstall) {
  // A family that no installed font can match; the error must name it and the package
  // "fonts-made-up".
  FaceChoice absent{"x", "NoSuchFamilyAnywhere", "fonts-made-up", true};
  std::string error;
  EXPECT_FALSE(FindFontFile(absent, error).has_value());
  EXPECT_NE(error.find("NoSuchFamilyAnywhere"), std::string::npos) << error;
  EXPECT_NE(error.find("fonts-made-up"), std::string::npos) << error;
}

TEST(FontFace, StartUpCheckFindsAllFaces) {
  std::vector<std::string> names;
  for (const FaceChoice& face : GameFaces()) names.emplace_back(face.GameName);
  // An empty string means every game face was found.
  EXPECT_EQ(FontCache::Shared().CheckFonts(names), "");
}

}  // namespace
