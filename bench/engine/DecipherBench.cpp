// Deciphering and checking the story is part of start-up: it must stay far below a frame's time.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/DrelCrypt.h"
#include "engine/Result.h"
#include "platform/SjisLiteral.h"

namespace {

// A 64 KB script of ordinary Japanese lines, enciphered into a file of its own.
std::string WriteScript() {
  const std::string path = (std::filesystem::temp_directory_path() / "nevira-bench-script.c.txt").string();
  std::vector<std::string> plain;
  std::size_t bytes = 0;
  while (bytes < 64 * 1024) {
    plain.push_back("扉を開けると、小さな石がひとつ落ちていた。役には立たない。"_sj + std::to_string(plain.size()));
    bytes += plain.back().size() + 2;
  }
  std::ofstream out(path, std::ios::binary);
  for (const std::string& line : TDrelCrypt::EncipherLines(plain, "Quandetris")) out << line << "\r\n";
  return path;
}

void BM_DecipherScript(benchmark::State& state) {
  const std::string path = WriteScript();
  std::vector<std::string> lines(TDrelCrypt::kLineCapacity);
  std::int64_t plainBytes = 0;
  for (auto _ : state) {
    int count = 0;
    std::string result;
    TDrelCrypt::DecipherFile(path, "Quandetris", lines, count, result);
    if (result != kSuccess) state.SkipWithError("decipher failed");
    plainBytes = 0;
    for (int i = 0; i < count; ++i)
      plainBytes += static_cast<std::int64_t>(lines[static_cast<std::size_t>(i)].size()) + 2;
  }
  state.SetBytesProcessed(state.iterations() * plainBytes);
  std::filesystem::remove(path);
}
BENCHMARK(BM_DecipherScript)->Unit(benchmark::kMillisecond);

}  // namespace
