// Engine core: the per-frame cost of timers, observables, the task queue and the engine's
// system pass, and the id comparison used for every lookup by id.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/ISystem.h"
#include "core/KEngine.h"
#include "core/KTaskQueue.h"
#include "core/ObservableTimer.h"
#include "core/Timer.h"
#include "platform/scene/World.h"
#include "util/KObservable.h"
#include "util/StringExt.h"

namespace {

void BM_TimerUpdate(benchmark::State& state) {
  // At 0.016 s an update, 1e9 s takes 62.5 billion updates, far more than a run makes, so the
  // timed call is the one on a timer that is still running.
  Kibero::Chrono::Timer t(1e9f);
  for (auto _ : state) benchmark::DoNotOptimize(t.UpdateTimer(0.016f));
}
BENCHMARK(BM_TimerUpdate);

void BM_ObservableTimerCycle(benchmark::State& state) {
  // The short duration makes completion part of the average: three updates give 0.048 s, the
  // fourth 0.064 s, past 0.05 s. OnDone then resets the timer from inside its own update, and the
  // cycle starts again.
  Kibero::Chrono::ObservableTimer t(0.05f);
  float sum = 0;
  auto onProgress = t.Progress.Subscribe([&](float p) { sum += p; });
  auto onDone = t.OnDone.Subscribe([&] { t.Reset(); });
  for (auto _ : state) t.UpdateTimer(0.016f);
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_ObservableTimerCycle);

void BM_ObservableNext(benchmark::State& state) {
  Kibero::Generic::KObservable<int> o;
  long sum = 0;
  std::vector<platform::Subscription> subscriptions;
  // The handles are declared after the observable and the sum, so they are destroyed first and no
  // handler outlives what it captured by reference.
  for (int i = 0; i < state.range(0); ++i) subscriptions.push_back(o.Subscribe([&](int v) { sum += v; }));
  int v = 0;
  for (auto _ : state) o.Next(++v);
  benchmark::DoNotOptimize(sum);
  // An item is one delivery to one subscriber: 1000 iterations with 16 subscribers count as 16000
  // items, which makes the two arguments comparable.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ObservableNext)->Arg(1)->Arg(16);

struct BenchQueue : Kibero::Tasks::KTaskQueue {
  void Load(std::vector<Task> tasks) override { AddTasks(std::move(tasks)); }
};

// Frames needed to run a batch of 100 zero-delay tasks (three per task).
void BM_TaskQueueBatch(benchmark::State& state) {
  platform::World world;
  auto* q = world.CreateObject("Q")->AddComponent<BenchQueue>();
  int ran = 0;
  for (auto _ : state) {
    std::vector<Kibero::Tasks::KTaskQueue::Task> tasks;
    // The vector is filled inside the timed loop, so building the tasks is part of the cost. They
    // capture the counter by reference and are drained before the next batch is queued.
    for (int i = 0; i < 100; ++i) tasks.emplace_back([&] { ++ran; });
    q->AddTasks(std::move(tasks));
    while (q->IsBusy()) q->UpdateSystem(0.016f);
  }
  benchmark::DoNotOptimize(ran);
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_TaskQueueBatch);

// UpdateSystem does no more than bump a counter, so the frame time is nearly all the engine's and
// the world's own.
struct NopSystem : platform::Component, Kibero::Core::ISystem {
  int updates = 0;
  void InitSystem() override {}
  void StartSystem(Kibero::Core::KEngine&) override {}
  void UpdateSystem(float) override { ++updates; }
};

// One world frame with an engine of twelve systems (the game's count).
void BM_EngineFrame(benchmark::State& state) {
  platform::World world;
  world.RegisterScene("S", [](platform::World& w) {
    auto* e = w.CreateObject("Engine")->AddComponent<Kibero::Core::KEngine>();
    for (int i = 0; i < 12; ++i)
      e->AddSystemTemplate([](platform::GameObject* p) {
        auto* go = p->world().CreateObject("Sys", p);
        go->AddComponent<NopSystem>();
        return go;
      });
  });
  // Loaded before the loop, so creating the engine object is not timed.
  world.LoadSceneNow("S");
  for (auto _ : state) world.Step(0.016f);
}
BENCHMARK(BM_EngineFrame);

void BM_CompareStandard(benchmark::State& state) {
  // The two differ in length (12 against 9), padding and the case of one letter, so identical text
  // offers no shortcut.
  std::string a = "  Collector ", b = "collector";
  for (auto _ : state) benchmark::DoNotOptimize(Kibero::StringExt::CompareStandard(a, b));
}
BENCHMARK(BM_CompareStandard);

}  // namespace
