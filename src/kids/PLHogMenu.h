#pragma once
// The level menu's scene controller: shows its screens with fades, writes the player's choices
// into the content system's selection and loads the level.
#include <map>
#include <string>
#include <vector>

#include "audio/KSfxManager.h"
#include "core/ISceneController.h"
#include "core/ISceneStarter.h"
#include "core/KTaskQueue.h"
#include "platform/base/Event.h"
#include "platform/gui/Camera.h"
#include "platform/gui/RawImage.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "ui/VGAlertSystem.h"
#include "ui/VGBtnToggle.h"

namespace Kibero::Core {
class KEngine;
}
namespace Velgra::Promo {
class VGPromoSidebar;
}

namespace Velgra::Peeklet {

class PLHogSystem;
class PLSystem;
class PLHogMenuHogItem;
class PLHogMenuScreenBase;

class PLHogMenu : public platform::Component, public Kibero::Core::ISceneController {
 public:
  // A part of the level menu that the controller sets up and ticks.
  class IMenuObject {
   public:
    virtual ~IMenuObject() = default;
    virtual PLHogMenu* MainController() const = 0;
    virtual void SetMainController(PLHogMenu* controller) = 0;
    virtual void InitMenuObject() = 0;
    virtual void UpdateMenuObject(float dt) = 0;
  };

  static constexpr const char* SceneGameplay = "GameHiddenObjects";
  static constexpr const char* ScreenSelectHog = "select_hog";
  static constexpr const char* ScreenSelectGameplay = "select_gameplay";
  static constexpr const char* ScreenSelectBonus = "select_bonus";
  static constexpr const char* GameNormal = "normal";
  static constexpr const char* GameplayNormal = "picture";
  static constexpr const char* GameBonus = "bonus";
  static constexpr const char* GameplayBonus = "bonus";

  platform::Event<PLHogMenu, PLHogMenuHogItem&> OnTapHogItem;
  platform::Event<PLHogMenu> OnStarted;

  platform::Ref<PLHogSystem> HogSystem;
  Kibero::Core::ISceneStarter* SceneStarter = nullptr;
  platform::Ref<Kibero::Audio::KSfxManager> SfxManager;
  Kibero::Core::KEngine* Engine() const;

  // Scene data.
  platform::Ref<platform::Camera> renderCamera;
  std::string btnResourcePath;
  platform::Ref<platform::GameObject> rootObject;
  platform::Ref<platform::RawImage> bgImg;
  platform::Ref<VGBtnToggle> btnBgm, btnSfx;

  void InitSceneController(Kibero::Core::ISceneStarter& sceneStarter) override;
  void UpdateSceneController(float dt) override;

  void ChangeScreen(const std::string& id, bool playSfx);
  void ToSelectHogScreen() { ChangeScreen(ScreenSelectHog, true); }
  void ToSelectGameplayScreen() { ChangeScreen(ScreenSelectGameplay, true); }
  // playSfx false: the tap that asked for it was heard already.
  void ChangeScene(const std::string& sceneId, bool playSfx = true);
  void ToMainScene();
  void ToBonusLevel();
  void SelectNormalHog(const std::string& hogId);
  void PlayTapSfx();
  // A pack item was tapped: raises OnTapHogItem.
  void TapHogItem(PLHogMenuHogItem& item) { OnTapHogItem.Invoke(item); }

  const std::vector<IMenuObject*>& MenuObjects() const { return _menuObjects; }
  PLHogMenuScreenBase* Screen(const std::string& id) const;

 private:
  void StartMenu();
  void OnTapHog(PLHogMenuHogItem& item);
  // Fetches the background of level levelIdx of gameplay (behind the loader when it must be
  // downloaded), shows it and opens "select_gameplay" without a sound of its own (the caller played
  // the tap); nothing once this menu is gone.
  void ShowLevelBg(const std::string& gameplayMode, int levelIdx);

  std::vector<IMenuObject*> _menuObjects;
  std::map<std::string, PLHogMenuScreenBase*> _screens;
  platform::Ref<Kibero::Tasks::KTaskQueue> _taskLoader;
  platform::Ref<VGAlertSystem> _alert;
  platform::Ref<PLSystem> _system;
  platform::Ref<Promo::VGPromoSidebar> _promoSidebar;
  platform::Subscription _hasInit;  // ends with this controller
};

}  // namespace Velgra::Peeklet
