/*
 * Wires the main menu to the engine's systems at scene start, then forwards each frame to the menu
 * items found under the canvas. The button methods lead to a screen shown by the screen manager, a
 * scene loaded through the task queue, or a request to the parental gate. The screen manager and
 * the gate are tested before use, so a button that needs an absent one does nothing.
 */
#include "kids/PLMenuController.h"

#include "audio/KAudioSystem.h"
#include "content/Settings.h"
#include "core/KCoreExt.h"
#include "core/KEngine.h"
#include "kids/Constants.h"
#include "kids/MenuSwitch.h"
#include "kids/PLParentalSystem.h"
#include "kids/PLSystem.h"
#include "platform/scene/GameObject.h"

namespace Velgra::Peeklet {

// The order matters: the switches take SfxManager as an argument, and the items get this
// controller with its public managers already set.
void PLMenuController::InitSceneController(Kibero::Core::ISceneStarter& sceneStarter) {
  Kibero::Core::KEngine* engine = sceneStarter.Engine();
  _system = engine->GetSystem<PLSystem>();
  if (auto* audio = engine->GetSystem<Kibero::Audio::KAudioSystem>()) {
    BgmManager = audio->GetManager<Kibero::Audio::KBgmManager>();
    SfxManager = audio->GetManager<Kibero::Audio::KSfxManager>();
  }

  BindMusicAndSoundSwitches(*this, btnBgm.Get(), btnSfx.Get(), renderCamera.Get(), _system, SfxManager);

  _sceneLoader = engine->GetSystem<Kibero::Tasks::KTaskQueue>();
  _alert = engine->GetSystem<VGAlertSystem>();
  _gate = engine->GetSystem<PLParentalSystem>(false);
  if (auto* screens = screenManager.Get()) {
    screens->InitScreenManager(&sceneStarter);
    Bind(screenManager);
    // The tap sounds here for every screen about to show, so the ToScreen methods play none of
    // their own.
    Listen(screens->OnShow, [this](const Kibero::UI::ShowEv& ev) {
      if (ev.IsWillShow()) PlaySfx(Constants::SfxTap);
    });
  }

  // Emptied first so that a second init does not leave an item listed twice and updated twice per
  // frame.
  _menuItems.clear();
  for (IMenuItem* item : platform::FindComponents<IMenuItem>(rootCanvas.Get())) {
    item->InitMenuItem(sceneStarter, *this);
    _menuItems.push_back(item);
  }
}

void PLMenuController::UpdateSceneController(float dt) {
  for (IMenuItem* item : _menuItems) item->UpdateMenuItem(dt);
}

void PLMenuController::ToScreenMain() {
  if (auto* screens = screenManager.Get()) screens->ShowScreen(ScreenMain);
}

void PLMenuController::ToScreenMini() {
  if (auto* screens = screenManager.Get()) screens->ShowScreen(ScreenMini);
}

void PLMenuController::ToScreenStickers() {
  if (auto* screens = screenManager.Get()) screens->ShowScreen(ScreenStickers);
}

void PLMenuController::ToGrownUps() {
  auto* gate = _gate.Get();
  if (!gate) return;
  // The answer comes later, when the menu may be gone, so the callback holds a Ref and tests it
  // instead of capturing this.
  platform::Ref<PLMenuController> self(this);
  gate->Show([self] {
    if (auto* menu = self.Get())
      if (auto* screens = menu->screenManager.Get()) screens->ShowScreen(menu->ScreenGrownUps);
  });
}

// No screen is shown here, so the tap played from OnShow does not sound and is played directly.
void PLMenuController::ToSceneSelect() {
  PlaySfx(Constants::SfxTap);
  Kibero::KCoreExt::LoadScene(_sceneLoader.Get(), Hog::Settings::SceneMenu);
}

void PLMenuController::SelectMini(const std::string& sceneName) {
  PlaySfx(Constants::SfxPlayMiniGame);
  PlaySfx(Constants::SfxTap);
  Kibero::KCoreExt::LoadScene(_sceneLoader.Get(), sceneName);
}

void PLMenuController::MoreGames() {
  // a way out of the app: it opens only on a grown-up's correct answer at the parental gate
  if (auto* gate = _gate.Get()) gate->OpenUrl(moreGamesUrl.Get());
}

void PLMenuController::PlaySfx(const std::string& id) {
  if (auto* sfx = SfxManager.Get()) sfx->PlaySound(id);
}

}  // namespace Velgra::Peeklet
