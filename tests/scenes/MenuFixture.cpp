/*
 * Implements the fixture helpers that read the loader and the menu screens, and the walk from the
 * main menu to a settled pack list.
 */
#include "scenes/MenuFixture.h"

#include "kids/PLHogMenuScreenBase.h"
#include "scenes/MenuScene.h"
#include "scenes/engine/BuildEngine.h"
#include "ui/VGSceneLoader.h"

namespace peeklet::test {

void StandInScene(platform::World& world) { scenes::BuildEngine(world); }

bool MenuFixture::SceneLoaderBusy() {
  auto* engine = Kibero::Core::KEngine::Instance();
  auto* loader = engine ? engine->GetSystem<Velgra::VGSceneLoader>(false) : nullptr;
  // A missing engine or loader counts as not busy.
  return loader && (loader->IsBusy() || loader->IsFading());
}

std::string MenuFixture::ShownScreen() {
  std::string shown;
  // Joins ids with commas: two screens showing at once give "a,b", so a wait for one id goes on
  // until the other is gone.
  for (auto* screen : world.FindAll<Velgra::Peeklet::PLHogMenuScreenBase>())
    if (screen->IsShowing()) shown += (shown.empty() ? "" : ",") + screen->Id();
  return shown;
}

void MenuFixture::OpenLevelMenu() {
  // the buttons rise into place one after another; the catalogue is ready meanwhile
  Step(150);
  ASSERT_TRUE(StepUntilServed([&] { return Hog()->HasInit.Value(); }));
  Tap(scenes::menu_path::kPlay);
  ASSERT_TRUE(WaitScene("MenuHiddenObjects"));
  ASSERT_TRUE(StepUntil([&] { return ShownScreen() == "select_hog"; }));
}

}  // namespace peeklet::test
