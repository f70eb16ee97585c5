/*
 * Declares the demo's tab model, the two tab parts and the controller that ties them to the scene.
 * The public fields are the scene's links and data; InitSceneController reads them, so they have
 * to be set before it runs. Private members hold the systems found then and the state of the
 * loader and screen switch.
 */
#pragma once
// The controller of the "Widgets" scene: wires the framework widgets of the scene to the engine's
// systems and steps them every frame.
#include <memory>
#include <string>
#include <vector>

#include "audio/KSfxManager.h"
#include "core/ISceneController.h"
#include "effects/KParticlePlayer.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "platform/scene/Component.h"
#include "platform/scene/Links.h"
#include "platform/scene/Ref.h"
#include "ui/CTapHandler.h"
#include "ui/ITab.h"
#include "ui/KScreenManager.h"
#include "ui/KTouchSurface.h"
#include "ui/TabController.h"
#include "ui/VGAlertSystem.h"
#include "ui/VGBtnToggle.h"
#include "ui/VGLoader.h"
#include "ui/VGSceneLoader.h"

namespace scenes::widgets {

// What one tab shows. TabBar uses only the title, while TabContent also loads the pictures by
// resource name.
struct TabModel {
  std::string title;
  std::vector<std::string> pictures;  // sprite resources
};

// A tab button; tapping it makes its tab current.
class TabBar : public platform::Component, public Velgra::ITabBar<TabModel> {
 public:
  platform::Ref<platform::Image> background;
  // OnTabShow swaps between these two, so both are needed before the first tab is shown.
  platform::SpritePtr idle, current;
  platform::Ref<platform::Text> label;

  void InitTab(Kibero::Core::ISceneStarter*, Velgra::TabController<TabModel>* controller, int idx) override;
  void SetTabData(const TabModel* model) override;
  void OnTabShow(bool flag) override;
  // The bar changes only when its tab is shown or hidden and has nothing to do per frame.
  void UpdateTab(float) override {}

 private:
  // Empty until InitTab, because the handler needs the controller and the index it is given there.
  std::unique_ptr<Kibero::UI::CTapHandler> m_tap;
};

// A tab page: a title and a row of pictures.
class TabContent : public platform::Component, public Velgra::ITabContent<TabModel> {
 public:
  platform::Ref<platform::Text> label;
  // Fixed slots, reused for each model; their number limits how many pictures a page can show.
  std::vector<platform::Ref<platform::Image>> pictures;

  void InitTab(Kibero::Core::ISceneStarter*, Velgra::TabController<TabModel>*, int) override {}
  void SetTabData(const TabModel* model) override;
  // Switches the whole page object, which also stops the sway in UpdateTab.
  void OnTabShow(bool flag) override { gameObject()->SetActive(flag); }
  void UpdateTab(float dt) override;

 private:
  float m_time = 0;
};

class WidgetsDemo : public platform::Component, public Kibero::Core::ISceneController {
 public:
  // Scene data.
  platform::Ref<Kibero::UI::KScreenManager> screens;
  platform::Ref<Kibero::UI::KTouchSurface> touchSurface;
  platform::Ref<Kibero::TwoDee::KParticlePlayer> particles;
  platform::Ref<Velgra::VGBtnToggle> musicToggle;
  Velgra::TabConfig tabConfig;
  std::vector<TabModel> tabModels;
  platform::Ref<platform::Text> status;
  // Has to match the id of an effect that the particle player knows.
  std::string burstParticleId = "burst";

  void InitSceneController(Kibero::Core::ISceneStarter& sceneStarter) override;
  void UpdateSceneController(float dt) override;

  // What the scene's buttons do.
  void SwitchScreen();
  void ShowAlert();
  void ShowLoader();
  void RestartScene();
  void PlayGoodJob();

 private:
  void SetStatus(const std::string& text);

  // This and the three pointers below stay null when the engine does not have the system, so each
  // use checks first.
  platform::Lasting<Velgra::VGAlertSystem> m_alert = nullptr;
  platform::Lasting<Velgra::VGLoader> m_loader = nullptr;
  platform::Lasting<Velgra::VGSceneLoader> m_sceneLoader = nullptr;
  platform::Lasting<Kibero::Audio::KSfxManager> m_sfx = nullptr;
  // Made in InitSceneController and owned here; the tab bars' tap handlers point to it.
  std::unique_ptr<Velgra::TabController<TabModel>> m_tabs;
  // Seconds until the loader is hidden; zero or less means that none is pending.
  float m_loaderLeft = 0;
  // Assumes that screen "a" is the one showing at the start, so the first switch goes to "b".
  bool m_onA = true;
};

}  // namespace scenes::widgets
