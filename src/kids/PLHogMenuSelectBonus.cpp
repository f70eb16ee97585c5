/*
 * Pages through the bonus levels with a fixed set of slots. _curStartIdx is the first level of the
 * page, moves by whole pages, and Refresh redraws slots and buttons from it. A tapped slot selects
 * its level, makes sure the background is there and loads the game scene.
 */
#include "kids/PLHogMenuSelectBonus.h"

#include <algorithm>

#include "kids/PLHogMenuBonusItem.h"
#include "kids/PLHogSystem.h"
#include "kids/UiPoint.h"
#include "platform/scene/GameObject.h"

namespace Velgra::Peeklet {

using namespace Velgra::Hog;

namespace {

// A button that cannot be used shows faded.
void SetInteractable(VGButton* button, bool on) {
  if (!button) return;
  button->SetInteractable(on);
  if (auto* img = button->GetComponent<platform::Image>()) img->SetAlpha(on ? 1.0f : 0.35f);
}

}  // namespace

void PLHogMenuSelectBonus::InitMenuObject() {
  if (auto* starter = SceneStarter())
    _particlePool = starter->GetController<Kibero::TwoDee::KParticlePool>(false);
  for (auto& item : items)
    if (auto* i = item.Get()) i->InitItem(*this);
}

void PLHogMenuSelectBonus::Show(bool flag, bool force) {
  PLHogMenuScreenBase::Show(flag, force);
  if (!flag) return;
  // The menu's forced hide at init returns above, so it does not use up this first opening. The
  // Slots test also guards the division below.
  if (!m_shownOnce && Slots() > 0) {
    // back from a bonus level: open on the page that holds it
    m_shownOnce = true;
    PLHogMenu* menu = MainController();
    PLHogSystem* hs = menu ? menu->HogSystem.Get() : nullptr;
    GamePtr game = hs ? hs->SelectedGame() : nullptr;
    if (game && game->mode == PLHogMenu::GameBonus) {
      const int level = std::clamp(hs->SelectedLevelIndex(), 0, std::max(Count() - 1, 0));
      // Integer division rounds down to a page start: level 13 with 6 slots gives 13 / 6 * 6 = 12.
      _curStartIdx = level / Slots() * Slots();
    }
  }
  Refresh();
}

void PLHogMenuSelectBonus::Refresh() {
  PLHogMenu* menu = MainController();
  // The tap sound is played here, so callers that open this screen pass playSfx false to
  // ChangeScreen.
  if (menu) menu->PlayTapSfx();
  PLHogSystem* hs = menu ? menu->HogSystem.Get() : nullptr;
  GameplayPtr gameplay = hs ? hs->SelectedGameplay() : nullptr;
  for (int i = 0; i < Slots(); ++i) {
    PLHogMenuBonusItem* slot = items[static_cast<std::size_t>(i)].Get();
    if (!slot) continue;
    const int level = _curStartIdx + i;
    // a last page that is not full leaves its empty slots hidden
    const bool exists = level < Count();
    slot->gameObject()->SetActive(exists);
    if (!exists) continue;
    const bool done = hs && gameplay && hs->IsLevelDone(*gameplay, level);
    slot->Set(level, thumbnails[static_cast<std::size_t>(level)], done);
    if (auto* pool = _particlePool.Get())
      if (auto* rt = slot->Rt()) pool->Activate(particleAppear, WorldCentre(*rt));
  }
  // With 12 levels and 6 slots, the page starting at 6 is the last, since 6 + 6 is not below 12.
  SetInteractable(btnNext.Get(), _curStartIdx + Slots() < Count());
  SetInteractable(btnPrev.Get(), _curStartIdx > 0);
}

void PLHogMenuSelectBonus::Back() {
  if (_curStartIdx <= 0 || Slots() == 0) return;
  _curStartIdx = std::max(_curStartIdx - Slots(), 0);
  Refresh();
}

void PLHogMenuSelectBonus::Next() {
  if (Slots() == 0 || _curStartIdx + Slots() >= Count()) return;
  _curStartIdx += Slots();
  Refresh();
}

void PLHogMenuSelectBonus::OnTapItem(PLHogMenuBonusItem& item) {
  PLHogMenu* menu = MainController();
  PLHogSystem* hs = menu ? menu->HogSystem.Get() : nullptr;
  GameplayPtr gameplay = hs ? hs->SelectedGameplay() : nullptr;
  // The index came from the page, so it is checked again against the levels of the selected
  // gameplay.
  if (!gameplay || item.LevelIdx < 0 || item.LevelIdx >= static_cast<int>(gameplay->levels.size())) return;
  // Set first, because SelectedLevel is read right after it.
  hs->SetSelectedLevelIndex(item.LevelIdx);
  LevelPtr level = hs->SelectedLevel();
  if (!level) return;
  // The texture itself is not used; the fetch only has to finish before the scene changes. The
  // menu is passed as owner because the callback holds a plain pointer to it.
  hs->CheckBgExistsReturnTexture(
      level->bg, true, true,
      [menu](const platform::TexturePtr&) { menu->ChangeScene(PLHogMenu::SceneGameplay); }, menu);
}

}  // namespace Velgra::Peeklet
