#include "kids/PLHogMenuSelectHog.h"

#include "kids/Constants.h"
#include "kids/PLHogMenuHogItem.h"
#include "kids/PLHogSystem.h"
#include "platform/scene/GameObject.h"

namespace Velgra::Peeklet {

void PLHogMenuSelectHog::Show(bool flag, bool force) {
  PLHogMenuScreenBase::Show(flag, force);
  if (flag)
    if (auto* rt = root.Get()) rt->SetAnchoredPosition({rt->AnchoredPosition().x, -100});
}

void PLHogMenuSelectHog::InitMenuObject() {
  if (PLHogMenu* menu = MainController()) Listen(menu->OnStarted, [this] { BuildList(); });
}

void PLHogMenuSelectHog::UpdateMenuObject(float dt) {
  PLHogMenuScreenBase::UpdateMenuObject(dt);
  for (auto& item : _items)
    if (auto* i = item.Get()) i->UpdateCategory(dt);
}

void PLHogMenuSelectHog::BuildList() {
  PLHogMenu* menu = MainController();
  PLHogSystem* hs = menu ? menu->HogSystem.Get() : nullptr;
  platform::GameObject* parent = root ? root->gameObject() : nullptr;
  if (!hs || !parent || !itemTemplate) return;
  for (auto& item : _items)
    if (auto* i = item.Get()) world().Destroy(i->gameObject());
  _items.clear();
  std::vector<platform::GameObject*> fixed;
  for (std::size_t i = 0; i < parent->ChildCount(); ++i) fixed.push_back(parent->Child(i));

  int idx = 0;
  for (const Velgra::Hog::HogPtr& hog : hs->GetHogs(Constants::DefaultHogId)) {
    if (!hog) continue;
    platform::GameObject* go = world().Instantiate(itemTemplate, parent);
    auto* item = go ? go->GetComponentInChildren<PLHogMenuHogItem>(true) : nullptr;
    if (!item) continue;
    go->SetName(go->Name() + "_" + hog->id);  // "Pack_park": each pack has its own path
    item->InitItem(*this, hog, Thumbnail(hog->thumbnail, *item), idx++, hs->IsHogDone(*hog));
    _items.emplace_back(item);
  }
  for (platform::GameObject* go : fixed) go->SetAsLastSibling();
}

platform::SpritePtr PLHogMenuSelectHog::Thumbnail(const std::string& name, PLHogMenuHogItem& item) {
  PLHogMenu* menu = MainController();
  PLHogSystem* hs = menu->HogSystem.Get();
  if (auto sprite = platform::Sprite::Load(menu->btnResourcePath + "/" + name)) return sprite;
  if (auto sprite = hs->GetThumbnail(name)) return sprite;
  // held by the item: a picture that arrives after the list is gone changes nothing
  platform::Ref<PLHogSystem> system = hs;
  item.Listen(hs->OnThumbnailDownloaded, [&item, system, name](const std::string& arrived) {
    if (arrived != name) return;
    if (PLHogSystem* s = system.Get()) item.SetSprite(s->GetThumbnail(name));
  });
  hs->CheckThumbnailExists(name);
  return nullptr;
}

}  // namespace Velgra::Peeklet
