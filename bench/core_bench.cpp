/*
 * Times one utf8::cut of a mixed Thai and English line at a limit of 28.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "core/Utf8.hpp"

static void BM_Utf8CutThai(benchmark::State& state) {
  const std::string text = "ที่นี่มีน้ำใจ ผู้คนปั่นจักรยาน Everyone rides a bike here";
  for (auto _ : state) benchmark::DoNotOptimize(zt::utf8::cut(text, 28));
}
BENCHMARK(BM_Utf8CutThai);
