// Tween stepping cost and steady-state allocations.
//
// This file replaces the global operator new/delete of peeklet-bench with counting versions;
// other benchmarks can read the count through AllocationCount() instead of adding their own.
#include <benchmark/benchmark.h>

// gcc pairs the inlined malloc/free of the replacements below with the built-in new/delete.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "platform/gui/RectTransform.h"
#include "platform/scene/World.h"
#include "tween/CTween.h"
#include "tween/CTweenMove.h"
#include "tween/EasingCurves.h"

namespace {
// Times the stepping of many tweens and counts the heap allocations it makes. Each benchmark
// builds its whole set first, then hands RunFrames a lambda that steps every tween once; RunFrames
// warms up, measures and reports. The replaced operator new raises this counter, so the difference
// of two readings is the number of allocations made between them, on whatever thread. Two
// benchmarks run the same curves, durations and loop rules, through CTween and through plain
// arrays, so that their times compare.
std::atomic<long long> g_allocations{0};
}

// Relaxed order is enough, since the number is used alone and no other data is published through
// it.
long long AllocationCount() { return g_allocations.load(std::memory_order_relaxed); }

void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would be taken for exhausted memory here, so a request for 0
  // bytes asks for 1.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// Forwards to the single form, so an array counts as one allocation.
void* operator new[](std::size_t size) { return operator new(size); }
// All the delete forms must call free, because the memory came from malloc; the sized ones have no
// use for the size.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace Kibero::Tween;

constexpr float kDt = 1.0f / 60.0f;

// A target of one float, so that little beyond the tween's own work is measured. Reading fills the
// caller's object and returns that same object.
struct FloatTarget : ITweenTarget<TweenFadeData> {
  float value = 0;
  TweenFadeData& GetTargetData(TweenFadeData& data) override {
    data.TargetData = TweenValues(value);
    return data;
  }
  bool SetTargetData(const TweenFadeData& data) override {
    value = data.TargetData.At(0);
    return true;
  }
};

// Steps every tween once per iteration; the tweens loop forever, so every iteration is steady state.
template <typename StepAll>
void RunFrames(benchmark::State& state, int tweens, StepAll stepAll) {
  // 120 steps of 1/60 s make 2 s, while the longest float tween lasts 0.999 s and the rectangle
  // path 0.7 s. First-use allocations in these steps fall before the count starts.
  for (int i = 0; i < 120; ++i) stepAll();  // past the first loop wraps
  const long long before = AllocationCount();
  for (auto _ : state) stepAll();
  const long long allocations = AllocationCount() - before;
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
  // The rate is tweens times iterations over the elapsed time, and inverting it gives seconds per
  // tween step: 10,000 tweens in a 1 ms frame show as 100 ns.
  state.counters["time_per_tween_step"] =
      benchmark::Counter(static_cast<double>(tweens),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_TweenFloat10k(benchmark::State& state) {
  constexpr int kCount = 10000;
  // Sized once and never grown, because the tweens are given pointers to its elements. Declared
  // before them, it is also destroyed after them.
  std::vector<FloatTarget> targets(kCount);
  std::vector<std::unique_ptr<CTween<TweenFadeData>>> tweens;
  tweens.reserve(kCount);
  for (int i = 0; i < kCount; ++i) {
    auto tween = std::make_unique<CTween<TweenFadeData>>(&targets[static_cast<std::size_t>(i)], "f");
    const auto ease = static_cast<Easing>(i % kEasingCount);
    const Loop loop = i % 2 ? Loop::Yoyo : Loop::Restart;
    // Durations run from 0.5 s (i = 0) to 0.999 s (i = 499) and then repeat, which spreads the
    // loop wraps over many frames.
    tween->Play(TweenLerpData(0.0f, 1.0f,
                              TweenData(TweenType::To, ease, 0.5f + 0.001f * static_cast<float>(i % 500))),
                LoopData(-1, loop));
    tweens.push_back(std::move(tween));
  }
  RunFrames(state, kCount, [&] {
    for (auto& t : tweens) benchmark::DoNotOptimize(t->UpdateTween(kDt));
  });
  benchmark::DoNotOptimize(targets.data());
}
BENCHMARK(BM_TweenFloat10k);

// The floor for BM_TweenFloat10k: the same tweens (curves, durations, loop rules) as plain arrays
// stepped in one loop, each with its curve looked up once, the same clamp and lerp, one float out.
float Identity(float t) { return t; }
// Indexed by the same i % kEasingCount that BM_TweenFloat10k casts to Easing, so the entries must
// keep the enum's order. An easing added without an entry here would leave a null pointer at the
// end.
constexpr float (*kCurves[kEasingCount])(float) = {
    Identity,        Quadratic::In,    Quadratic::Out,     Quadratic::InOut, Cubic::In,
    Cubic::Out,      Cubic::InOut,     Quartic::In,        Quartic::Out,     Quartic::InOut,
    Exponential::In, Exponential::Out, Exponential::InOut, Circular::In,     Circular::Out,
    Circular::InOut, Quintic::In,      Quintic::Out,       Quintic::InOut,   Bounce::In,
    Bounce::Out,     Bounce::InOut,    Back::In,           Back::Out,        Back::InOut};

void BM_TweenFloatPlainLoop10k(benchmark::State& state) {
  constexpr std::size_t kCount = 10000;
  std::vector<float> start(kCount, 0.0f), end(kCount, 1.0f), elapsed(kCount, 0.0f), duration(kCount),
      out(kCount);
  std::vector<float (*)(float)> curve(kCount);
  std::vector<unsigned char> yoyo(kCount);
  for (std::size_t i = 0; i < kCount; ++i) {
    duration[i] = 0.5f + 0.001f * static_cast<float>(i % 500);
    curve[i] = kCurves[i % kEasingCount];
    yoyo[i] = i % 2 ? 1 : 0;
  }
  RunFrames(state, static_cast<int>(kCount), [&] {
    for (std::size_t i = 0; i < kCount; ++i) {
      const float t = elapsed[i] += kDt;
      // A finished pass lands exactly on its end value and drops the time left over. With a
      // duration of 0.51 s, step 31 reaches about 0.517 s, writes the end and restarts from 0, not
      // 0.007. A yoyo then swaps its ends, so the next pass runs from 1 to 0.
      if (t > duration[i]) {
        out[i] = end[i];
        elapsed[i] = 0.0f;
        if (yoyo[i]) std::swap(start[i], end[i]);
        continue;
      }
      // Curves such as Back leave the 0 to 1 range; the clamp cuts that off, so the output stays
      // between start and end.
      const float e = std::clamp(curve[i](t / duration[i]), 0.0f, 1.0f);
      out[i] = start[i] + e * (end[i] - start[i]);
    }
    benchmark::DoNotOptimize(out.data());
  });
}
BENCHMARK(BM_TweenFloatPlainLoop10k);

void BM_TweenRect1k(benchmark::State& state) {
  constexpr int kCount = 1000;
  platform::World world;
  std::vector<std::unique_ptr<CTweenMove>> tweens;
  tweens.reserve(kCount);
  for (int i = 0; i < kCount; ++i) {
    auto* obj = world.CreateObject("Rect");
    platform::AddRectTransform(obj);
    // Two relative legs, together (100, 100) in 0.7 s.
    std::vector<MoveData> path{MoveData({100, 0}, 0.4f, TweenType::By, Easing::OutQuad),
                               MoveData({0, 100}, 0.3f, TweenType::By, Easing::InOutBack)};
    auto tween = std::make_unique<CTweenMove>("m", TargetType::RectTransform, obj, std::move(path),
                                              LoopData(-1, Loop::Yoyo));
    tween->Play();
    tweens.push_back(std::move(tween));
  }
  RunFrames(state, kCount, [&] {
    // The world itself isn't stepped, so its frame work stays out of the figure.
    for (auto& t : tweens) benchmark::DoNotOptimize(t->UpdateTween(kDt));
  });
}
BENCHMARK(BM_TweenRect1k);

}  // namespace
