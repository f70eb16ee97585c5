#pragma once
// A button with the game's feel: it dips while pressed and, on a tap, plays the tap sound, gives a
// squash-and-stretch pulse and runs its action at once. The action is scene data.
#include <functional>
#include <memory>
#include <string>

#include "anim/KAnimFactory.h"
#include "platform/scene/Component.h"
#include "ui/CGestureHandler.h"

namespace Velgra {

class VGButton : public platform::Component {
 public:
  // Scene data.
  std::function<void()> onTap;
  std::string sfx = "tap";  // empty: silent
  float pressedScale = 0.95f;

  bool Interactable() const { return m_interactable; }
  // A button that is not interactable ignores taps and shows no press.
  void SetInteractable(bool v);
  // What a tap does: sound, pulse, action.
  void Tap();
  bool IsAnimating() const { return m_pulse != nullptr; }

 protected:
  void Awake() override;
  void Update(float dt) override;
  void OnDisable() override;

 private:
  void SetScale(platform::Vec2 s);

  std::unique_ptr<Kibero::UI::CGestureHandler> m_gesture;
  std::unique_ptr<Kibero::Anim::Vec2Sequence> m_pulse;
  platform::Subscription m_pulseScale;
  platform::Vec3 m_baseScale{1, 1, 1};
  bool m_interactable = true;
};

}  // namespace Velgra
