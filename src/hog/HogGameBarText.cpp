/*
 * Builds the entries from one template in item order and ties them to the controller in both
 * directions. Taps go out through a handler per entry, and finds come in through OnObjectFound,
 * which marks the matching entry and plays an effect on it. Entries are matched to objects by the
 * model's Id.
 */
#include "hog/HogGameBarText.h"

#include "effects/KParticlePool.h"
#include "hog/HogGameController.h"
#include "hog/HogGameObject.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Velgra::Hog {

void HogGameBarText::InitBar(HogGameController& gc, const std::vector<GameObjectModel>& items) {
  HogGameBarBase::InitBar(gc, items);
  if (gc.SceneStarter) _particlePool = gc.SceneStarter->GetController<Kibero::TwoDee::KParticlePool>(false);
  for (const GameObjectModel& item : items) {
    platform::GameObject* go =
        itemTemplate && parentItem ? world().Instantiate(itemTemplate, parentItem->gameObject()) : nullptr;
    auto* entry = go ? go->GetComponent<HogGameBarTextItem>() : nullptr;
    // Every item uses the same template, so one failed build ends the loop; the bar keeps the
    // entries made so far.
    if (!entry) break;
    entry->InitItem(nullptr, item);
    Bind(*entry);
    _items.push_back(entry);
    HogGameController* controller = &gc;
    _taps.push_back(std::make_unique<Kibero::UI::CTapHandler>(
        go, [controller, entry] { controller->TapBarWord(entry->Model()); }));
  }
  Listen(gc.OnObjectFound, [this](HogGameObject& obj) { OnObjectFound(obj); });
}

bool HogGameBarText::EntryPosition(int id, platform::Vec3& out) const {
  for (HogGameBarTextItem* item : _items) {
    if (item->Model().Id != id) continue;
    out = item->transform().Position();
    return true;
  }
  return false;
}

void HogGameBarText::OnObjectFound(HogGameObject& obj) {
  for (HogGameBarTextItem* item : _items) {
    if (item->Model().Id != obj.GameModel.Id) continue;
    item->OnObjectFound(obj);
    if (_particlePool) _particlePool->Activate(particleFound, item->transform().Position());
    // Only the first entry with the Id is marked.
    return;
  }
}

}  // namespace Velgra::Hog
