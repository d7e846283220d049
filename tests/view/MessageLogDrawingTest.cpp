#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/SjisLiteral.h"
#include "view/MessageLogDrawing.h"
#include "view/ViewFixture.h"

namespace {

class MessageLogDrawing_ : public ViewTest {
 protected:
  // The first row of the log's text area (columns 111 to 299) that differs from the background, or
  // -1 when the text area shows only the background.
  static int FirstInkedRow(int fromRow) {
    for (int y = fromRow; y < 310; ++y)  // the status lines cover rows 136-139 and 310-313
      for (int x = 111; x < 300; ++x)
        if (At(x, y) != BackgroundAt(x, y)) return y;
    return -1;
  }
  // The darkest byte over a band of rows of the text area.
  static int DarkestByte(int top, int bottom) {
    int darkest = 255;
    for (int y = top; y < bottom; ++y) {
      for (int x = 111; x < 500; ++x) {
        const TPixel p = At(x, y);
        darkest = std::min({darkest, int{p.Red}, int{p.Green}, int{p.Blue}});
      }
    }
    return darkest;
  }
};

}  // namespace

TEST_F(MessageLogDrawing_, EdgesAreHiddenAndFadedAgainstTheBackground) {
  TDrelBitmap drawn;
  drawn.SetSize(600, 450);
  drawn.Fill(MakePixel(10, 20, 30));
  TDrelBitmap background;
  background.SetSize(600, 450);
  background.Fill(MakePixel(100, 100, 100));
  FadeLogEdges(drawn, background);
  auto expected = [](int y) {
    int d = -1;  // -1: only the background; 6: untouched
    if (y < 166 || y >= 284)
      d = -1;
    else if (y < 172)
      d = y - 166;
    else if (y > 277)
      d = 283 - y;
    else
      d = 6;
    if (d < 0) return MakePixel(100, 100, 100);
    if (d == 6) return MakePixel(10, 20, 30);
    return MakePixel((100 + 10 * d) / (d + 1), (100 + 20 * d) / (d + 1), (100 + 30 * d) / (d + 1));
  };
  EXPECT_EQ(expected(167), MakePixel(55, 60, 65));
  EXPECT_EQ(expected(171), MakePixel(25, 33, 41));
  for (int y = 0; y < 450; ++y) {
    for (int x : {0, 74, 75, 300, 599}) {
      const TPixel want = (y < 136 || y >= 314 || x < 75) ? MakePixel(10, 20, 30) : expected(y);
      ASSERT_EQ(drawn.Pixels[static_cast<std::size_t>(y)][x], want) << x << ", " << y;
    }
  }
}

TEST_F(MessageLogDrawing_, NewLinesRiseIntoViewAsTheScrollDecays) {
  DrawUntilRest();
  EXPECT_EQ(FirstInkedRow(140), -1) << "five empty lines";
  AddMessage("");
  AddMessage("");
  AddMessage("■■■■"_sj);
  ASSERT_EQ(ScrollOffset, 84);
  const std::vector<int> offsets = {63, 47, 35, 26, 19, 14, 10, 7, 5, 3, 2, 1, 0};
  std::vector<int> inked;
  for (int offset : offsets) {
    DrawBoard();
    ASSERT_EQ(ScrollOffset, offset);
    EXPECT_EQ(MessageCount, (offset + 133) / 28);
    inked.push_back(FirstInkedRow(140));
  }
  // At rest the line's top is at 256; while the scroll lasts it stands that much lower, hidden from
  // row 283 down.
  const int atRest = inked.back();
  ASSERT_GE(atRest, 255);
  ASSERT_LE(atRest, 262);
  for (std::size_t i = 0; i < offsets.size(); ++i) {
    const int row = atRest + offsets[i];
    EXPECT_EQ(inked[i], row < 283 ? row : -1) << offsets[i];
  }
}

TEST_F(MessageLogDrawing_, TheLatestBatchIsBlackAndOlderLinesGrey) {
  AddMessage("一行目です"_sj);
  AddMessage("二行目です"_sj);
  DrawUntilRest();
  // both lines of the batch are black
  EXPECT_EQ(DarkestByte(228, 254), 0);
  EXPECT_EQ(DarkestByte(256, 282), 0);
  AddMessage("三行目です"_sj);
  DrawUntilRest();
  EXPECT_EQ(DarkestByte(200, 226), 127);
  EXPECT_EQ(DarkestByte(228, 254), 127);
  EXPECT_EQ(DarkestByte(256, 282), 0);
  EXPECT_TRUE(LogShown);
}

TEST_F(MessageLogDrawing_, AFifthLinePeeksInFromAboveWhileTheLogRises) {
  for (const char* line : {"一"_sj, "二"_sj, "三"_sj, "四"_sj}) AddMessage(line);
  DrawUntilRest();
  EXPECT_EQ(FirstInkedRow(140), FirstInkedRow(172)) << "the top fade shows no ink at rest";
  AddMessage("五"_sj);
  AddMessage("六"_sj);
  AddMessage("七"_sj);
  DrawBoard();  // 63
  DrawBoard();  // 47
  DrawBoard();  // 35
  DrawBoard();  // 26
  DrawBoard();  // 19: the oldest kept line's top is at 284 + 19 - 5 * 28 = 163
  ASSERT_EQ(ScrollOffset, 19);
  ASSERT_EQ(MessageCount, 5);
  const int first = FirstInkedRow(166);
  EXPECT_GE(first, 167);
  EXPECT_LT(first, 172);
}
