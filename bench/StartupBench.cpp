// Start-up: building a scene and drawing its first frame, pictures included.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "platform/app/Application.h"
#include "platform/render/Texture.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/World.h"
#include "scenes/DemoScenes.h"

namespace {

// One iteration: the "Widgets" demo (engine, systems and scene) built in a fresh world and drawn
// once. Opening and closing the offscreen surface is not timed. Argument 1: the picture cache is
// emptied first (the app's first start); 0: pictures decoded by an earlier start are reused (a
// scene loaded again in the same run).
void BM_WidgetsStartup(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  std::uint64_t decodes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      platform::World world;
      platform::Application app(world);
      scenes::RegisterDemoScenes(world);
      if (!app.Open({.headless = true, .width = 1920, .height = 1080}))
        return state.SkipWithError("no surface");
      if (state.range(0) == 1) platform::TextureCache::Clear();
      const std::uint64_t before = platform::Texture::DecodeCount();
      state.ResumeTiming();
      world.LoadSceneNow("Widgets");
      app.Frame(1.0f / 60);
      state.PauseTiming();
      decodes += platform::Texture::DecodeCount() - before;
      app.Close();
    }
    state.ResumeTiming();
  }
  state.counters["decodes"] =
      benchmark::Counter(static_cast<double>(decodes) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_WidgetsStartup)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
