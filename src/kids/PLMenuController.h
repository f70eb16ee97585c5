#pragma once
// The main menu's scene controller: its screens ("main" and "select_mini"), the music and sound
// switches, and what the menu's buttons do.
#include <string>
#include <vector>

#include "audio/KBgmManager.h"
#include "audio/KSfxManager.h"
#include "core/ISceneController.h"
#include "core/KTaskQueue.h"
#include "kids/IMenuItem.h"
#include "platform/gui/Camera.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "ui/KScreenManager.h"
#include "ui/VGAlertSystem.h"
#include "ui/VGBtnToggle.h"
#include "util/PlatformBasedString.h"

namespace Velgra::Peeklet {

class PLSystem;
class PLParentalSystem;

class PLMenuController : public platform::Component, public Kibero::Core::ISceneController {
 public:
  std::string ScreenMain = "main";
  std::string ScreenMini = "select_mini";
  std::string ScreenStickers = "stickers";
  std::string ScreenGrownUps = "grownups";
  // Both managers are set during initialisation and stay empty if the engine has no audio system.
  platform::Ref<Kibero::Audio::KBgmManager> BgmManager;
  platform::Ref<Kibero::Audio::KSfxManager> SfxManager;

  // Scene data.
  platform::Ref<platform::GameObject> rootCanvas;
  platform::Ref<platform::Camera> renderCamera;
  platform::Ref<Kibero::UI::KScreenManager> screenManager;
  Kibero::PlatformBasedString moreGamesUrl;
  platform::Ref<VGBtnToggle> btnBgm, btnSfx;

  void InitSceneController(Kibero::Core::ISceneStarter& sceneStarter) override;
  void UpdateSceneController(float dt) override;

  // Called by the scene's buttons.
  void ToScreenMain();
  void ToScreenMini();
  void ToScreenStickers();
  // The grown-ups' corner opens behind the parental gate.
  void ToGrownUps();
  void ToSceneSelect();
  void SelectMini(const std::string& sceneName);
  void MoreGames();

  // In the order found below rootCanvas, which is also the order of updating.
  const std::vector<IMenuItem*>& MenuItems() const { return _menuItems; }

 private:
  void PlaySfx(const std::string& id);

  // Borrowed pointers, called every frame without a check, so the items must stay alive for as
  // long as updates run.
  std::vector<IMenuItem*> _menuItems;
  platform::Ref<Kibero::Tasks::KTaskQueue> _sceneLoader;
  platform::Ref<VGAlertSystem> _alert;
  platform::Ref<PLSystem> _system;
  platform::Ref<PLParentalSystem> _gate;
};

}  // namespace Velgra::Peeklet
