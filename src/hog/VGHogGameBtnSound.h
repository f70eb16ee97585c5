#pragma once
// A music or sound switch of the level: follows the audio managers and switches them directly.
#include <functional>
#include <map>
#include <memory>

#include "hog/IGameControllerObject.h"
#include "platform/gui/Image.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Links.h"
#include "ui/CTapHandler.h"

namespace Kibero::Audio {
class KBgmManager;
class KSfxManager;
}  // namespace Kibero::Audio

namespace Velgra::Hog {

class VGHogGameBtnSound : public platform::Component, public IGameControllerObject {
 public:
  enum class Type : int { Sfx = 0, Bgm = 1 };

  // Scene data.
  Type type = Type::Sfx;
  platform::Child<platform::Image> img = nullptr;
  platform::SpritePtr sprOn, sprOff;

  bool IsOn() const { return _isOn; }
  void SetIsOn(bool on);

  void InitControllerObj(HogGameController& gc) override;
  void UpdateControllerObj(float /*dt*/) override {}
  void Tap();

 private:
  platform::Lasting<Kibero::Audio::KBgmManager> _bgm = nullptr;
  platform::Lasting<Kibero::Audio::KSfxManager> _sfx = nullptr;
  std::map<Type, std::function<void(bool)>> _handlers;
  bool _isOn = true;
  std::unique_ptr<Kibero::UI::CTapHandler> _tap;
};

}  // namespace Velgra::Hog
