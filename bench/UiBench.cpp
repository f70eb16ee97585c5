// Framework screens, audio and effects: the cost and the allocations of their frames.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "audio/KAudioSystem.h"
#include "audio/KSfxManager.h"
#include "core/KEngine.h"
#include "core/SceneStarter.h"
#include "effects/KParticlePool.h"
#include "platform/app/Application.h"
#include "platform/scene/World.h"
#include "scenes/demo/WidgetsScene.h"

long long AllocationCount();  // counting operator new of peeklet-bench

namespace {

constexpr float kDt = 1.0f / 60.0f;

void Report(benchmark::State& state, long long before, const char* name = "allocs_per_frame") {
  state.counters[name] = benchmark::Counter(static_cast<double>(AllocationCount() - before) /
                                            static_cast<double>(state.iterations()));
}

// The "Widgets" demo booted headless and left alone: music playing, loader dots animating behind
// their hidden canvas, tabs wobbling.
struct IdleWidgets {
  platform::World world;
  platform::Application app{world};
  bool Open() {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return scenes::BootWidgetsHeadless(world, app, 120);  // past the start transitions
  }
};

// One iteration is one whole frame: world step and draw-list building.
void BM_WidgetsIdleFrame(benchmark::State& state) {
  IdleWidgets demo;
  if (!demo.Open()) return state.SkipWithError("no headless surface");
  const long long before = AllocationCount();
  for (auto _ : state) demo.app.Frame(kDt);
  Report(state, before);
}
BENCHMARK(BM_WidgetsIdleFrame)->Unit(benchmark::kMicrosecond);

// Only the framework's share of that frame: every persistent system and every scene controller
// of the demo (screens, tabs, buttons, particles, audio, alert, loader, curtain) updated once.
void BM_WidgetsFrameworkUpdate(benchmark::State& state) {
  IdleWidgets demo;
  if (!demo.Open()) return state.SkipWithError("no headless surface");
  auto systems = Kibero::Core::KEngine::Instance()->Systems();
  auto starters = demo.world.FindAll<Kibero::Core::SceneStarter>();
  if (starters.empty()) return state.SkipWithError("no scene starter");
  auto controllers = starters.front()->Controllers();
  const long long before = AllocationCount();
  for (auto _ : state) {
    for (auto* s : systems) s->UpdateSystem(kDt);
    for (auto* c : controllers) c->UpdateSceneController(kDt);
  }
  Report(state, before);
}
BENCHMARK(BM_WidgetsFrameworkUpdate)->Unit(benchmark::kMicrosecond);

// Sixteen effects started and run to their end, over and over: voices are reused, never made.
void BM_SfxVoicesBusy(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  platform::World world;
  world.RegisterScene("Audio", [](platform::World& w) {
    w.CreateObject("Engine")->AddComponent<Kibero::Core::KEngine>()->SetSystemTemplates(
        {[](platform::GameObject* p) {
          platform::GameObject* root = p->world().CreateObject("Audio", p);
          root->AddComponent<Kibero::Audio::KAudioSystem>();
          auto* sfx = p->world().CreateObject("Sfx", root)->AddComponent<Kibero::Audio::KSfxManager>();
          sfx->templateSound = [](platform::GameObject* parent) {
            platform::GameObject* v = parent->world().CreateObject("Voice", parent);
            v->AddComponent<platform::AudioSource>();
            v->AddComponent<Kibero::Audio::KSound>();
            return v;
          };
          return root;
        }});
  });
  world.LoadSceneNow("Audio");
  auto* sfx = Kibero::Core::KEngine::Instance()
                  ->GetSystem<Kibero::Audio::KAudioSystem>()
                  ->GetManager<Kibero::Audio::KSfxManager>();
  const std::string clip = "pop";
  int frames = 0;
  auto cycle = [&] {
    for (int i = 0; i < 17; ++i) sfx->PlaySound(clip);  // the 17th is dropped
    for (int f = 0; f < 30 && !sfx->CurrentPlaying().empty(); ++f, ++frames) world.Step(kDt);
  };
  cycle();
  frames = 0;
  const long long before = AllocationCount();
  for (auto _ : state) cycle();
  Report(state, before, "allocs_per_cycle");
  state.counters["frames_per_cycle"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SfxVoicesBusy)->Unit(benchmark::kMicrosecond);

}  // namespace
