/*
 * Checks the cache of painted card faces, whose key is a card's name together with its level.
 * Drawing the board fills entries in slot order; a card that is already cached is neither
 * repainted nor moved; and a card needing a new face first reuses an entry no card on the board
 * still needs, before using an empty one. Other tests render single faces through RenderCardImage
 * and check the shading colour of each kind, the position of the level label, and the UnitPaint
 * assertions for a level of 100 and for a card that does not exist.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "cards/CardOperations.h"
#include "platform/SjisLiteral.h"
#include "view/CardImages.h"
#include "view/ViewFixture.h"

namespace {

using Key = std::pair<std::string, int>;

class CardImages_ : public ViewTest {
 protected:
  static TCardImageCache& Cache() { return Pictures().CardImages; }
  // Lists the entries in cache order. An entry never used reads as ("", 0).
  static std::vector<Key> Keys() {
    std::vector<Key> keys;
    for (const TCardImage& entry : Cache()) keys.emplace_back(Utf8(entry.Name), entry.Level);
    return keys;
  }
  static TPixel ImageAt(const TDrelBitmap& image, int x, int y) { return image.Pixels[static_cast<std::size_t>(y)][x]; }
  // The face without any text: 240 at the top-left, darker toward the bottom-right.
  static int Shade(int x, int y) { return 240 - (x + y) * 32 / 175; }
};

// Seventeen different cards, one in every slot.
const char* const kSeventeen[kSlotCount] = {"犬"_sj, "鴉"_sj, "亀"_sj, "穴"_sj, "爆"_sj, "酸"_sj,
                                            "宿"_sj, "扉"_sj, "薬"_sj, "剣"_sj, "槍"_sj, "盾"_sj,
                                            "攻"_sj, "防"_sj, "早"_sj, "Ｈ"_sj, "狼"_sj};

}  // namespace

TEST_F(CardImages_, EveryDistinctCardIsPaintedOnceAndMovingOnePaintsNothing) {
  std::set<Key> expected;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    Put(slot, kSeventeen[slot], 1);
    expected.emplace(Utf8(kSeventeen[slot]), 1);
  }
  DrawBoard();
  const std::vector<Key> keys = Keys();
  // Seventeen distinct cards in seventeen slots yield exactly seventeen keys.
  EXPECT_EQ(std::set<Key>(keys.begin(), keys.end()), expected);
  // Every entry is needed now, so any further painting would find no free entry and stop the game.
  SwapCards(GameState.Hand[0], GameState.Hand[5]);
  for (int i = 0; i < 30; ++i) DrawBoard();  // the two glide to their new homes
  // Moving the two cards leaves both the keys and their order unchanged, so nothing was painted
  // again.
  EXPECT_EQ(Keys(), keys);
  EXPECT_DEATH(RenderCardImage(Cache(), GameState.Current), "Assertion failure \\(UnitPaint");
}

TEST_F(CardImages_, NameAndLevelTogetherMakeTheKey) {
  Put(8, "薬"_sj, 1);
  Put(9, "薬"_sj, 1);
  Put(10, "薬"_sj, 3);
  DrawBoard();
  const std::vector<Key> keys = Keys();
  EXPECT_EQ(keys[0], Key(Utf8("薬"_sj), 1));
  EXPECT_EQ(keys[1], Key(Utf8("薬"_sj), 3));
  // Both level-1 cards share entry 0, and the level-3 card takes entry 1, so name and level
  // together decide sharing.
  for (std::size_t i = 2; i < keys.size(); ++i) EXPECT_EQ(keys[i], Key("", 0)) << i;
}

TEST_F(CardImages_, AnEntryNoCardOnTheBoardNeedsIsTheFirstReused) {
  Put(0, "犬"_sj, 1);
  Put(1, "鴉"_sj, 1);
  Put(2, "亀"_sj, 1);
  DrawBoard();
  GameState.Road[1].Exists = 0;  // the crow left the board
  Put(3, "狼"_sj, 2);
  DrawBoard();
  const std::vector<Key> keys = Keys();
  EXPECT_EQ(keys[0], Key(Utf8("犬"_sj), 1));
  // The wolf takes the crow's old entry 1 even though entry 3 is still empty, and the dog and the
  // turtle keep their entries.
  EXPECT_EQ(keys[1], Key(Utf8("狼"_sj), 2));
  EXPECT_EQ(keys[2], Key(Utf8("亀"_sj), 1));
  EXPECT_EQ(keys[3], Key("", 0));
}

TEST_F(CardImages_, FacesAreShadedInTheColourOfTheirKind) {
  struct Case {
    const char* name;
    TPixel (*face)(int v);
  };
  const Case cases[] = {
      {"穴"_sj, [](int v) { return MakePixel(v, v, 0); }},          // 状況
      {"犬"_sj, [](int v) { return MakePixel(v / 2, v / 2, v); }},  // 脅威
      {"扉"_sj, [](int v) { return MakePixel(v / 2, v, v / 2); }},  // 認識
      {"薬"_sj, [](int v) { return MakePixel(v, v, v); }},          // 使うと
      {"Ｈ"_sj, [](int v) { return MakePixel(v, v, v); }},          // 抱えると
  };
  for (const Case& c : cases) {
    TCard card = BuildCard(c.name, 1, GameState.RoadEnd);
    // Exists is set because rendering a card that does not exist fails the UnitPaint assertion.
    card.Exists = 1;
    GameState.Current = card;
    const TDrelBitmap& image = *RenderCardImage(Cache(), GameState.Current).Image;
    EXPECT_EQ(ImageAt(image, 0, 0), c.face(240)) << Utf8(c.name);
    EXPECT_EQ(ImageAt(image, 30, 10), c.face(233)) << Utf8(c.name);
    EXPECT_EQ(ImageAt(image, 64, 109), c.face(209)) << Utf8(c.name);
    // no label for level 1: the lower rows are the bare face
    for (int y = 90; y < 110; ++y)
      for (int x = 0; x < 65; ++x) ASSERT_EQ(ImageAt(image, x, y), c.face(Shade(x, y))) << Utf8(c.name);
    // the name itself, in the kind's text colour, over the middle of the card
    int inked = 0;
    for (int y = 27; y < 82; ++y)
      for (int x = 5; x < 60; ++x) inked += ImageAt(image, x, y) == c.face(Shade(x, y)) ? 0 : 1;
    // More than 200 pixels in the middle differ from the bare shade, so the name really is drawn
    // there.
    EXPECT_GT(inked, 200) << Utf8(c.name);
  }
}

TEST_F(CardImages_, LevelLabelsStandRightOfColumn33UpToLevel9AndFromColumn19From10) {
  struct Case {
    int level;
    int firstColumn;  // of the label's ink, halo included
    int lastColumn;
  };
  // Levels 0 to 9 start their label at column 33, and levels 10 and above at column 19. The face
  // of this card is grey (v, v, v), so any pixel off the grey shade counts as ink.
  const Case cases[] = {{0, 33, 64}, {2, 33, 64}, {9, 33, 64}, {10, 19, 64}, {99, 19, 64}};
  for (const Case& c : cases) {
    GameState.Current = BuildCard("薬"_sj, c.level, GameState.RoadEnd);
    const TDrelBitmap& image = *RenderCardImage(Cache(), GameState.Current).Image;
    // If no ink is found at all, left stays 65 and right stays -1, and the width check below then
    // fails.
    int left = 65;
    int right = -1;
    for (int y = 86; y < 110; ++y) {
      for (int x = 0; x < 65; ++x) {
        if (ImageAt(image, x, y) == MakePixel(Shade(x, y), Shade(x, y), Shade(x, y))) continue;
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
    EXPECT_GE(left, c.firstColumn) << c.level;
    EXPECT_LE(left, c.firstColumn + 3) << c.level;
    EXPECT_LE(right, c.lastColumn) << c.level;
    EXPECT_GT(right, left + 10) << c.level;
  }
}

// Level 99 is drawn in the label test, while level 100 fails the assertion. A copy built fresh has
// Exists cleared before the second call.
TEST_F(CardImages_, ProgrammingErrors) {
  GameState.Current = BuildCard("薬"_sj, 1, GameState.RoadEnd);
  GameState.Current.Level = 100;
  EXPECT_DEATH(RenderCardImage(Cache(), GameState.Current), "Assertion failure \\(UnitPaint");
  GameState.Current = BuildCard("薬"_sj, 1, GameState.RoadEnd);
  GameState.Current.Exists = 0;
  EXPECT_DEATH(RenderCardImage(Cache(), GameState.Current), "Assertion failure \\(UnitPaint");
}
