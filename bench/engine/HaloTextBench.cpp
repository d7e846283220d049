// Every message-log line and card label is drawn with the halo. The first time a text is drawn at a
// column the halo draws it twice and scans its box; drawn again at any row, the halo is kept.
#include <benchmark/benchmark.h>

#include "engine/DrelBmp.h"
#include "platform/SjisLiteral.h"

namespace {

// A log line drawn again and again, at one column or at each of columns in turn on a bitmap wide
// enough for them all.
void HaloTextOut22(benchmark::State& state, int width, int columns) {
  TDrelBitmap backBuffer;
  backBuffer.SetSize(width, 450);
  backBuffer.SetHalo(true);
  backBuffer.SetFontHeight(22);
  const std::string line = "進みました。次の歩には宿屋があります。"_sj;
  backBuffer.TextOut(111, 256, line);  // fills the glyph cache
  int column = 1 % columns;
  for (auto _ : state) {
    backBuffer.TextOut(111 + column, 256, line);
    column = (column + 1) % columns;
    benchmark::DoNotOptimize(backBuffer.Pixels[260][120]);
  }
}

void BM_HaloTextOut22(benchmark::State& state) { HaloTextOut22(state, 600, 1); }
BENCHMARK(BM_HaloTextOut22);

// A thousand columns, more halos than are ever kept: each is worked out in full.
void BM_HaloTextOut22FirstTime(benchmark::State& state) { HaloTextOut22(state, 2000, 1000); }
BENCHMARK(BM_HaloTextOut22FirstTime);

}  // namespace
