/*
 * Drives the level menu: it collects the menu objects and screens under the root, waits for the
 * content system to be initialised and opens the first screen. A choice is written into that
 * system from the outside in: category, pack, game, gameplay, level index. ShowLevelBg then reads
 * the selected game back, requests the level's background and opens the gameplay screen when the
 * picture arrives. The bonus path opens its own screen directly.
 */
#include "kids/PLHogMenu.h"

#include <algorithm>

#include "audio/KAudioSystem.h"
#include "core/KCoreExt.h"
#include "core/KEngine.h"
#include "kids/Constants.h"
#include "kids/MenuSwitch.h"
#include "kids/PLHogMenuHogItem.h"
#include "kids/PLHogMenuScreenBase.h"
#include "kids/PLHogSystem.h"
#include "kids/PLSystem.h"
#include "platform/scene/GameObject.h"
#include "promo/VGPromoSidebar.h"
#include "promo/VGPromoSystem.h"
#include "util/StringExt.h"

namespace Velgra::Peeklet {

using namespace Velgra::Hog;

namespace {

// Null entries are skipped and the first match wins; callers must handle a null result.
CategoryPtr FindCategory(const PLHogSystem& hs, std::string_view id) {
  for (const CategoryPtr& c : hs.AllCategories())
    if (c && c->id == id) return c;
  return nullptr;
}

}  // namespace

Kibero::Core::KEngine* PLHogMenu::Engine() const { return SceneStarter ? SceneStarter->Engine() : nullptr; }

void PLHogMenu::InitSceneController(Kibero::Core::ISceneStarter& sceneStarter) {
  SceneStarter = &sceneStarter;
  Kibero::Core::KEngine* engine = sceneStarter.Engine();
  HogSystem = engine->GetSystem<PLHogSystem>();
  if (auto* audio = engine->GetSystem<Kibero::Audio::KAudioSystem>())
    SfxManager = audio->GetManager<Kibero::Audio::KSfxManager>();
  _taskLoader = engine->GetSystem<Kibero::Tasks::KTaskQueue>();
  _alert = engine->GetSystem<VGAlertSystem>();
  _system = engine->GetSystem<PLSystem>();
  if (auto* promo = engine->GetSystem<Promo::VGPromoSystem>(false))
    _promoSidebar = promo->GetController<Promo::VGPromoSidebar>();

  // Must follow the lookups above, since the system and the sound manager are passed by their
  // present values.
  BindMusicAndSoundSwitches(*this, btnBgm.Get(), btnSfx.Get(), renderCamera.Get(), _system, SfxManager);

  _menuObjects.clear();
  _screens.clear();
  for (IMenuObject* obj : platform::FindComponents<IMenuObject>(rootObject.Get())) {
    // The controller is set before the init call, so an object can already use MainController
    // there.
    obj->SetMainController(this);
    obj->InitMenuObject();
    _menuObjects.push_back(obj);
    if (auto* screen = dynamic_cast<PLHogMenuScreenBase*>(obj)) {
      // Every screen starts hidden; StartMenu later opens the one that fits the selection.
      screen->Show(false, true);
      _screens[screen->Id()] = screen;  // a later screen with the same id wins
    }
  }

  Listen(OnTapHogItem, [this](PLHogMenuHogItem& item) { OnTapHog(item); });

  PLHogSystem* hs = HogSystem.Get();
  if (!hs) return;
  // Content that is ready starts the menu at once; otherwise the start waits for the first value
  // pushed.
  if (hs->HasInit.Value())
    StartMenu();
  else
    _hasInit = hs->HasInit.Subscribe([this](const bool&) { StartMenu(); });
}

void PLHogMenu::UpdateSceneController(float dt) {
  // Only the objects collected in InitSceneController are ticked.
  for (IMenuObject* obj : _menuObjects) obj->UpdateMenuObject(dt);
}

PLHogMenuScreenBase* PLHogMenu::Screen(const std::string& id) const {
  auto it = _screens.find(id);
  return it == _screens.end() ? nullptr : it->second;
}

void PLHogMenu::StartMenu() {
  _hasInit.Reset();  // runs once, at the first value pushed into HasInit
  PLHogSystem* hs = HogSystem.Get();
  if (!hs) return;
  // A gameplay that is still selected means a level was chosen before, so the menu reopens on that
  // choice's screen instead of the pack list.
  if (hs->SelectedGameplay()) {
    OnStarted.Invoke();
    GamePtr game = hs->SelectedGame();
    ChangeScreen(game && game->mode == GameBonus ? ScreenSelectBonus : ScreenSelectGameplay, false);
    return;
  }
  if (CategoryPtr cat = FindCategory(*hs, Constants::DefaultCategoryId)) hs->SetSelectedCategory(cat);
  OnStarted.Invoke();
  ChangeScreen(ScreenSelectHog, false);
}

void PLHogMenu::ChangeScreen(const std::string& id, bool playSfx) {
  if (playSfx) PlayTapSfx();
  if (auto* sidebar = _promoSidebar.Get()) {
    // The promo sidebar is hidden on the bonus screen alone and shown for any other id.
    if (id == ScreenSelectBonus)
      sidebar->Hide();
    else
      sidebar->Show();
  }
  for (auto& [screenId, screen] : _screens) {
    if (Kibero::StringExt::CompareStandard(screenId, id))
      screen->Show(true);
    else if (screen->IsShowing() || screen->IsFadingIn())
      screen->Show(false);
  }
}

void PLHogMenu::ChangeScene(const std::string& sceneId, bool playSfx) {
  if (playSfx) PlayTapSfx();
  Kibero::KCoreExt::LoadScene(_taskLoader.Get(), sceneId);
}

void PLHogMenu::ToMainScene() {
  // The selection is what StartMenu reads to pick its first screen, so it is cleared before
  // leaving for the main menu.
  if (auto* hs = HogSystem.Get()) hs->ClearSelected();
  ChangeScene(Constants::SceneMainMenu);
}

void PLHogMenu::PlayTapSfx() {
  if (auto* sfx = SfxManager.Get()) sfx->PlaySound(Constants::SfxTap);
}

void PLHogMenu::OnTapHog(PLHogMenuHogItem& item) {
  PlayTapSfx();
  PLHogSystem* hs = HogSystem.Get();
  HogPtr hog = item.Model;
  if (!hs || !hog) return;
  // Must be read before the next line overwrites it, or every tap would look like the same pack.
  HogPtr before = hs->SelectedHog();
  hs->SetSelectedHog(hog);
  GamePtr game = hog->GetGameModel(GameNormal);
  if (!game) return;
  hs->SetSelectedGame(game);
  // a different pack (or none browsed yet) opens on its first level
  GameplayPtr shown = game->GetGameplay(GameplayNormal);
  // The same pack keeps its place: with level index 4 selected, tapping that pack again does not
  // reset it, while another pack starts at 0.
  const bool samePack = before && before->id == hog->id && hs->SelectedGameplay();
  if (!samePack && shown) {
    hs->SetSelectedGameplay(shown);
    hs->SetSelectedLevelIndex(0);
  }
  ShowLevelBg("challenge", hs->SelectedLevelIndex());
}

// Each step needs the one before it. A missing link ends the method with the earlier choices
// already written and the screen unchanged.
void PLHogMenu::SelectNormalHog(const std::string& hogId) {
  PlayTapSfx();
  PLHogSystem* hs = HogSystem.Get();
  if (!hs) return;
  CategoryPtr cat = FindCategory(*hs, Constants::DefaultCategoryId);
  if (!cat) return;
  hs->SetSelectedCategory(cat);
  HogPtr hog;
  // The loop has no break, so of several packs with a matching id the last one is taken.
  for (const HogPtr& h : hs->GetHogs(cat->id))
    if (h && Kibero::StringExt::CompareStandard(h->id, hogId)) hog = h;
  if (!hog) return;
  hs->SetSelectedHog(hog);
  GamePtr game = hog->GetGameModel(GameNormal);
  if (!game) return;
  hs->SetSelectedGame(game);
  GameplayPtr gameplay = game->GetGameplay(GameplayNormal);
  if (!gameplay) return;
  hs->SetSelectedGameplay(gameplay);
  hs->SetSelectedLevelIndex(0);
  ShowLevelBg(GameplayNormal, 0);
}

void PLHogMenu::ToBonusLevel() {
  PLHogSystem* hs = HogSystem.Get();
  if (!hs) return;
  CategoryPtr cat = FindCategory(*hs, "bonus");
  if (!cat) return;
  hs->SetSelectedCategory(cat);
  std::vector<HogPtr> hogs = hs->GetHogs(cat->id);
  // Only the first pack of the bonus category is used.
  if (hogs.empty() || !hogs.front()) return;
  hs->SetSelectedHog(hogs.front());
  GamePtr game = hogs.front()->GetGameModel(GameBonus);
  if (!game) return;
  hs->SetSelectedGame(game);
  GameplayPtr gameplay = game->GetGameplay(GameplayBonus);
  if (!gameplay) return;
  hs->SetSelectedGameplay(gameplay);
  hs->SetSelectedLevelIndex(0);
  ChangeScreen(ScreenSelectBonus, false);
}

void PLHogMenu::ShowLevelBg(const std::string& gameplayMode, int levelIdx) {
  PLHogSystem* hs = HogSystem.Get();
  GamePtr game = hs ? hs->SelectedGame() : nullptr;
  GameplayPtr gameplay = game ? game->GetGameplay(gameplayMode) : nullptr;
  // A gameplay found here also proves that hs is set, so it is used unchecked below. An empty
  // level list must stop here, because std::clamp needs an upper bound that is not below the lower
  // one.
  if (!gameplay || gameplay->levels.empty()) return;
  // With five levels, 7 becomes 4 and -1 becomes 0.
  const int idx = std::clamp(levelIdx, 0, static_cast<int>(gameplay->levels.size()) - 1);
  const LevelPtr& level = gameplay->levels[static_cast<std::size_t>(idx)];
  if (!level) return;
  // owned by this menu: a picture that arrives after the menu is gone changes nothing
  hs->CheckBgExistsReturnTexture(
      level->bg, true, true,
      [this](const platform::TexturePtr& texture) {
        // The picture is set before the screen opens, so the screen does not appear over the
        // previous background.
        if (auto* img = bgImg.Get()) img->SetTexture(texture);
        ChangeScreen(ScreenSelectGameplay, false);  // the pack's tap was heard when it was tapped
      },
      this);
}

}  // namespace Velgra::Peeklet
