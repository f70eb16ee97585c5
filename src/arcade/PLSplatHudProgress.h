/*
 * Declares a HUD part that is driven by controller events and needs its per-frame update only to
 * advance the score flash.
 */
#pragma once
// The splat game's score, best score and time left; the score flashes on every hit.
#include <memory>
#include <string>

#include "anim/Interpolations.h"
#include "arcade/IGameObject.h"
#include "platform/base/Math.h"
#include "platform/gui/Text.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Velgra::Peeklet {

class PLSplatHudProgress : public platform::Component, public Kibero::ArcadeShooting::IGameObject {
 public:
  // Compared with the tag of the tapped object's model to choose the flash colour.
  std::string BonusTag = "bonus";

  // Scene data.
  platform::Ref<platform::Text> txtHighScore;
  platform::Ref<platform::Text> txtCurScore;
  platform::Ref<platform::Text> txtTime;

  void InitGameObject(Kibero::ArcadeShooting::KArcShootGameController& gc) override;
  void UpdateGameObject(float dt) override;

 private:
  static void Show(const platform::Ref<platform::Text>& label, int value);
  void Flash(platform::Color from);
  void ApplyFlash(float t);

  // Null until InitGameObject has run, so UpdateGameObject tests it.
  std::unique_ptr<Kibero::Anim::InterpolationFloat> _tweener;
  platform::Color _initColor = platform::Color::White();
  platform::Color _flashColor = platform::Color::White();
  platform::Color _normalColor;
  platform::Color _bonusColor;
  // The last whole second drawn; -1 differs from every time of zero or more, so the first one is
  // drawn.
  int m_shownTime = -1;
};

}  // namespace Velgra::Peeklet
