// Whole screens from known states. With NEVIRA_SCREENSHOTS naming a folder, each is also kept there
// as a BMP file to look at.
#include <gtest/gtest.h>

#include "game/Player.h"
#include "platform/SjisLiteral.h"
#include "view/ViewFixture.h"

namespace {

class Screenshots_ : public ViewTest {
 protected:
  // A game some steps into the first stage, with a varied hand and road.
  static void MidGame() {
    const char* road[] = {"犬"_sj, "穴"_sj, "宿"_sj, "鴉"_sj, "薬"_sj, "酸"_sj, "亀"_sj, "扉"_sj};
    // Road card j takes roadLevels[j], hand card j goes in slot 8 + j with handLevels[j], and slot
    // 16 gets one more card.
    const int roadLevels[] = {1, 2, 1, 3, 2, 1, 2, 99};
    const char* hand[] = {"Ｈ"_sj, "Ｈ"_sj, "薬"_sj, "剣"_sj, "攻"_sj, "防"_sj, "早"_sj, "石"_sj};
    const int handLevels[] = {1, 1, 2, 1, 3, 1, 10, 0};
    for (int j = 0; j < 8; ++j) {
      Put(j, road[j], roadLevels[j]);
      Put(8 + j, hand[j], handLevels[j]);
    }
    Put(16, "狼"_sj, 2);
    GameState.Stage = 1;
    GameState.Step = 12;
    // The recalculation comes first so that HP is set from the freshly computed Base.HPMax.
    RecalcPlayerBase();
    GameState.Player.HP = GameState.Player.Base.HPMax;
    AddMessage("はじまりはじまり。"_sj);
    AddMessage("進みました。"_sj);
    AddMessage("狼が現れた！"_sj);
  }
  // Checks that the paint box shows the same surface as the back buffer.
  void ExpectShown() const { EXPECT_EQ(box_.Surface(), BackBuffer().Surface()); }
};

}  // namespace

TEST_F(Screenshots_, BoardWithAHandCardUnderTheMouse) {
  MidGame();
  MouseX = 240;
  MouseY = 380;
  DrawUntilRest();
  // Once the cards rest, (240, 380) lies over Hand[3] and (320, 40) over Road[4].
  ASSERT_EQ(HoverCard, &GameState.Hand[3]);
  ExpectShown();
  KeepScreenshot("board-hand-hover");
  MouseX = 320;
  MouseY = 40;
  DrawBoard();
  ASSERT_EQ(HoverCard, &GameState.Road[4]);
  ExpectShown();
  KeepScreenshot("board-road-hover");
}

TEST_F(Screenshots_, BoardWhileTheLogScrollsAndCardsGlideIn) {
  MidGame();
  DrawUntilRest();
  AddMessage("狼を倒した！ 2銭を得た。"_sj);
  AddMessage("宿屋があります。"_sj);
  // Three frames after two new messages leave the log partway through its scroll.
  for (int i = 0; i < 3; ++i) DrawBoard();
  ExpectShown();
  KeepScreenshot("board-scrolling");
  ResetAllCardRects();
  // After ResetAllCardRects, four frames catch the cards partway along their glide.
  for (int i = 0; i < 4; ++i) DrawBoard();
  ExpectShown();
  KeepScreenshot("board-gliding");
  Dead = true;
  DrawBoard();
  ExpectShown();
  KeepScreenshot("board-dead");
}

TEST_F(Screenshots_, TitleAfterAFewFlickers) {
  DrawTitlePicture();
  for (int i = 0; i < 4; ++i) DrawTitleFrame();
  ExpectShown();
  KeepScreenshot("title");
}

TEST_F(Screenshots_, StoryWithSixLines) {
  // Cards and log are brought to rest before the story screen is painted.
  DrawUntilRest();
  PaintAurora(90, 160, 255, 40);
  for (const char* line : {"遠い昔、この道には名前がなかった。"_sj, "歩く者は皆、掌に何かを握っていた。"_sj,
                           "石、剣、薬、あるいは何も。"_sj, "voz は黙ってそれを食べる。"_sj,
                           "扉の向こうで、誰かが待っている。"_sj, "——さあ、歩き出そう。"_sj})
    AddStoryLine(line);
  DrawStoryText();
  CloseHover = true;
  DrawStoryFrame();
  ExpectShown();
  KeepScreenshot("story");
}
