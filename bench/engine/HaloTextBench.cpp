// Every message-log line and card label is drawn with the halo. The first time a text is drawn at a
// column the halo draws it twice and scans its box; drawn again at any row, the halo is kept.
#include <benchmark/benchmark.h>

#include "engine/DrelBmp.h"
#include "platform/SjisLiteral.h"

namespace {

void BM_HaloTextOut22(benchmark::State& state) {
  TDrelBitmap backBuffer;
  backBuffer.SetSize(600, 450);
  backBuffer.SetHalo(true);
  backBuffer.SetFontHeight(22);
  const std::string line = "進みました。次の歩には宿屋があります。"_sj;
  backBuffer.TextOut(111, 256, line);  // fills the glyph cache
  for (auto _ : state) {
    backBuffer.TextOut(111, 256, line);
    benchmark::DoNotOptimize(backBuffer.Pixels[260][120]);
  }
}
BENCHMARK(BM_HaloTextOut22);

void BM_HaloTextOut22FirstTime(benchmark::State& state) {
  // A wide bitmap, the text at a new column each time: a thousand halos, more than are ever kept.
  TDrelBitmap backBuffer;
  backBuffer.SetSize(2000, 450);
  backBuffer.SetHalo(true);
  backBuffer.SetFontHeight(22);
  const std::string line = "進みました。次の歩には宿屋があります。"_sj;
  backBuffer.TextOut(111, 256, line);  // fills the glyph cache
  int column = 0;
  for (auto _ : state) {
    backBuffer.TextOut(100 + column, 256, line);
    column = (column + 1) % 1000;
    benchmark::DoNotOptimize(backBuffer.Pixels[260][120]);
  }
}
BENCHMARK(BM_HaloTextOut22FirstTime);

}  // namespace
