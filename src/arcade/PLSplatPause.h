#pragma once
// The pause button of the splat game and the overlay that dims the game while it is paused.
#include <memory>

#include "arcade/IGameObject.h"
#include "platform/gui/Image.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "tween/Tweener.h"
#include "ui/CTapHandler.h"

namespace Velgra::Peeklet {

class PLSplatPause : public platform::Component, public Kibero::ArcadeShooting::IGameObject {
 public:
  PLSplatPause() { Bind(_tweener); }
  // Scene data.
  platform::Ref<platform::Image> btnPause;
  platform::SpritePtr spritePlay;   // shown while paused
  platform::SpritePtr spritePause;  // shown while running
  platform::Ref<platform::Image> imgOverlay;

  void InitGameObject(Kibero::ArcadeShooting::KArcShootGameController& gc) override;
  void UpdateGameObject(float) override {}

 private:
  void ShowPaused(bool paused);

  std::unique_ptr<Kibero::Tween::Tweener> _tweener;
  std::unique_ptr<Kibero::UI::CTapHandler> m_tap;
};

}  // namespace Velgra::Peeklet
