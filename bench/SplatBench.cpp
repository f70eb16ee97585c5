// The splat game in full flight: 60 pictures crossing in twelve lanes with splashes and their
// particles; one iteration is one frame (logic, layout and draw list), with its heap allocations.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "arcade/KArcShootObject.h"
#include "arcade/KArcShootObjectContainer.h"
#include "arcade/PLSplatGame.h"
#include "platform/app/Application.h"
#include "platform/gui/ParticleEmitter.h"
#include "platform/gui/RectTransform.h"
#include "platform/io/DataFolder.h"
#include "platform/os/PlatformInfo.h"
#include "platform/scene/World.h"
#include "scenes/SplatScene.h"

long long AllocationCount();  // counting operator new of peeklet-bench

namespace {

using Kibero::ArcadeShooting::KArcShootObjectContainer;

constexpr float kDt = 1.0f / 60;
constexpr int kLanes = 12;

// The "Splat" scene at 1920x1080 with nine more lanes beside its three, all spaced closer, run
// past the countdown until the lanes are full.
struct SplatInFlight {
  platform::World world;
  platform::Application app{world};
  Velgra::Peeklet::PLSplatGame* game = nullptr;
  std::vector<KArcShootObjectContainer*> lanes;

  bool Open() {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    platform::PlatformInfo::Reset();
    platform::DataFolder::SetPath(std::string("/tmp/peeklet-bench-splat-") + std::to_string(getpid()));
    if (!app.Open({.headless = true, .width = 1920, .height = 1080})) return false;
    world.RegisterScene(scenes::kSplatScene, scenes::BuildSplat);
    world.LoadSceneNow(scenes::kSplatScene);
    auto built = world.FindAll<KArcShootObjectContainer>();
    if (built.empty()) return false;
    platform::GameObject* field = built.front()->gameObject()->Parent();
    for (int i = static_cast<int>(built.size()); i < kLanes; ++i) {
      platform::GameObject* go = world.CreateObject("BenchLane" + std::to_string(i), field);
      auto* rt = platform::AddRectTransform(go);
      rt->SetAnchors({0, 0.5f}, {1, 0.5f});
      rt->SetSizeDelta({0, 200});
      rt->SetAnchoredPosition({0, 420.0f - 80.0f * static_cast<float>(i)});
      auto* lane = go->AddComponent<KArcShootObjectContainer>();
      lane->objectTemplate = built.front()->objectTemplate;
      lane->startAppearance = i % 2 ? Kibero::ArcadeShooting::StartAppearance::Right
                                    : Kibero::ArcadeShooting::StartAppearance::Left;
    }
    lanes = world.FindAll<KArcShootObjectContainer>();
    for (auto* lane : lanes) {
      lane->maxObject = 10;
      lane->distanceAppearance = 240;
    }
    app.StepFrames(1, kDt);
    game = world.FindAll<Velgra::Peeklet::PLSplatGame>().front();
    game->playTimeSec = 1e6f;      // the benchmark never reaches the end
    app.StepFrames(60 * 14, kDt);  // countdown, then the lanes fill
    return game->IsPlaying();
  }
  int InFlight() const {
    int n = 0;
    for (auto* lane : lanes) n += static_cast<int>(lane->ActiveObjects().size());
    return n;
  }
  int LiveParticles() const {
    int n = 0;
    for (auto* e : world.FindAll<platform::ParticleEmitter>()) n += static_cast<int>(e->Particles().size());
    return n;
  }
  // Hits the first object on screen of the lane, as a finger press on it would.
  void Hit(int laneIdx) {
    for (auto* obj : lanes[static_cast<std::size_t>(laneIdx % kLanes)]->ActiveObjects()) {
      auto r = app.ScreenRectOf(obj->gameObject());
      if (!r || r->x < 0 || r->xMax() > 1920) continue;
      app.Tap(r->Center());
      return;
    }
  }
};

void Report(benchmark::State& state, const SplatInFlight& s, long long before) {
  state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(AllocationCount() - before) /
                                                          static_cast<double>(state.iterations()));
  state.counters["objects"] = s.InFlight();
  state.counters["particles"] = s.LiveParticles();
}

// Pictures flying and splashes fading, no new hit: the steady frame.
void BM_SplatSteadyFrame(benchmark::State& state) {
  SplatInFlight s;
  if (!s.Open()) return state.SkipWithError("the game did not start");
  for (int i = 0; i < 12; ++i) {  // splashes and particles of a few hits still alive
    s.Hit(i);
    s.app.StepFrames(2, kDt);
  }
  // once the score's flash is over: each scale it passed through has had its font loaded once
  s.app.StepFrames(35, kDt);
  const long long before = AllocationCount();
  for (auto _ : state) s.app.Frame(kDt);
  Report(state, s, before);
}
BENCHMARK(BM_SplatSteadyFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

// The same with a hit every twentieth frame: score, splash, particles and sound keep coming.
void BM_SplatFrameWithHits(benchmark::State& state) {
  SplatInFlight s;
  if (!s.Open()) return state.SkipWithError("the game did not start");
  for (int i = 0; i < 240; ++i) {  // every effect pool grown to what this pace needs
    if (i % 20 == 0) s.Hit(i / 20);
    s.app.Frame(kDt);
  }
  int frame = 0;
  long long inputAllocations = 0;  // the pointer event system's, counted apart
  const long long before = AllocationCount();
  for (auto _ : state) {
    if (++frame % 20 == 0) {
      const long long beforeInput = AllocationCount();
      s.Hit(frame / 20);
      inputAllocations += AllocationCount() - beforeInput;
    }
    s.app.Frame(kDt);
  }
  const long long all = AllocationCount() - before;
  state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(all - inputAllocations) /
                                                          static_cast<double>(state.iterations()));
  state.counters["input_allocs_per_hit"] = benchmark::Counter(static_cast<double>(inputAllocations) /
                                                              static_cast<double>(state.iterations() / 20));
  state.counters["objects"] = s.InFlight();
  state.counters["particles"] = s.LiveParticles();
}
BENCHMARK(BM_SplatFrameWithHits)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace
