/*
 * Tests how LoadPictureFile picks a reader and reports Loaded, Missing or Damaged. IsJpegName
 * decides by an exact, case-sensitive .jpg or .jpeg ending. Names without that ending get the BMP
 * reader, so content and name must agree for a load. Each file is written into a ScratchFolderTest
 * folder, holding either a 2 x 2 BMP from EncodeBmp24 or the 32 x 8 redblue.jpg.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/BmpWriter.h"
#include "platform/PictureFile.h"
#include "support/TestSupport.h"

namespace {

struct NameCase {
  const char* name;
  bool jpeg;
};

class JpegNames : public ::testing::TestWithParam<NameCase> {};

// The extension test is exact and case-sensitive.
TEST_P(JpegNames, DecideTheReader) { EXPECT_EQ(IsJpegName(GetParam().name), GetParam().jpeg) << GetParam().name; }

// ".jpg" alone matches but a bare "jpg" does not, and "a.jpg.bmp" is judged only by its last
// ending.
INSTANTIATE_TEST_SUITE_P(Names, JpegNames,
                         ::testing::Values(NameCase{"dat/a.jpg", true}, NameCase{"dat/a.jpeg", true},
                                           NameCase{".jpg", true}, NameCase{"dat/a.JPG", false},
                                           NameCase{"dat/a.Jpeg", false}, NameCase{"dat/a.jpg.bmp", false},
                                           NameCase{"dat/a.jpe", false}, NameCase{"jpg", false},
                                           NameCase{"dat/a.bmp", false}, NameCase{"", false}));

class PictureFiles : public ScratchFolderTest {
 protected:
  // The 2-pixel width tells a loaded BMP apart from the 32-pixel JPEG in the width check below.
  static std::string Bmp() {
    Raster picture(2, 2);
    picture.Row(1)[1] = {1, 2, 3};
    std::vector<std::uint8_t> bytes = EncodeBmp24(picture);
    return {bytes.begin(), bytes.end()};
  }
  static std::string Jpeg() { return ReadFileBytes(std::string(NEVIRA_PLATFORM_TEST_DATA) + "/redblue.jpg"); }
};

struct FileCase {
  const char* name;
  bool bmpContent;
  PictureLoad expected;
};

class PictureFileRouting : public PictureFiles, public ::testing::WithParamInterface<FileCase> {};

// The name alone picks the reader: BMP content under ".JPG" loads, JPEG content under ".JPG" does not.
TEST_P(PictureFileRouting, NameChoosesTheReader) {
  const FileCase& c = GetParam();
  WriteFileBytes(c.name, c.bmpContent ? Bmp() : Jpeg());
  Raster picture;
  std::string error;
  EXPECT_EQ(LoadPictureFile(c.name, picture, error), c.expected) << error;
  if (c.expected == PictureLoad::Loaded) {
    EXPECT_EQ(picture.Width(), c.bmpContent ? 2 : 32);
  }
}

// p.JPG with JPEG content is Damaged because the uppercase name sends it to the BMP reader, and
// p.jpg holding a BMP fails in the JPEG reader. p.png exists, so it is Damaged rather than
// Missing.
INSTANTIATE_TEST_SUITE_P(
    Routing, PictureFileRouting,
    ::testing::Values(FileCase{"p.bmp", true, PictureLoad::Loaded}, FileCase{"p.JPG", true, PictureLoad::Loaded},
                      FileCase{"p.jpg", false, PictureLoad::Loaded}, FileCase{"p.jpeg", false, PictureLoad::Loaded},
                      FileCase{"p.JPG", false, PictureLoad::Damaged}, FileCase{"p.jpg", true, PictureLoad::Damaged},
                      FileCase{"p.png", false, PictureLoad::Damaged}));

TEST_F(PictureFiles, MissingFileIsTold) {
  Raster picture;
  std::string error;
  // A name that is not there gives Missing, still with a reason in the error.
  EXPECT_EQ(LoadPictureFile("nothing.bmp", picture, error), PictureLoad::Missing);
  EXPECT_FALSE(error.empty());
}

// Both names exist, so each counts as Damaged rather than Missing, and the raster stays at width 0
// after both refusals.
TEST_F(PictureFiles, FolderOrEmptyFileIsDamaged) {
  std::filesystem::create_directory("folder.bmp");
  WriteFileBytes("empty.jpg", "");
  Raster picture;
  std::string error;
  EXPECT_EQ(LoadPictureFile("folder.bmp", picture, error), PictureLoad::Damaged);
  EXPECT_EQ(LoadPictureFile("empty.jpg", picture, error), PictureLoad::Damaged);
  EXPECT_EQ(picture.Width(), 0);
}

}  // namespace
