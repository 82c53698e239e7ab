// Text layout costs: a two-line English and Thai paragraph shaped and
// wrapped from nothing, and the same paragraph asked for again (a cache hit,
// which is what every frame pays).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/text/TextEngine.hpp"

namespace {

using zt::platform::HAlign;
using zt::platform::TextEngine;
using zt::platform::TextStyle;

const std::string kParagraph =
    "Your wife wants gold again, and the buffalo back home is sick (maybe).\n"
    "ภรรยาอยากได้ทองอีกแล้ว และควายที่บ้านก็ป่วยอีก (มั้ง)";

TextEngine& engine() {
  static TextEngine e(std::filesystem::path(ZT_SOURCE_DIR) / "assets" / "fonts");
  return e;
}

void BM_TextLayoutBilingual(benchmark::State& state) {
  const bool cached = state.range(0) != 0;
  TextEngine& e = engine();
  TextStyle style;
  style.size = 18;
  static int fresh = 0;
  const int width = 420;  // each half wraps onto two lines
  e.measure(kParagraph, style, width);  // faces, fonts and the Thai dictionary warm
  for (auto _ : state) {
    if (cached) {
      benchmark::DoNotOptimize(e.measure(kParagraph, style, width));
    } else {
      // Cold: a text never seen before, shaped and wrapped afresh.
      state.PauseTiming();
      const std::string text = kParagraph + " " + std::to_string(++fresh);
      state.ResumeTiming();
      benchmark::DoNotOptimize(e.measure(text, style, width));
    }
  }
  state.SetLabel(cached ? "cached" : "cold");
}
BENCHMARK(BM_TextLayoutBilingual)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_TextRenderBilingualCached(benchmark::State& state) {
  TextEngine& e = engine();
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
  TextStyle style;
  e.render(r, kParagraph, style, 420, HAlign::Center);
  for (auto _ : state) benchmark::DoNotOptimize(e.render(r, kParagraph, style, 420, HAlign::Center));
  e.clear_cache();
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(target);
}
BENCHMARK(BM_TextRenderBilingualCached)->Unit(benchmark::kMicrosecond);

}  // namespace
