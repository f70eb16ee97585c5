#pragma once
// A tween of one property kind T: a lerper over lerp nodes whose values a target adapter writes
// into the scene object every frame. Nothing moves unless the owner calls UpdateTween.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tween/LoopData.h"
#include "tween/TweenLerper.h"
#include "tween/TweenTargetFactory.h"

namespace Kibero::Tween {

template <typename T>
class CTween {
 public:
  CTween(TargetType type, platform::GameObject* go, std::string id)
      : m_owned(TweenTargetFactory<T>::Create(type, go)), Id(std::move(id)) {
    m_target = m_owned.get();
  }
  // The target is borrowed and must outlive the tween.
  CTween(ITweenTarget<T>* target, std::string id) : m_target(target), Id(std::move(id)) {}
  CTween(ITweenTarget<T>* target, std::vector<TweenLerpData> nodes, LoopData loopData = {})
      : m_target(target) {
    Play(std::move(nodes), loopData);
  }
  CTween(ITweenTarget<T>* target, TweenLerpData node) : m_target(target) { Play(std::move(node), {}); }
  CTween(const CTween&) = delete;
  CTween& operator=(const CTween&) = delete;

  // A paused tween is still playing.
  bool IsPlaying() const { return m_lerper.has_value(); }
  bool IsPaused() const { return m_isPaused; }
  bool HasTarget() const { return m_target != nullptr; }
  ITweenTarget<T>* Target() const { return m_target; }

  // Restarts from the node starts; a running lerper is dropped without completing.
  void Play(std::vector<TweenLerpData> nodes, LoopData loopData) {
    m_lerper.emplace(m_values, std::move(nodes), loopData);
  }
  void Play(TweenLerpData node, LoopData loopData) {
    std::vector<TweenLerpData> nodes;
    nodes.push_back(std::move(node));
    Play(std::move(nodes), loopData);
  }
  void Pause() { m_isPaused = true; }
  void Resume() { m_isPaused = false; }
  // The property keeps its current value.
  void Stop() { m_lerper.reset(); }
  void FastForward() {
    if (!m_lerper) return;
    m_lerper->FastForward();
    Write();
    m_lerper.reset();
  }

  bool UpdateTween(float dt) {
    if (!m_lerper) return m_isPaused;
    if (m_isPaused) {
      if (m_target && !m_target->IsAlive()) return TargetGone();
      return true;
    }
    const bool running = m_lerper->Lerping(dt);
    if (!running) m_lerper->SetDone();
    // A target that is gone writes nothing; its tween is then complete.
    if (m_target && !m_target->SetTargetData(m_values)) return TargetGone();
    if (!running) m_lerper.reset();
    return running;
  }

  // The live property values.
  TweenValues Values() {
    if (m_target) m_target->GetTargetData(m_values);
    return m_values.TargetData;
  }
  void SetValues(const TweenValues& values) {
    m_values.TargetData = values;
    Write();
  }
  // The record the lerper writes into (its CurIdx is the playing node).
  const T& Record() const { return m_values; }

 private:
  void Write() {
    if (m_target) m_target->SetTargetData(m_values);
  }
  bool TargetGone() {
    m_lerper.reset();
    m_isPaused = false;
    return false;
  }

  // What a step reads first, together.
  ITweenTarget<T>* m_target = nullptr;
  bool m_isPaused = false;
  std::optional<TweenLerper> m_lerper;
  T m_values;
  std::unique_ptr<ITweenTarget<T>> m_owned;

 public:
  std::string Id;
};

}  // namespace Kibero::Tween
