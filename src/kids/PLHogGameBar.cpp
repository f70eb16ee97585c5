/*
 * Builds the bar's entries from the template, one per level object, and finds them again by object
 * id, both for its own listeners and for callers that need an entry's place. Work that can't be
 * done at once, placing the hand and restarting its pulse, is left in flags that UpdateBar handles
 * and clears on a later call.
 */
#include "kids/PLHogGameBar.h"

#include "content/HogSystem.h"
#include "hog/HogGameController.h"
#include "hog/HogGameObject.h"
#include "platform/scene/GameObject.h"

namespace Velgra::Peeklet::Hog {

using Velgra::Hog::GameObjectModel;
using Velgra::Hog::HogGameController;
using Velgra::Hog::HogGameObject;

void PLHogGameBar::InitBar(HogGameController& gc, const std::vector<GameObjectModel>& items) {
  HogGameBarBase::InitBar(gc, items);
  _rt = platform::RectTransform::Of(gameObject());
  for (const GameObjectModel& item : items) {
    platform::GameObject* go =
        itemTemplate && parentItem ? world().Instantiate(itemTemplate, parentItem->gameObject()) : nullptr;
    auto* entry = go ? go->GetComponent<PLHogGameBarItem>() : nullptr;
    // The first entry that can't be made ends the loop, so the bar may hold fewer entries than
    // there are items.
    if (!entry) break;
    entry->InitBarItem(gc, *this);
    entry->SetModel(item);
    _items.push_back(entry);
  }
  if (imgHand && gc.HogSystem() && gc.HogSystem()->SelectedLevelIndex() == 0 && !_items.empty()) {
    // The entries are laid out by the next frame; the hand moves onto the first one then.
    _placeHand = true;
    imgHand->gameObject()->SetActive(false);
  }
  Listen(gc.OnTapHudObject, [this](const GameObjectModel&) {
    if (imgHand) imgHand->gameObject()->SetActive(false);
    _animPulse.reset();
  });
  Listen(gc.OnObjectFound, [this](HogGameObject& obj) {
    if (PLHogGameBarItem* entry = ItemOf(obj.GameModel.Id)) entry->OnObjectFound(obj);
  });
}

PLHogGameBarItem* PLHogGameBar::ItemOf(int id) const {
  for (PLHogGameBarItem* item : _items)
    if (item->Model().Id == id) return item;
  return nullptr;
}

// Entries stay in _items after they are hidden, so the place of an object just found can still be
// read whichever listener ran first.
bool PLHogGameBar::EntryPosition(int id, platform::Vec3& out) const {
  PLHogGameBarItem* item = ItemOf(id);
  if (!item) return false;
  out = item->transform().Position();
  return true;
}

void PLHogGameBar::UpdateBar(float /*dt*/) {
  if (_placeHand && imgHand && !_items.empty()) {
    imgHand->transform().SetPosition(_items.front()->transform().Position());
    _placeHand = false;
  }
  if (_restartPulse) {
    _restartPulse = false;
    PulseHandIndicator();
  }
}

void PLHogGameBar::PulseHandIndicator() {
  if (!imgHand) return;
  Kibero::Anim::PingPongOptions options;
  options.From = 1;
  options.To = 1.05f;
  options.Duration = 0.1f;
  options.Delay = 1.5f;
  options.Count = 4;
  _animPulse = std::make_unique<Kibero::Anim::KAnimPingPong>(options);
  platform::RectTransform* hand = imgHand.Get();
  _pulseSubs[0] = _animPulse->Current.Subscribe([hand](float s) { hand->SetLocalScale({s, s, 1}); });
  // Only a flag is set here, because PulseHandIndicator replaces _animPulse and would destroy the
  // animation while it is still inside its own callback.
  _pulseSubs[1] = _animPulse->OnDone.Subscribe([this] { _restartPulse = true; });
}

}  // namespace Velgra::Peeklet::Hog
