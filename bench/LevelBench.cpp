// A hidden-object level: the steady frame (logic, layout and draw list) of a 15-object level with
// its HUD, bar and running tweens, with its heap allocations; the level scene's load up to its
// first drawn frame; and the process's peak memory while a level is played.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "ads/KAdSystem.h"
#include "content/HogSystem.h"
#include "core/KEngine.h"
#include "hog/HogGameController.h"
#include "hog/HogGameObject.h"
#include "platform/app/Application.h"
#include "platform/gui/Image.h"
#include "platform/image/ImageCodec.h"
#include "platform/io/DataFolder.h"
#include "platform/os/PlatformInfo.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/Texture.h"
#include "platform/render/TextureCache.h"
#include "platform/res/Resources.h"
#include "platform/scene/World.h"
#include "promo/VGRateUs.h"
#include "scenes/GameScenes.h"
#include "scenes/engine/BuildEngine.h"

long long AllocationCount();  // counting operator new of peeklet-bench

namespace {

constexpr float kDt = 1.0f / 60;

// Peak resident memory of this process so far, in MB (VmHWM).
double PeakRssMb() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmHWM:") {
      double kb = 0;
      status >> kb;
      return kb / 1024.0;
    }
    status.ignore(1 << 12, '\n');
  }
  return 0;
}

// A data folder of this process, removed when the last of the game that writes to it is gone.
struct BenchDataFolder {
  const std::string path = "/tmp/peeklet-bench-level-" + std::to_string(getpid());
  ~BenchDataFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

// The game headless at 1920x1080 on the engine, with the timed pack's challenge level 4 (made up
// to `objects` objects; word bar, timer, hints) selected.
struct LevelBoot {
  BenchDataFolder dataFolder;  // first: it goes last
  platform::World world;
  platform::Application app{world};
  Velgra::Hog::HogSystem* content = nullptr;

  explicit LevelBoot(std::size_t objects = 15) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    platform::PlatformInfo::Reset();
    platform::DataFolder::SetPath(dataFolder.path);
    app.Open({.headless = true, .width = 1920, .height = 1080});
    scenes::RegisterGameScenes(world);
    world.RegisterScene("Boot", [](platform::World& w) { scenes::BuildEngine(w); });
    world.LoadSceneNow("Boot");
    content = Kibero::Core::KEngine::Instance()->GetSystem<Velgra::Hog::HogSystem>();
    for (int i = 0; i < 600 && !content->HasInit.Value(); ++i) app.StepFrames(1, kDt);
    // The ads load once, 5 s and 30 s after the start (in the menus, before any level is played).
    auto* ads = Kibero::Core::KEngine::Instance()->GetSystem<Kibero::Ads::KAdSystem>();
    for (int i = 0; i < 3600 && !(ads->IsAvailable(Kibero::Ads::AdType::Interstitial) &&
                                  ads->IsAvailable(Kibero::Ads::AdType::Rewarded));
         ++i)
      app.StepFrames(1, kDt);
    content->SelectLevel("traditional", "traditional", "normal", "challenge", 3);
    // The catalogue's levels hold 10-12 objects: this one is made up to `objects` with more of its
    // own, in rows across the picture.
    auto level = std::make_shared<Velgra::Hog::LevelModel>(*content->SelectedLevel());
    for (std::size_t i = 0; level->items.size() < objects; ++i) {
      Velgra::Hog::HiddenObjectModel extra = level->items[i % level->items.size()];
      extra.x = -650 + static_cast<int>(i % 6) * 260;
      extra.y = -300 + static_cast<int>(i / 6) * 150;
      level->items.push_back(extra);
    }
    auto gameplay = std::make_shared<Velgra::Hog::GameplayModel>(*content->SelectedGameplay());
    gameplay->levels[3] = level;
    content->SetSelectedGameplay(gameplay);
  }
  Velgra::Hog::HogGameController* Gc() {
    auto all = world.FindAll<Velgra::Hog::HogGameController>();
    return all.empty() ? nullptr : all.front();
  }
};

void BM_LevelSteadyFrame(benchmark::State& state) {
  LevelBoot boot(static_cast<std::size_t>(state.range(0)));
  boot.world.LoadSceneNow("GameHiddenObjects");
  boot.app.StepFrames(120, kDt);
  auto* gc = boot.Gc();
  if (!gc || !gc->IsPlayable()) {
    state.SkipWithError("the level did not start");
    return;
  }
  // Mid-level: three objects found, a hint pointed, zoomed in; the timer, the hint hand and the
  // hint button's pulse keep running.
  for (int i = 0; i < 3; ++i) gc->HiddenObjectFound(gc->RemainingObjects().front());
  gc->UseHint();
  gc->IsZoomed.Next(true);
  boot.app.StepFrames(60, kDt);
  state.counters["objects"] = static_cast<double>(gc->HiddenObjects().size());
  const long long before = AllocationCount();
  const auto decodes = platform::Texture::DecodeCount();
  for (auto _ : state) boot.app.Frame(kDt);
  const long long allocations = AllocationCount() - before;
  state.counters["decodes"] = static_cast<double>(platform::Texture::DecodeCount() - decodes);
  // allocations are reported, not an error, so that the frame's time is still shown beside them
  state.counters["allocs_per_frame"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations());
  state.counters["allocs"] = static_cast<double>(allocations);
}
// 20000 frames are 333 s of play: the level's 360 s run out after the measured frames. /15 is the
// level as measured before; /30 gives the cost of each further object.
BENCHMARK(BM_LevelSteadyFrame)->Arg(15)->Arg(30)->Unit(benchmark::kMicrosecond)->Iterations(20000);

// From the scene change to the first drawn frame (the scene loads at once, without the curtain).
// The rate-us prompt opens on one scene change in seven and stays up until answered: /0 without it
// (answered), /1 with it open over the level.
void BM_LevelSceneLoad(benchmark::State& state) {
  LevelBoot boot;
  auto* rateUs = Kibero::Core::KEngine::Instance()->GetSystem<Velgra::VGRateUs>();
  if (state.range(0) == 0)
    rateUs->StopShowing();
  else
    rateUs->Show(true);
  boot.world.LoadSceneNow("GameHiddenObjects");  // the background is decoded and cached once
  boot.app.StepFrames(2, kDt);
  boot.app.Render();  // and uploaded once
  using Clock = std::chrono::steady_clock;
  double build = 0, frame = 0, render = 0;
  const auto decodes = platform::Texture::DecodeCount();
  const auto uploads = boot.app.Backend()->TextureUploads();
  for (auto _ : state) {
    auto t0 = Clock::now();
    boot.world.LoadSceneNow("GameHiddenObjects");  // the scene's objects
    auto t1 = Clock::now();
    boot.app.Frame(kDt);  // controllers start: the level is built, laid out, its draw list made
    auto t2 = Clock::now();
    boot.app.Render();  // and drawn (here by the software rasteriser)
    auto t3 = Clock::now();
    build += std::chrono::duration<double, std::milli>(t1 - t0).count();
    frame += std::chrono::duration<double, std::milli>(t2 - t1).count();
    render += std::chrono::duration<double, std::milli>(t3 - t2).count();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["scene_ms"] = build / n;
  state.counters["first_frame_ms"] = frame / n;
  state.counters["render_ms"] = render / n;
  state.counters["decodes"] = static_cast<double>(platform::Texture::DecodeCount() - decodes) / n;
  state.counters["uploads"] = static_cast<double>(boot.app.Backend()->TextureUploads() - uploads) / n;
}
BENCHMARK(BM_LevelSceneLoad)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20);

// A level whose background is not decoded, in a running session: each iteration comes from the
// "Menu" scene and loads the next of the gameplay's levels in turn, as many with backgrounds of their
// own as it has: more than the cache's budget keeps once nothing holds them, so the background
// wanted is always the one used longest ago, gone. Timed up to the first drawn frame; counted:
// decodes and uploads per load.
void BM_LevelLoadUncached(benchmark::State& state) {
  LevelBoot boot;
  auto* rateUs = Kibero::Core::KEngine::Instance()->GetSystem<Velgra::VGRateUs>();
  rateUs->StopShowing();
  using Clock = std::chrono::steady_clock;
  double build = 0, frame = 0, render = 0;
  std::uint64_t decodes = 0, uploads = 0;
  std::vector<int> levels;
  std::set<std::string> backgrounds;
  const auto& all = boot.content->SelectedGameplay()->levels;
  for (std::size_t i = 0; i < all.size(); ++i)
    if (all[i] && backgrounds.insert(all[i]->bg).second) levels.push_back(static_cast<int>(i));
  const std::int64_t screen = std::int64_t(1920) * 1080 * 4;
  if (static_cast<std::int64_t>(levels.size()) * screen <= platform::TextureCache::BudgetBytes() + screen)
    return state.SkipWithError("too few backgrounds to go past the cache's budget");
  std::size_t next = 0;
  for (auto _ : state) {
    state.PauseTiming();
    boot.world.LoadSceneNow("Menu");
    boot.app.StepFrames(2, kDt);
    boot.app.Render();
    boot.content->SelectLevel("traditional", "traditional", "normal", "challenge", levels[next]);
    next = (next + 1) % levels.size();
    const auto decodesBefore = platform::Texture::DecodeCount();
    const auto uploadsBefore = boot.app.Backend()->TextureUploads();
    state.ResumeTiming();
    auto t0 = Clock::now();
    boot.world.LoadSceneNow("GameHiddenObjects");
    auto t1 = Clock::now();
    boot.app.Frame(kDt);
    auto t2 = Clock::now();
    boot.app.Render();
    auto t3 = Clock::now();
    build += std::chrono::duration<double, std::milli>(t1 - t0).count();
    frame += std::chrono::duration<double, std::milli>(t2 - t1).count();
    render += std::chrono::duration<double, std::milli>(t3 - t2).count();
    decodes += platform::Texture::DecodeCount() - decodesBefore;
    uploads += boot.app.Backend()->TextureUploads() - uploadsBefore;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["scene_ms"] = build / n;
  state.counters["first_frame_ms"] = frame / n;
  state.counters["render_ms"] = render / n;
  state.counters["decodes"] = static_cast<double>(decodes) / n;
  state.counters["uploads"] = static_cast<double>(uploads) / n;
  state.counters["backgrounds"] = static_cast<double>(levels.size());
}
BENCHMARK(BM_LevelLoadUncached)->Unit(benchmark::kMillisecond)->Iterations(20);

// The floor of that load: the level's full-screen pictures (its background and, when it has one,
// the foreground drawn above the objects) read from their files, decoded, made textures of a
// software renderer of the same size and drawn once over the whole target (SDL alone, no scene).
void BM_LevelLoadFloor(benchmark::State& state) {
  LevelBoot boot;
  boot.world.LoadSceneNow("GameHiddenObjects");
  boot.app.StepFrames(2, kDt);
  auto* gc = boot.Gc();
  std::vector<std::string> pictures;
  for (const platform::Image* image : {gc ? gc->bg.Get() : nullptr, gc ? gc->fg.Get() : nullptr})
    if (image && image->gameObject()->ActiveInHierarchy() && image->GetSprite() &&
        image->GetSprite()->GetTexture())
      pictures.push_back(image->GetSprite()->GetTexture()->Name());
  if (pictures.empty()) return state.SkipWithError("the level shows no background");
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
  if (!renderer) return state.SkipWithError("no software renderer");
  for (auto _ : state) {
    std::vector<SDL_Texture*> textures;
    for (const std::string& name : pictures) {
      auto bytes = platform::Resources::LoadBytes(name, {".jpg", ".png"});
      std::optional<platform::Picture> p = bytes ? platform::DecodePicture(*bytes) : std::nullopt;
      if (!p) {
        state.SkipWithError(("no picture file that decodes: " + name).c_str());
        break;
      }
      SDL_Texture* tex = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                           p->width, p->height);
      SDL_UpdateTexture(tex, nullptr, p->rgba.data(), p->width * 4);
      SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
      SDL_RenderCopy(renderer, tex, nullptr, nullptr);
      textures.push_back(tex);
    }
    SDL_RenderFlush(renderer);
    for (SDL_Texture* tex : textures) SDL_DestroyTexture(tex);
  }
  state.counters["pictures"] = static_cast<double>(pictures.size());
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}
BENCHMARK(BM_LevelLoadFloor)->Unit(benchmark::kMillisecond)->Iterations(20);

// The first level of a run: a fresh engine with nothing decoded (the menus shown first, their
// pictures decoded then), then the level's load to its first drawn frame, the one timed.
void BM_LevelFirstOfRun(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  for (auto _ : state) {
    state.PauseTiming();
    platform::TextureCache::Clear();
    double seconds = 0;
    {
      LevelBoot boot;
      Kibero::Core::KEngine::Instance()->GetSystem<Velgra::VGRateUs>()->StopShowing();
      boot.world.LoadSceneNow("Menu");
      boot.app.StepFrames(2, kDt);
      boot.app.Render();
      state.ResumeTiming();
      const auto t0 = Clock::now();
      boot.world.LoadSceneNow("GameHiddenObjects");
      boot.app.Frame(kDt);
      boot.app.Render();
      seconds = std::chrono::duration<double>(Clock::now() - t0).count();
      state.PauseTiming();
    }
    state.SetIterationTime(seconds);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LevelFirstOfRun)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// A whole level played: every object tapped, the end screen, a replay; peak memory of the process.
void BM_LevelPeakMemory(benchmark::State& state) {
  LevelBoot boot;
  for (auto _ : state) {
    boot.world.LoadSceneNow("GameHiddenObjects");
    boot.app.StepFrames(2, kDt);
    auto* gc = boot.Gc();
    if (!gc) break;
    for (auto* obj : std::vector<Velgra::Hog::HogGameObject*>(gc->HiddenObjects())) {
      boot.app.Tap(boot.app.ScreenRectOf(obj->gameObject())->Center());
      boot.app.StepFrames(3, kDt);
    }
    boot.app.StepFrames(90, kDt);
    boot.app.Render();
  }
  state.counters["peak_rss_mb"] = PeakRssMb();
}
BENCHMARK(BM_LevelPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
