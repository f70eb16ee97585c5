#pragma once
// A tap button with a press animation: each tap restarts the tween and runs onTap at once.
#include <functional>
#include <memory>

#include "tween/Tweener.h"
#include "ui/CTapHandler.h"

namespace Kibero {

class CommonButton {
 public:
  // Without a tween the button pulses its rectangle to 1.05 and back in 0.1 s each way.
  CommonButton(platform::GameObject* gameObject, std::function<void()> onTap,
               std::shared_ptr<Tween::ITween> tween = nullptr);
  CommonButton(const CommonButton&) = delete;
  CommonButton& operator=(const CommonButton&) = delete;

  // Advances the press animation; the owner calls it every frame.
  void Update(float dt) { _tw.Update(dt); }
  Tween::Tweener& GetTweener() { return _tw; }

 private:
  Tween::Tweener _tw;
  std::function<void()> m_onTap;
  UI::CTapHandler m_tap;
};

}  // namespace Kibero
