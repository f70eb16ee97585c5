/*
 * Waits for the controller's item list, clones the first usable bar variant of the configured type
 * under the parent, and from then on passes it every update. Until a bar exists, updates do
 * nothing.
 */
#include "hog/HogGameBarCreator.h"

#include "hog/HogGameController.h"
#include "platform/scene/GameObject.h"

namespace Velgra::Hog {

void HogGameBarCreator::InitControllerObj(HogGameController& gc) {
  _gc = &gc;
  Listen(gc.OnInitItems, [this](const std::vector<GameObjectModel>& items) { CreateBar(items); });
}

void HogGameBarCreator::CreateBar(const std::vector<GameObjectModel>& items) {
  const GameBarType type = _gc->GameBarConfig().Type;
  for (const BarVariant& variant : variants) {
    // A variant without a template is passed over, so a later one of the same type can still be
    // used.
    if (variant.type != type || !variant.bar || !parentBar) continue;
    platform::GameObject* go = world().Instantiate(variant.bar, parentBar->gameObject());
    _bar = go ? go->GetComponent<HogGameBarBase>() : nullptr;
    if (!_bar) return;
    go->SetName("");
    _bar->InitBar(*_gc, items);
    return;
  }
}

void HogGameBarCreator::UpdateControllerObj(float dt) {
  if (_bar) _bar->UpdateBar(dt);
}

}  // namespace Velgra::Hog
