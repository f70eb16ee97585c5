#pragma once
// Base of the typed tweens: one CTween of kind T, a loop rule and a completion callback.
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/GameObject.h"
#include "tween/CTween.h"
#include "tween/ITween.h"

namespace Kibero::Tween {

template <typename T>
class CTweenBase : public ITween {
 public:
  CTweenBase(std::string id, TargetType type, platform::GameObject* go, LoopData loop = {})
      : m_tween(type, go, std::move(id)), m_loop(loop) {}

  const std::string& TweenId() const override { return m_tween.Id; }
  bool IsPlaying() const override { return m_tween.IsPlaying(); }
  void Setup() override {}
  void Play() override {}
  void Stop() override { m_tween.Stop(); }
  void FastForward() override { m_tween.FastForward(); }
  // The callback runs on every call that finds the tween not running, also after completion.
  bool UpdateTween(float dt) override {
    if (m_tween.UpdateTween(dt)) return true;
    if (m_callback) m_callback();
    return false;
  }

  CTweenBase& SetLoop(LoopData data) {
    m_loop = data;
    return *this;
  }
  CTweenBase& SetLoop(int count, Loop loop = Loop::Restart) { return SetLoop(LoopData(count, loop)); }
  CTweenBase& SetCompleteCallback(OnCompleteCallback callback) {
    m_callback = std::move(callback);
    return *this;
  }
  CTweenBase& Start() {
    Play();
    return *this;
  }

  CTween<T>& Tween() { return m_tween; }
  const LoopData& GetLoop() const { return m_loop; }

 protected:
  // One node per record, each starting where the previous one ended; By records are relative to
  // that point. valueOf gives a record's value, adjustStart may change the start a node is given.
  template <typename Record, typename ValueOf, typename AdjustStart>
  void PlayPath(const std::vector<Record>& records, ValueOf valueOf, AdjustStart adjustStart) {
    TweenValues cur = m_tween.Values();
    std::vector<TweenLerpData> nodes;
    nodes.reserve(records.size());
    for (const Record& r : records) {
      const TweenValues value = valueOf(r);
      TweenValues end = value;
      if (r.m_tween.m_tweenType == TweenType::By) {
        end = cur;
        for (std::size_t i = 0; i < end.size(); ++i) end[i] += value.At(i);
      }
      nodes.emplace_back(adjustStart(cur), end, r.m_tween);
      cur = end;
    }
    m_tween.Play(std::move(nodes), m_loop);
  }
  template <typename Record, typename ValueOf>
  void PlayPath(const std::vector<Record>& records, ValueOf valueOf) {
    PlayPath(records, valueOf, [](const TweenValues& v) { return v; });
  }

  CTween<T> m_tween;
  LoopData m_loop;
  OnCompleteCallback m_callback;
};

// The id a typed tween gets when none is given.
inline std::string DefaultTweenId(const platform::GameObject* go) { return go ? go->Name() : std::string(); }

}  // namespace Kibero::Tween
