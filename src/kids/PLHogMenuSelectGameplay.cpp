/*
 * Browses the levels of the selected pack and starts one in the mode of the tapped card. The
 * selected game, gameplay and level index live in PLHogSystem, and this screen keeps no copy.
 * Browsing counts the levels of GameplayNormal, while a card's id picks the gameplay for its done
 * mark and its start. Prev and Next store a new index and then call TrySetBg, which updates the
 * marks, the banner and the background.
 */
#include "kids/PLHogMenuSelectGameplay.h"

#include <algorithm>

#include "kids/PLHogMenuGameplayItem.h"
#include "kids/PLHogSystem.h"
#include "util/Texts.h"

namespace Velgra::Peeklet {

using namespace Velgra::Hog;

void PLHogMenuSelectGameplay::InitMenuObject() {
  // The pool is found before the loop because InitItem copies it into each card.
  if (auto* starter = SceneStarter())
    _particlePool = starter->GetController<Kibero::TwoDee::KParticlePool>(false);
  for (auto& item : items)
    if (auto* i = item.Get()) {
      i->InitItem(*this);
      Bind(*i);
    }
  Bind(_tween);
}

Kibero::Audio::KSfxManager* PLHogMenuSelectGameplay::Sfx() const {
  PLHogMenu* menu = MainController();
  return menu ? menu->SfxManager.Get() : nullptr;
}

void PLHogMenuSelectGameplay::PlayTap() {
  if (PLHogMenu* menu = MainController()) menu->PlayTapSfx();
}

// A forced change stops after the base call: cards, marks and background stay as they are.
void PLHogMenuSelectGameplay::Show(bool flag, bool force) {
  PLHogMenuScreenBase::Show(flag, force);
  if (force) return;
  for (auto& item : items)
    if (auto* i = item.Get()) {
      // Marks are cleared first because RefreshDoneStat skips a card whose mode the pack lacks,
      // and that card would keep the mark of an earlier pack.
      i->SetDone(false).SetSelected(false);
      i->OnShow(flag);
      if (auto* clock = i->clockBadge.Get()) clock->Refresh();
    }
  RefreshDoneStat();
  if (flag) TrySetBg(PLHogMenu::GameplayNormal);
}

void PLHogMenuSelectGameplay::UpdateMenuObject(float dt) { PLHogMenuScreenBase::UpdateMenuObject(dt); }

// Returns 0 when any part of the selection is missing, which makes Prev and Next do nothing.
int PLHogMenuSelectGameplay::ShownLevelCount() const {
  PLHogMenu* menu = MainController();
  PLHogSystem* hs = menu ? menu->HogSystem.Get() : nullptr;
  if (!hs || !hs->SelectedGameplay() || !hs->SelectedGame()) return 0;
  GameplayPtr shown = hs->SelectedGame()->GetGameplay(PLHogMenu::GameplayNormal);
  return shown ? static_cast<int>(shown->levels.size()) : 0;
}

// onDone is called from the picture callback; each early return here drops it without a call.
void PLHogMenuSelectGameplay::TrySetBg(const std::string& gpMode, std::function<void()> onDone) {
  PLHogMenu* menu = MainController();
  PLHogSystem* hs = menu ? menu->HogSystem.Get() : nullptr;
  if (!hs || !hs->SelectedGameplay() || !hs->SelectedGame()) return;
  GameplayPtr gameplay = hs->SelectedGame()->GetGameplay(gpMode);
  if (!gameplay || gameplay->levels.empty()) return;
  // an index left from another pack or a longer gameplay is brought back into this one
  const int index = std::clamp(hs->SelectedLevelIndex(), 0, static_cast<int>(gameplay->levels.size()) - 1);
  // Stored back so that other readers of the selection see the same level: index 7 in a gameplay
  // of 5 levels becomes 4.
  if (index != hs->SelectedLevelIndex()) hs->SetSelectedLevelIndex(index);
  // Runs after the index is corrected, since the marks are looked up by that index.
  RefreshDoneStat();
  const LevelPtr& level = gameplay->levels[static_cast<std::size_t>(index)];
  if (!level) return;
  if (auto* banner = imgBanner.Get())
    // the banner shows the level's title: the current language's own when there is one
    banner->SetSprite(
        platform::Sprite::Load(Kibero::Texts::LocalResource(bannerPath + "/" + level->name, {".png"})));
  // owned by this screen: a picture that arrives after the menu is gone changes nothing
  hs->CheckBgExistsReturnTexture(
      level->bg, true, true,
      [this, onDone = std::move(onDone)](const platform::TexturePtr& texture) {
        if (auto* img = bgImg.Get()) img->SetTexture(texture);
        if (onDone) onDone();
      },
      this);
}

// One level index is checked in each card's own gameplay, so the same level can be done in one
// mode and open in another.
void PLHogMenuSelectGameplay::RefreshDoneStat() {
  PLHogMenu* menu = MainController();
  PLHogSystem* hs = menu ? menu->HogSystem.Get() : nullptr;
  GamePtr game = hs ? hs->SelectedGame() : nullptr;
  if (!game) return;
  for (auto& item : items) {
    PLHogMenuGameplayItem* card = item.Get();
    if (!card) continue;
    GameplayPtr gameplay = game->GetGameplay(card->id);
    if (!gameplay) continue;
    card->SetDone(hs->IsLevelDone(*gameplay, hs->SelectedLevelIndex()));
  }
}

void PLHogMenuSelectGameplay::Prev() {
  PLHogMenu* menu = MainController();
  PLHogSystem* hs = menu ? menu->HogSystem.Get() : nullptr;
  const int count = ShownLevelCount();
  if (!hs || count == 0) return;
  // An index past the end counts as the last level: with 5 levels and a stored 9, the step goes
  // from 4 to 3.
  const int index = std::min(hs->SelectedLevelIndex(), count - 1);
  if (index <= 0) return;
  PlayTap();
  hs->SetSelectedLevelIndex(index - 1);
  TrySetBg(PLHogMenu::GameplayNormal);
}

void PLHogMenuSelectGameplay::Next() {
  PLHogMenu* menu = MainController();
  PLHogSystem* hs = menu ? menu->HogSystem.Get() : nullptr;
  const int count = ShownLevelCount();
  if (!hs || count == 0) return;
  const int index = std::max(hs->SelectedLevelIndex(), 0);
  // Returns before the tap sound, so a press on the last level is silent.
  if (index + 1 >= count) return;
  PlayTap();
  hs->SetSelectedLevelIndex(index + 1);
  TrySetBg(PLHogMenu::GameplayNormal);
}

void PLHogMenuSelectGameplay::SelectItem(PLHogMenuGameplayItem& item) {
  PLHogMenu* menu = MainController();
  PLHogSystem* hs = menu ? menu->HogSystem.Get() : nullptr;
  if (!hs) return;
  // Played before the gameplay is checked, so a card that cannot start still answers the tap.
  PlayTap();
  GamePtr game = hs->SelectedGame();
  GameplayPtr gameplay = game ? game->GetGameplay(item.id) : nullptr;
  if (!gameplay || gameplay->levels.empty()) return;
  hs->SetSelectedGameplay(gameplay);
  const int last = static_cast<int>(gameplay->levels.size()) - 1;
  // The card's gameplay may have fewer levels than the one browsed: index 6 with 4 levels starts
  // level index 3.
  hs->SetSelectedLevelIndex(std::clamp(hs->SelectedLevelIndex(), 0, last));
  item.SetSelected(true);
  // Comes last, when the gameplay and level index are already stored.
  menu->ChangeScene(PLHogMenu::SceneGameplay, false);  // one tap for the card, played above
}

}  // namespace Velgra::Peeklet
