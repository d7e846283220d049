// The board copies whole 600 x 450 frames and draws status and log lines on every redraw: both must stay a
// small part of a 50 ms tick.
#include <benchmark/benchmark.h>

#include "platform/RasterOps.h"
#include "platform/SjisLiteral.h"
#include "platform/TextRenderer.h"

namespace {

void BM_FrameCopy(benchmark::State& state) {
  Raster source(600, 450);
  FillRect(source, {0, 0, 600, 450}, {1, 2, 3});
  Raster target(600, 450);
  for (auto _ : state) {
    CopyRaster(target, 0, 0, source, RasterOp::Copy);
    benchmark::DoNotOptimize(target.Row(449)[599]);
  }
  state.SetBytesProcessed(state.iterations() * 600 * 450 * 3);
}
BENCHMARK(BM_FrameCopy);

// A status line of 30 characters at 16 px, mixed half- and full-width, with every glyph already cached.
void BM_TextOut16(benchmark::State& state) {
  const std::string line = "勇者 HP 120/150 攻撃12 防御8 速さ3 【剣】"_sj;
  const TextFont font{"ＭＳ ゴシック"_sj, 16, true, {0, 0, 255}};
  Raster target(600, 20);
  DrawText(target, 18, 2, line, font);  // fills the glyph cache
  for (auto _ : state) {
    DrawText(target, 18, 2, line, font);
    benchmark::DoNotOptimize(target.Row(10)[100]);
  }
}
BENCHMARK(BM_TextOut16);

}  // namespace
