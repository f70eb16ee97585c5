#pragma once
// The hint button: asks the controller for a hint; pulses while hints remain, dims when none do.
#include <memory>

#include "hog/IGameControllerObject.h"
#include "platform/gui/Image.h"
#include "platform/scene/Component.h"
#include "platform/scene/Links.h"
#include "platform/scene/Ref.h"
#include "tween/Tweener.h"
#include "ui/CTapHandler.h"

namespace Velgra::Hog {

class HogGameBtnHint : public platform::Component, public IGameControllerObject {
 public:
  HogGameBtnHint() { Bind(_twTap); }
  static constexpr float DimmedAlpha = 0.7f;

  // Scene data.
  platform::Child<platform::Image> img = nullptr;

  void InitControllerObj(HogGameController& gc) override;
  void UpdateControllerObj(float) override {}
  void Tap();

 private:
  platform::Ref<HogGameController> _gc;
  std::unique_ptr<Kibero::Tween::Tweener> _twTap;
  std::unique_ptr<Kibero::UI::CTapHandler> _tap;
};

}  // namespace Velgra::Hog
