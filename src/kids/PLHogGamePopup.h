#pragma once
// The object popup: a tap on a bar picture shows that object large with its name in capitals,
// until a close area is tapped. The game over closes it at once.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "anim/AnimUtils.h"
#include "anim/Interpolations.h"
#include "content/GameObjectModel.h"
#include "hog/IGameControllerObject.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/scene/Component.h"
#include "platform/scene/Links.h"
#include "ui/CTapHandler.h"

namespace Kibero::Audio {
class KSfxManager;
}

namespace Velgra::Peeklet::Hog {

class PLHogGamePopup : public platform::Component, public Velgra::Hog::IGameControllerObject {
 public:
  static constexpr float MaxSide = 180;

  // Scene data.
  platform::Child<platform::RectTransform> box = nullptr;
  platform::Child<platform::CanvasGroup> canvasGroup = nullptr;
  platform::Child<platform::Text> txtTitle = nullptr;
  platform::Child<platform::Image> imgObj = nullptr;
  std::vector<platform::Child<platform::GameObject>> closeTriggers;

  PLHogGamePopup();
  void InitControllerObj(Velgra::Hog::HogGameController& gc) override;
  void UpdateControllerObj(float dt) override;

  void Show();
  void Hide();
  bool IsTransitioning() const { return _showLerp || _hideLerp; }
  bool IsShown() const { return gameObject()->ActiveSelf(); }

  // The name shown for a catalogue text: the correction table, else letters and blanks only, upper-cased.
  std::string DisplayName(const std::string& text) const;
  std::string DisplayName(const Velgra::Hog::GameObjectModel& model) const;

 private:
  void OnTapHudObject(const Velgra::Hog::GameObjectModel& model);
  void Deactivate();

  std::unique_ptr<Kibero::Anim::Vec2Sequence> _showLerp;
  std::unique_ptr<Kibero::Anim::InterpolationFloat> _hideLerp;
  platform::Lasting<Kibero::Audio::KSfxManager> _sfxManager = nullptr;
  std::map<std::string, std::string> _hackedWords;
  std::vector<std::unique_ptr<Kibero::UI::CTapHandler>> _taps;
  platform::Subscription _showSub, _hideSub;
};

}  // namespace Velgra::Peeklet::Hog
