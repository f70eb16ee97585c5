/*
 * Builds the pack cards when the menu reports its start and fills in thumbnails that come later.
 * BuildList puts each card without a picture into _pending, and CheckPendingThumbnails removes it
 * once the picture is found. That check is reached both from the download event and from the
 * screen's tick.
 */
#include "kids/PLHogMenuSelectHog.h"

#include "kids/Constants.h"
#include "kids/PLHogMenuHogItem.h"
#include "kids/PLHogSystem.h"
#include "platform/scene/GameObject.h"
#include "util/Texts.h"

namespace Velgra::Peeklet {

void PLHogMenuSelectHog::Show(bool flag, bool force) {
  PLHogMenuScreenBase::Show(flag, force);
  // Each show puts the list back at y -100, wherever it was scrolled to, and keeps its x.
  if (flag)
    if (auto* rt = root.Get()) rt->SetAnchoredPosition({rt->AnchoredPosition().x, -100});
}

void PLHogMenuSelectHog::InitMenuObject() {
  // BuildList removes the cards it made before, so a repeated OnStarted replaces the list and does
  // not extend it.
  if (PLHogMenu* menu = MainController()) Listen(menu->OnStarted, [this] { BuildList(); });
}

void PLHogMenuSelectHog::UpdateMenuObject(float dt) {
  PLHogMenuScreenBase::UpdateMenuObject(dt);
  if (_pending.empty()) return;
  m_pendingClock += dt;
  if (m_pendingClock < 0.5f) return;
  // The remainder is dropped, so a 2 s frame causes one check and not four.
  m_pendingClock = 0;
  CheckPendingThumbnails();
}

void PLHogMenuSelectHog::CheckPendingThumbnails() {
  PLHogMenu* menu = MainController();
  PLHogSystem* hs = menu ? menu->HogSystem.Get() : nullptr;
  if (!hs) return;
  // An entry leaves when its card is gone or its picture is set; without a picture it stays for
  // the next check.
  std::erase_if(_pending, [hs](auto& entry) {
    PLHogMenuHogItem* item = entry.first.Get();
    if (!item) return true;
    auto sprite = hs->GetThumbnail(entry.second);
    if (!sprite) return false;
    item->SetSprite(std::move(sprite));
    return true;
  });
}

void PLHogMenuSelectHog::BuildList() {
  PLHogMenu* menu = MainController();
  PLHogSystem* hs = menu ? menu->HogSystem.Get() : nullptr;
  platform::GameObject* parent = root ? root->gameObject() : nullptr;
  if (!hs || !parent || !itemTemplate) return;
  for (auto& item : _items)
    if (auto* i = item.Get()) world().Destroy(i->gameObject());
  _items.clear();
  _pending.clear();
  // Taken before any new card exists, so it holds just the objects that must end up behind the
  // cards.
  std::vector<platform::GameObject*> fixed;
  for (std::size_t i = 0; i < parent->ChildCount(); ++i) fixed.push_back(parent->Child(i));

  int idx = 0;
  for (const Velgra::Hog::HogPtr& hog : hs->GetHogs(Constants::DefaultHogId)) {
    if (!hog) continue;
    platform::GameObject* go = world().Instantiate(itemTemplate, parent);
    auto* item = go ? go->GetComponentInChildren<PLHogMenuHogItem>(true) : nullptr;
    if (!item) continue;
    go->SetName(go->Name() + "_" + hog->id);  // "Pack_park": each pack has its own path
    platform::SpritePtr sprite = Thumbnail(hog->thumbnail);
    // idx grows only for cards really made, so a skipped pack leaves no gap in the pop-in delays.
    item->InitItem(*this, hog, sprite, idx++, hs->IsHogDone(*hog));
    Bind(*item);
    _items.emplace_back(item);
    if (!sprite) _pending.emplace_back(item, hog->thumbnail);
  }
  // Moving them in order keeps their order: A, B, card1, card2 becomes card1, card2, A, B.
  for (platform::GameObject* go : fixed) go->SetAsLastSibling();
  if (_pending.empty()) return;
  // after the items are set up: a download may end at once
  Listen(hs->OnThumbnailDownloaded, [this](const std::string&) { CheckPendingThumbnails(); });
  // Loops over a copy, because a download that ends at once erases entries from _pending during
  // the loop.
  for (auto& [item, name] : std::vector(_pending)) hs->CheckThumbnailExists(name);
}

// Needs a menu with a HogSystem; BuildList has checked both before it calls this.
platform::SpritePtr PLHogMenuSelectHog::Thumbnail(const std::string& name) const {
  PLHogMenu* menu = MainController();
  // a built-in card shows the pack's name: the current language's own card when there is one
  const std::string builtIn =
      Kibero::Texts::LocalResource(menu->btnResourcePath + "/" + name, {".png", ".jpg"});
  if (auto sprite = platform::Sprite::Load(builtIn)) return sprite;
  return menu->HogSystem->GetThumbnail(name);
}

}  // namespace Velgra::Peeklet
