#pragma once
// Shows a sequence of sprites on a UI image, each for its own duration; the playing lerp node's
// index selects the frame.
#include <memory>
#include <vector>

#include "platform/scene/Component.h"
#include "tween/CTween.h"
#include "tween/ITween.h"
#include "tween/TweenCommonData.h"
#include "tween/TweenRecords.h"

namespace platform {
class Image;
}

namespace Kibero::Tween {

class TweenSpriteAnim : public platform::Component, public ITween, public ITweenTarget<TweenAnimData> {
 public:
  const std::string& TweenId() const override { return m_tweenData.m_id; }
  bool IsPlaying() const override { return m_tween && m_tween->IsPlaying(); }
  void Setup() override;
  void Play() override;
  void Stop() override;
  void FastForward() override;
  bool UpdateTween(float dt) override;
  void Replay();

  TweenAnimData& GetTargetData(TweenAnimData& data) override;
  bool SetTargetData(const TweenAnimData& data) override;
  bool IsAlive() const override { return m_image.Get() != nullptr; }

  TweenCommonData m_tweenData;
  std::vector<SpriteAnimData> m_clips;
  std::vector<platform::Vec2> m_clipPositions;
  LoopData m_loopData;

 private:
  std::unique_ptr<CTween<TweenAnimData>> m_tween;
  platform::Ref<platform::Image> m_image;
};

}  // namespace Kibero::Tween
