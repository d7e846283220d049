// The board is drawn at most once per 50 ms tick and the title and story windows every tick: each
// drawing must stay a small part of its tick. The pictures are made here, in a scratch folder, with
// a title that has no white at all (every pixel of its left half draws from the generator).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "cards/CardCatalogue.h"
#include "engine/Random.h"
#include "engine/Result.h"
#include "game/GameState.h"
#include "game/MessageLog.h"
#include "game/Player.h"
#include "platform/BmpWriter.h"
#include "platform/PaintBox.h"
#include "platform/SjisLiteral.h"
#include "view/BoardState.h"
#include "view/CardImages.h"
#include "view/Pictures.h"
#include "view/UnitPaint.h"

namespace {

Raster Gradient(int width, int height) {
  Raster picture(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      picture.Row(y)[x] = Pixel24{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 128};
  return picture;
}

// A companion: a round body on a key-coloured square.
Raster Companion() {
  Raster picture(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const bool body = (x - 32) * (x - 32) + (y - 32) * (y - 32) < 24 * 24;
      picture.Row(y)[x] = body ? Pixel24{40, 40, 40} : Pixel24{0, 255, 0};
    }
  return picture;
}

// Builds the pictures once per process, from files written into a folder of their own.
PaintBox& BenchPictures() {
  static PaintBox box(600, 450);
  static bool built = false;
  if (!built) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / "nevira-view-bench";
    fs::create_directories(folder / "dat");
    fs::current_path(folder);
    std::string error;
    WriteBmp24("dat/picture_nevira.bmp", Gradient(600, 450), error);
    WriteBmp24("dat/title.bmp", Gradient(600, 450), error);
    for (int n = 0; n < 4; ++n) WriteBmp24("dat/voz" + std::to_string(n) + ".bmp", Companion(), error);
    built = true;
  }
  std::string result;
  BuildPictures(box, result);
  if (!Succeeded(result)) std::abort();
  SeedRandom(1109);
  return box;
}

// Seventeen different cards at their homes, five log lines, a hand card under the mouse.
void FullBoard() {
  const char* names[kSlotCount] = {"犬"_sj, "鴉"_sj, "亀"_sj, "穴"_sj, "爆"_sj, "酸"_sj, "宿"_sj, "扉"_sj, "薬"_sj,
                                   "剣"_sj, "槍"_sj, "盾"_sj, "攻"_sj, "防"_sj, "早"_sj, "Ｈ"_sj, "狼"_sj};
  GameState = TGameState{};
  for (int slot = 0; slot < kSlotCount; ++slot) {
    TCard& card = *Slots[static_cast<std::size_t>(slot)];
    card = BuildCard(names[slot], slot % 3 == 0 ? 10 : 2, GameState.RoadEnd);
    card.Rect = HomeRects[static_cast<std::size_t>(slot)];
  }
  GameState.Stage = 1;
  GameState.Step = 12;
  RecalcPlayerBase();
  ResetMessages();
  for (const char* line : {"はじまりはじまり。"_sj, "進みました。"_sj, "狼が現れた！"_sj,
                           "攻撃！ 2ダメージを与えた。"_sj, "狼の攻撃！ 1ダメージを受けた。"_sj})
    AddMessage(line);
  MouseX = 240;
  MouseY = 380;
}

void BM_DrawBoard(benchmark::State& state) {
  BenchPictures();
  FullBoard();
  for (int i = 0; i < 40; ++i) DrawBoard();  // at rest, every card cached
  for (auto _ : state) {
    DrawBoard();
    benchmark::DoNotOptimize(BackBuffer().Pixels[300][300]);
  }
  FreePictures();
}
BENCHMARK(BM_DrawBoard);

// One cache miss: the current card changes level every time, so its entry is painted afresh.
void BM_RenderCardImage(benchmark::State& state) {
  BenchPictures();
  GameState = TGameState{};
  GameState.Current = BuildCard("薬"_sj, 2, GameState.RoadEnd);
  int level = 2;
  for (auto _ : state) {
    level = level == 2 ? 3 : 2;
    GameState.Current.Level = level;
    benchmark::DoNotOptimize(CardImageFor(Pictures().CardImages, GameState.Current).Pixels[50][30]);
  }
  FreePictures();
}
BENCHMARK(BM_RenderCardImage);

void BM_TitleFrame(benchmark::State& state) {
  BenchPictures();
  DrawTitlePicture();
  for (auto _ : state) {
    DrawTitleFrame();
    benchmark::DoNotOptimize(BackBuffer().Pixels[300][100]);
  }
  FreePictures();
}
BENCHMARK(BM_TitleFrame);

void BM_StoryFrame(benchmark::State& state) {
  BenchPictures();
  PaintAurora(90, 160, 255, 40);
  for (auto _ : state) {
    DrawStoryFrame();
    benchmark::DoNotOptimize(BackBuffer().Pixels[100][100]);
  }
  FreePictures();
}
BENCHMARK(BM_StoryFrame);

void BM_PaintAurora(benchmark::State& state) {
  BenchPictures();
  for (auto _ : state) {
    PaintAurora(90, 160, 255, 40);
    benchmark::DoNotOptimize(Pictures().AuroraStrip->Pixels[0][0]);
  }
  FreePictures();
}
BENCHMARK(BM_PaintAurora);

}  // namespace
