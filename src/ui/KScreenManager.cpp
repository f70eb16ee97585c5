/*
 * Runs the transitions of the screens found below it. A request goes through SwitchView, which
 * refuses during a transition, to TryShow, which skips a request that changes nothing and may hide
 * the top screen first, and on to ShowView, which picks the tweens, raises the events and updates
 * _showings. InitScreenManager has to come first, as it creates the tweener and the screen list,
 * and UpdateScreenManager must then be called regularly to advance the tweens.
 */
#include "ui/KScreenManager.h"

#include <algorithm>

#include "platform/base/Check.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "util/StringExt.h"

namespace Kibero::UI {

void KScreenManager::InitScreenManager(Kibero::Core::ISceneStarter* sceneStarter) {
  auto screens = platform::FindComponents<KScreen>(gameObject());
  // ShowView dereferences the tweener when a screen has a matching tween, so it must exist before
  // the default screens are shown below.
  _tweener = std::make_unique<Kibero::Tween::CTweenChainer>(transitionType);
  for (KScreen* screen : screens) {
    screen->InitScreen(sceneStarter, *this);
    if (!PEEKLET_CHECK(!GetScreen(screen->id), screen->gameObject()->Path(),
                       fmt::format("a second screen with the id \"{}\" is ignored; give every screen of a "
                                   "manager its own id",
                                   screen->id)))
      continue;
    _screens.emplace_back(screen->id, screen);
  }
  for (IScreenObject* obj : platform::FindComponents<IScreenObject>(gameObject())) {
    obj->InitScreenObject(*this);
    if (std::find(_screenObjects.begin(), _screenObjects.end(), obj) == _screenObjects.end())
      _screenObjects.emplace_back(obj);
  }
  for (auto& [id, ref] : _screens) {
    KScreen* screen = ref.Get();
    if (!screen) continue;
    // TryShow would refuse a default screen that is already active, so ShowView is called directly
    // and its events and tweens still run. The other screens are just deactivated, without a hide
    // event.
    if (screen->isDefault)
      ShowView(*screen, true);
    else
      screen->SetVisible(false);
  }
}

KScreen* KScreenManager::GetScreen(const std::string& screenId) const {
  for (auto& [id, screen] : _screens)
    if (id == screenId) return screen.Get();
  return nullptr;
}

std::vector<KScreen*> KScreenManager::Showings() const {
  std::vector<KScreen*> out;
  // Entries whose screen is gone are left out here but stay in the list until TryShow prunes them.
  for (auto& s : _showings)
    if (KScreen* screen = s.Get()) out.push_back(screen);
  return out;
}

bool KScreenManager::IsTransitioning() const { return _tweener && _tweener->IsPlaying(); }

bool KScreenManager::SwitchView(const std::string& viewId, bool flag) {
  if (IsTransitioning()) return false;
  KScreen* view = GetScreen(viewId);
  if (!PEEKLET_CHECK(view, gameObject()->Path(),
                     fmt::format("no screen has the id \"{}\" (ids are matched exactly); use the id of a "
                                 "screen below this manager",
                                 viewId)))
    return false;
  return TryShow(*view, flag);
}

bool KScreenManager::TryShow(KScreen& view, bool flag) {
  // Asking for the state a screen already has returns false, which also keeps a shown screen from
  // being pushed twice.
  if (view.Visible() == flag) return false;
  // Dead entries must go first, because back() is dereferenced on the next line.
  std::erase_if(_showings, [](const platform::Ref<KScreen>& s) { return !s; });
  // With A shown and B requested, _showings goes from {A} to {} to {B}; with isStackable set it
  // becomes {A, B}.
  if (flag && !isStackable && !_showings.empty()) ShowView(*_showings.back(), false);
  ShowView(view, flag);
  return true;
}

void KScreenManager::ShowView(KScreen& screen, bool flag) {
  const std::string& wanted = flag ? onShowTweenId : onHideTweenId;
  m_selected.clear();
  for (auto* t : screen.Tweens())
    if (StringExt::CompareStandard(t->TweenId(), wanted)) m_selected.push_back(t);

  // The completion callback captures this copy, so the last event still has its id if the screen
  // is destroyed during the tween.
  const std::string id = screen.id;
  // Without a matching tween both moments are raised within this call.
  if (m_selected.empty()) {
    screen.SetVisible(flag);
    if (flag) {
      OnShow.Invoke(ShowEv{id, ShowState::WillShow});
      OnShow.Invoke(ShowEv{id, ShowState::DidShow});
    } else {
      OnHide.Invoke(HideEv{id, HideState::WillHide});
      OnHide.Invoke(HideEv{id, HideState::DidHide});
    }
  } else {
    if (flag) {
      // The screen is activated before its show tween starts, while a hide leaves it active until
      // the tween has finished.
      screen.SetVisible(true);
      OnShow.Invoke(ShowEv{id, ShowState::WillShow});
    } else {
      OnHide.Invoke(HideEv{id, HideState::WillHide});
    }
    platform::Ref<KScreen> ref(&screen);
    _tweener->PlayOnly(m_selected, [this, ref, id, flag] {
      if (!flag) {
        if (KScreen* s = ref.Get()) s->SetVisible(false);
        OnHide.Invoke(HideEv{id, HideState::DidHide});
      } else {
        OnShow.Invoke(ShowEv{id, ShowState::DidShow});
      }
    });
  }
  // The stack lists what is shown: hiding takes that screen out wherever it is.
  if (flag) {
    _showings.emplace_back(&screen);
  } else {
    auto it = std::find(_showings.rbegin(), _showings.rend(), &screen);
    // A reverse iterator's base() is one past its element, so next(it).base() is the element
    // itself. For B in {A, B, C}, it.base() is C and next(it).base() is B.
    if (it != _showings.rend()) _showings.erase(std::next(it).base());
  }
}

void KScreenManager::UpdateScreenManager(float dt) {
  if (_tweener) _tweener->Update(dt);
  for (auto& obj : _screenObjects)
    if (IScreenObject* o = obj.Get()) o->UpdateScreenObject(dt);
  for (auto& [id, screen] : _screens)
    if (KScreen* s = screen.Get()) s->UpdateScreen(dt);
}

}  // namespace Kibero::UI
