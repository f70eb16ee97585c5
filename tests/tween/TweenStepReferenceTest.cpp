// The tween step against a plain model of its rules (two optional timers, the curve looked up by
// GetEasing every step, values copied node -> record -> target): every value written must be
// bit-identical, frame by frame, for every curve, lane count, delay, loop rule and node count.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/Timer.h"
#include "tween/CEasings.h"
#include "tween/CTween.h"

using namespace Kibero::Tween;
using Kibero::Chrono::Timer;

namespace {

struct NodeSpec {
  std::vector<float> start, end;
  Easing ease;
  float duration, delay;
};

// One lerp node as the rules state it.
struct ModelNode {
  NodeSpec spec;
  std::optional<Timer> delayTimer, lerpTimer;
  std::vector<float> values;

  void Replay() {
    values = spec.start;
    delayTimer.emplace(spec.delay);
    lerpTimer.reset();
  }
  bool Lerping(float dt) {
    if (delayTimer) {
      if (delayTimer->UpdateTimer(dt)) return true;
      lerpTimer.emplace(spec.duration);
      delayTimer.reset();
      return true;
    }
    if (lerpTimer) {
      lerpTimer->UpdateTimer(dt);
      const float p = spec.duration > 0 ? lerpTimer->GetCurrentTime() / spec.duration : 2.0f;
      if (p > 1.0f) {
        lerpTimer.reset();
        return false;
      }
      for (std::size_t i = 0; i < values.size(); ++i) {
        const float e = std::clamp(CEasings::GetEasing(p, spec.ease), 0.0f, 1.0f);
        values[i] = spec.start[i] + e * (spec.end[i] - spec.start[i]);
      }
      return true;
    }
    return false;
  }
  void Done() {
    delayTimer.reset();
    lerpTimer.reset();
    values = spec.end;
  }
  void Swap() { std::swap(spec.start, spec.end); }
};

// A lerper and its tween as the rules state them; returns what UpdateTween returns and fills the
// values and node index the target is given (none when nothing is written).
struct ModelTween {
  std::vector<ModelNode> nodes;
  LoopData loop;
  int curLoop = 0, delta = 1, curIdx = 0;
  bool playing = true;

  ModelTween(const std::vector<NodeSpec>& specs, LoopData loopData) : loop(loopData) {
    for (const auto& s : specs) nodes.push_back({s, {}, {}, {}});
    curLoop = loop.m_loopCount;
    for (auto& n : nodes) n.Replay();
  }
  bool ShouldLoop() {
    const int count = static_cast<int>(nodes.size());
    const int finished = curIdx;
    curIdx += delta;
    if (curIdx >= 0 && curIdx < count) return true;
    if (curLoop == 0) {
      curIdx = std::clamp(curIdx, 0, count - 1);
      return false;
    }
    if (loop.m_loopType == Loop::Yoyo) {
      delta = -delta;
      curIdx = finished;
      for (auto& n : nodes) n.Swap();
    } else {
      curIdx = 0;
    }
    if (curLoop > 0) --curLoop;
    for (auto& n : nodes) n.Replay();
    return true;
  }
  bool Update(float dt, std::optional<std::vector<float>>& written, int& writtenIdx) {
    written.reset();
    if (!playing) return false;
    ModelNode& node = nodes[static_cast<std::size_t>(curIdx)];
    if (node.Lerping(dt)) {
      written = node.values;
      writtenIdx = curIdx;
      return true;
    }
    node.Done();
    std::vector<float> ends = node.values;
    const bool more = ShouldLoop();
    if (!more) {
      // the tween's own SetDone: the node at the (clamped) index to its end values
      nodes[static_cast<std::size_t>(curIdx)].Done();
      ends = nodes[static_cast<std::size_t>(curIdx)].values;
      playing = false;
    }
    written = ends;
    writtenIdx = curIdx;
    return more;
  }
};

struct RecordingTarget : ITweenTarget<TweenColorData> {
  std::optional<TweenValues> written;
  int writtenIdx = -1;
  TweenColorData& GetTargetData(TweenColorData& data) override { return data; }
  bool SetTargetData(const TweenColorData& data) override {
    written = data.TargetData;
    writtenIdx = data.CurIdx;
    return true;
  }
};

TweenValues ValuesOf(const std::vector<float>& v) {
  TweenValues out;
  out.resize(v.size());
  for (std::size_t i = 0; i < v.size(); ++i) out[i] = v[i];
  return out;
}

// Tweens that cover the step's branches: every curve and one value outside the table, 1, 2 and 4
// lanes, zero and non-zero delays, a zero duration, one to three nodes, play once, a few passes
// or forever, restart and yoyo.
std::vector<std::pair<std::vector<NodeSpec>, LoopData>> Cases() {
  std::vector<std::pair<std::vector<NodeSpec>, LoopData>> cases;
  const std::size_t laneCounts[] = {1, 2, 4};
  const int loopCounts[] = {-1, 0, 1, 3};
  for (int i = 0; i < 312; ++i) {
    const std::size_t lanes = laneCounts[i % 3];
    const int nodeCount = 1 + i % 3;
    std::vector<NodeSpec> nodes;
    for (int n = 0; n < nodeCount; ++n) {
      NodeSpec s;
      for (std::size_t l = 0; l < lanes; ++l) {
        s.start.push_back(-3.7f * static_cast<float>(l + 1) + 0.1f * static_cast<float>(i));
        s.end.push_back(250.3f + 17.1f * static_cast<float>(l) - 1.3f * static_cast<float>(n + i % 7));
      }
      s.ease = static_cast<Easing>((i + 5 * n) % (kEasingCount + 1));
      s.duration = (i + n) % 29 == 0 ? 0.0f : 0.05f + 0.0137f * static_cast<float>((i * 7 + n) % 61);
      s.delay = (i + n) % 4 == 0 ? 0.1f + 0.01f * static_cast<float>(i % 9) : 0.0f;
      nodes.push_back(s);
    }
    cases.emplace_back(nodes, LoopData(loopCounts[(i / 3) % 4], (i / 12) % 2 ? Loop::Yoyo : Loop::Restart));
  }
  return cases;
}

void ExpectBitIdentical(const TweenValues& got, const std::vector<float>& want, const char* what) {
  ASSERT_EQ(got.size(), want.size()) << what;
  for (std::size_t l = 0; l < want.size(); ++l)
    ASSERT_EQ(std::bit_cast<std::uint32_t>(got[l]), std::bit_cast<std::uint32_t>(want[l]))
        << what << " lane " << l << ": " << got[l] << " vs " << want[l];
}

}  // namespace

TEST(TweenStepReference, EveryWrittenValueIsBitIdenticalToThePlainRules) {
  for (const float dt : {1.0f / 60.0f, 0.25f, 0.0f, 0.0371f}) {
    const auto cases = Cases();
    std::vector<RecordingTarget> targets(cases.size());
    std::vector<std::unique_ptr<CTween<TweenColorData>>> tweens;
    std::vector<ModelTween> models;
    for (std::size_t c = 0; c < cases.size(); ++c) {
      std::vector<TweenLerpData> nodes;
      for (const NodeSpec& s : cases[c].first)
        nodes.emplace_back(ValuesOf(s.start), ValuesOf(s.end),
                           TweenData(TweenType::To, s.ease, s.duration, s.delay));
      tweens.push_back(
          std::make_unique<CTween<TweenColorData>>(&targets[c], std::move(nodes), cases[c].second));
      models.emplace_back(cases[c].first, cases[c].second);
    }
    for (int frame = 0; frame < 400; ++frame) {
      for (std::size_t c = 0; c < cases.size(); ++c) {
        SCOPED_TRACE(testing::Message() << "dt " << dt << " tween " << c << " frame " << frame);
        std::optional<std::vector<float>> want;
        int wantIdx = -1;
        targets[c].written.reset();
        const bool wantRunning = models[c].Update(dt, want, wantIdx);
        ASSERT_EQ(tweens[c]->UpdateTween(dt), wantRunning);
        ASSERT_EQ(targets[c].written.has_value(), want.has_value());
        if (!want) continue;
        ExpectBitIdentical(*targets[c].written, *want, "written");
        ASSERT_EQ(targets[c].writtenIdx, wantIdx);
      }
    }
  }
}
