#pragma once
// The kids' splat game: the arcade game with its screens, sounds and particles, the end screen
// and the buttons that restart the game or go back to the menu.
#include <string>
#include <string_view>
#include <vector>

#include "arcade/KArcShootGameController.h"
#include "platform/gui/Image.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Links.h"
#include "platform/scene/Ref.h"
#include "ui/KScreenManager.h"

namespace Kibero::Audio {
class KSfxManager;
}
namespace Kibero::Tasks {
class KTaskQueue;
}
namespace Kibero::TwoDee {
class KParticlePool;
}

namespace Velgra::Peeklet {

class PLSplatGame : public Kibero::ArcadeShooting::KArcShootGameController {
 public:
  static constexpr std::string_view ScreenEnd = "end";
  static constexpr std::string_view ParticleEnd = "end";

  // Scene data.
  platform::Ref<Kibero::UI::KScreenManager> screenManager;
  platform::Ref<platform::Image> imgEndLogo;
  std::vector<platform::SpritePtr> endLogoSprites;
  std::string sfxTap = "tap";
  std::string sfxSmartyParty = "smarty_party";

  void InitSceneController(Kibero::Core::ISceneStarter& sceneStarter) override;

  // Buttons.
  void Back();
  void Restart();

  // Saves the best score, plays the tap sound and loads the scene.
  void LoadScene(const std::string& sceneName);
  void PlayTapSfx();

 private:
  void OnEnd();
  void PlaySfx(std::string_view name);

  platform::Lasting<Kibero::Audio::KSfxManager> _sfx = nullptr;
  platform::Lasting<Kibero::Tasks::KTaskQueue> _sceneLoader = nullptr;
  platform::Ref<Kibero::TwoDee::KParticlePool> _particlePool;
};

}  // namespace Velgra::Peeklet
