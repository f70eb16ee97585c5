#pragma once
// The end-of-level screen: a win or lose title that rises and pulses, confetti and a sound on a
// win, and the ways on: replay, next level, the gameplay screen, the pack screen or the bonus game.
#include <string>
#include <vector>

#include "anim/VGTweens.h"
#include "hog/IGameControllerObject.h"
#include "platform/gui/Image.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Links.h"
#include "platform/scene/Ref.h"
#include "ui/KScreen.h"

namespace Kibero::Audio {
class KSfxManager;
}
namespace Kibero::TwoDee {
class KParticlePool;
}
namespace Velgra::Promo {
class VGPromoSidebar;
}

namespace Velgra::Peeklet::Hog {

class PLHogGameEnd : public Kibero::UI::KScreen, public Velgra::Hog::IGameControllerObject {
 public:
  PLHogGameEnd() { Bind(_tweener); }
  // The bonus game's category, pack, game mode and gameplay mode.
  static constexpr const char* BonusId = "bonus";

  // Scene data.
  platform::Child<platform::Image> imgTitle = nullptr;
  platform::SpritePtr sprWin, sprLose;
  std::string particleEnd = "confettis";
  std::string sfxWin = "win";
  std::string sfxLose = "lose";
  // Objects shown only after a win (the next-level button).
  std::vector<platform::Child<platform::GameObject>> winOnly;
  // Objects shown only where the bonus game can be started (the bonus button): not in the bonus
  // game itself, nor without a bonus pack.
  std::vector<platform::Child<platform::GameObject>> bonusWay;
  // After a loss the gentle way on (replay) leads its row: first, at loseLeadSize.
  platform::Ref<platform::RectTransform> loseLead;
  platform::Vec2 loseLeadSize{220, 220};

  void InitControllerObj(Velgra::Hog::HogGameController& gc) override;
  void UpdateControllerObj(float) override {}

  void Restart();
  void ToNextLevel();
  void ToGameModeMenu();
  void ToMainMenu();
  void ToBonus();

  bool IsWon() const { return _isWon; }

 private:
  void OnGameOver(bool win);
  bool InBonusGame() const;
  void MarkDone();
  void HideSidebar();

  platform::Ref<Velgra::Hog::HogGameController> _gc;
  platform::Ref<Kibero::TwoDee::KParticlePool> _particlePool;
  VGTweens _tweener;
  platform::Lasting<Kibero::Audio::KSfxManager> _sfx = nullptr;
  bool _isWon = false;
  platform::Vec2 _titlePos;
  platform::Ref<Velgra::Promo::VGPromoSidebar> _promoSidebar;
};

}  // namespace Velgra::Peeklet::Hog
