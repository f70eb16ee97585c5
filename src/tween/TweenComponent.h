#pragma once
// Base of the tween components: a scene component carrying its records in scene data whose
// typed tween is created by Setup (called once by the chainer that collects it).
#include <memory>
#include <string>

#include "platform/scene/Component.h"
#include "tween/ITween.h"
#include "tween/LoopData.h"
#include "tween/TweenCommonData.h"

namespace Kibero::Tween {

template <typename TypedTween>
class TweenComponent : public platform::Component, public ITween {
 public:
  const std::string& TweenId() const override { return m_tweenData.m_id; }
  bool IsPlaying() const override { return m_tween && m_tween->IsPlaying(); }
  void Setup() override { m_tween = CreateTween(m_tweenData.GetTweenObject(gameObject())); }
  void Play() override {
    if (m_tween) m_tween->Play();
  }
  void Stop() override {
    if (m_tween) m_tween->Stop();
  }
  void FastForward() override {
    if (m_tween) m_tween->FastForward();
  }
  bool UpdateTween(float dt) override { return m_tween && m_tween->UpdateTween(dt); }

  // Null until Setup.
  TypedTween* GetTween() const { return m_tween.get(); }

  TweenCommonData m_tweenData;
  TargetType m_type = TargetType::RectTransform;
  LoopData m_loopData;

 protected:
  virtual std::unique_ptr<TypedTween> CreateTween(platform::GameObject* go) = 0;

  std::unique_ptr<TypedTween> m_tween;
};

}  // namespace Kibero::Tween
