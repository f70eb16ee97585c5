// The tween workloads of TweenBench.cpp stepped with the Tweeny library, for comparison. Built only
// when its header is installed (see bench/CMakeLists.txt).
#include <benchmark/benchmark.h>
#include <tweeny/tweeny.h>

#include <cstdint>
#include <vector>

#include "platform/gui/RectTransform.h"
#include "platform/scene/World.h"
#include "tween/Easing.h"

namespace {

using Kibero::Tween::Easing;

// 1/60 s; Tweeny counts time in whole milliseconds.
constexpr std::int32_t kDtMs = 16;

// Tweeny's curve for each of our easings (Tweeny picks its curve at compile time).
template <typename Tween>
void Via(Tween& tween, Easing ease) {
  using tweeny::easing;
  switch (ease) {
    case Easing::Linear:
      tween.via(easing::linear);
      break;
    case Easing::InQuad:
      tween.via(easing::quadraticIn);
      break;
    case Easing::OutQuad:
      tween.via(easing::quadraticOut);
      break;
    case Easing::InOutQuad:
      tween.via(easing::quadraticInOut);
      break;
    case Easing::InCubic:
      tween.via(easing::cubicIn);
      break;
    case Easing::OutCubic:
      tween.via(easing::cubicOut);
      break;
    case Easing::InOutCubic:
      tween.via(easing::cubicInOut);
      break;
    case Easing::InQuart:
      tween.via(easing::quarticIn);
      break;
    case Easing::OutQuart:
      tween.via(easing::quarticOut);
      break;
    case Easing::InOutQuart:
      tween.via(easing::quarticInOut);
      break;
    case Easing::InExpo:
      tween.via(easing::exponentialIn);
      break;
    case Easing::OutExpo:
      tween.via(easing::exponentialOut);
      break;
    case Easing::InOutExpo:
      tween.via(easing::exponentialInOut);
      break;
    case Easing::InCirc:
      tween.via(easing::circularIn);
      break;
    case Easing::OutCirc:
      tween.via(easing::circularOut);
      break;
    case Easing::InOutCirc:
      tween.via(easing::circularInOut);
      break;
    case Easing::InQuint:
      tween.via(easing::quinticIn);
      break;
    case Easing::OutQuint:
      tween.via(easing::quinticOut);
      break;
    case Easing::InOutQuint:
      tween.via(easing::quinticInOut);
      break;
    case Easing::InBounce:
      tween.via(easing::bounceIn);
      break;
    case Easing::OutBounce:
      tween.via(easing::bounceOut);
      break;
    case Easing::InOutBounce:
      tween.via(easing::bounceInOut);
      break;
    case Easing::InBack:
      tween.via(easing::backIn);
      break;
    case Easing::OutBack:
      tween.via(easing::backOut);
      break;
    case Easing::InOutBack:
      tween.via(easing::backInOut);
      break;
  }
}

// Tweeny has no loop rule of its own: a finished pass seeks back to the start (restart) or turns
// the direction (yoyo), as its users do.
template <typename Tween>
void Loop(Tween& tween, bool yoyo) {
  if (tween.direction() > 0 && tween.progress() >= 1.0f) {
    if (yoyo)
      tween.backward();
    else
      tween.seek(0.0f, true);
  } else if (tween.direction() < 0 && tween.progress() <= 0.0f) {
    tween.forward();
  }
}

template <typename StepAll>
void RunFrames(benchmark::State& state, int tweens, StepAll stepAll) {
  for (int i = 0; i < 120; ++i) stepAll();  // past the first loop wraps
  for (auto _ : state) stepAll();
  state.counters["time_per_tween_step"] =
      benchmark::Counter(static_cast<double>(tweens),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// BM_TweenFloat10k's workload: every curve in turn, 0.5-1 s, half restart and half yoyo, forever.
void BM_TweenyFloat10k(benchmark::State& state) {
  constexpr std::size_t kCount = 10000;
  std::vector<tweeny::tween<float>> tweens;
  std::vector<unsigned char> yoyo(kCount);
  std::vector<float> targets(kCount);
  tweens.reserve(kCount);
  for (std::size_t i = 0; i < kCount; ++i) {
    auto tween = tweeny::from(0.0f).to(1.0f).during(static_cast<std::uint16_t>(500 + i % 500));
    Via(tween, static_cast<Easing>(i % Kibero::Tween::kEasingCount));
    tweens.push_back(std::move(tween));
    yoyo[i] = i % 2 ? 1 : 0;
  }
  RunFrames(state, static_cast<int>(kCount), [&] {
    for (std::size_t i = 0; i < kCount; ++i) {
      targets[i] = tweens[i].step(kDtMs, true);
      Loop(tweens[i], yoyo[i]);
    }
    benchmark::DoNotOptimize(targets.data());
  });
}
BENCHMARK(BM_TweenyFloat10k);

// BM_TweenRect1k's workload: 1,000 UI rectangles each moving by (100, 0) with OutQuad in 0.4 s,
// then by (0, 100) with InOutBack in 0.3 s, yoyo forever.
void BM_TweenyRect1k(benchmark::State& state) {
  constexpr std::size_t kCount = 1000;
  platform::World world;
  std::vector<platform::RectTransform*> rects;
  std::vector<tweeny::tween<float, float>> tweens;
  tweens.reserve(kCount);
  for (std::size_t i = 0; i < kCount; ++i) {
    auto* obj = world.CreateObject("Rect");
    rects.push_back(platform::AddRectTransform(obj));
    const platform::Vec2 p = rects.back()->AnchoredPosition();
    auto tween = tweeny::from(p.x, p.y).to(p.x + 100, p.y).during(400);
    Via(tween, Easing::OutQuad);
    tween.to(p.x + 100, p.y + 100).during(300);
    Via(tween, Easing::InOutBack);
    tweens.push_back(std::move(tween));
  }
  RunFrames(state, static_cast<int>(kCount), [&] {
    for (std::size_t i = 0; i < kCount; ++i) {
      const auto& v = tweens[i].step(kDtMs, true);
      rects[i]->SetAnchoredPosition({v[0], v[1]});
      Loop(tweens[i], true);
    }
  });
}
BENCHMARK(BM_TweenyRect1k);

}  // namespace
