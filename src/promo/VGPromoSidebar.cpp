/*
 * Builds one item per matching link of a downloaded group and slides the items in or out together.
 * Scene changes, Toggle and direct calls only set IsShowing; its listener and the covers then both
 * go through ApplyToItems, which decides what the items do. Nothing changes IsShowing here before
 * a group has made the sidebar ready.
 */
#include "promo/VGPromoSidebar.h"

#include <algorithm>

#include "core/KEngine.h"
#include "platform/scene/GameObject.h"
#include "promo/VGPromoSystem.h"
#include "promo/VGSidebarCover.h"
#include "promo/VGSidebarItemBase.h"
#include "util/StringExt.h"

namespace Velgra::Promo {

using Kibero::Promo::PromoLinkModel;

void VGPromoSidebar::InitPromoController(VGPromoSystem& system) {
  _system = &system;
  Listen(system.OnGroupDownloaded, [this](Kibero::Promo::PromoGroupModel& g) { OnGroup(g); });
  if (Kibero::Core::KEngine* engine = system.Engine())
    Listen(engine->OnChangeScene,
           [this](const Kibero::Core::KEngine::ChangeSceneEv& ev) { UpdateVisibility(ev.Scene.name); });
  Listen(IsShowing, [this](const bool&) { ApplyToItems(); });
}

void VGPromoSidebar::ApplyToItems() {
  // A cover hides the items without touching IsShowing, so the wanted state survives and comes
  // back when the last cover goes.
  const bool out = IsShowing.Value() && m_covers.empty();
  for (VGSidebarItemBase* item : _items) {
    if (out)
      item->Show(moveDuration);
    else
      item->Hide(moveDuration);
  }
}

void VGPromoSidebar::AddCover(const VGSidebarCover* cover) {
  if (std::find(m_covers.begin(), m_covers.end(), cover) != m_covers.end()) return;
  m_covers.push_back(cover);
  // Only the step from no cover to one changes the outcome; further covers find the items already
  // hidden.
  if (m_covers.size() == 1) ApplyToItems();
}

void VGPromoSidebar::RemoveCover(const VGSidebarCover* cover) {
  // An unknown cover, or one leaving while others remain, changes nothing.
  if (std::erase(m_covers, cover) == 0 || !m_covers.empty()) return;
  ApplyToItems();
}

void VGPromoSidebar::UpdatePromoController(float dt) {
  for (VGSidebarItemBase* item : _items) item->UpdateItem(dt);
}

void VGPromoSidebar::OnGroup(Kibero::Promo::PromoGroupModel& group) {
  Models.clear();
  for (PromoLinkModel& link : group.Links())
    if (Kibero::StringExt::CompareStandard(link.ImageModel.type, type)) Models.push_back(std::move(link));
  platform::GameObject* parent = parentItem ? parentItem->gameObject() : gameObject();
  // Items are created only after Models is complete, because growing the vector could move links
  // already handed to InitItem.
  for (const PromoLinkModel& link : Models) {
    platform::GameObject* go = world().Instantiate(itemTemplate, parent);
    VGSidebarItemBase* item = go ? go->GetComponent<VGSidebarItemBase>() : nullptr;
    if (!item) continue;
    item->InitItem(*this, link);
    _items.push_back(item);
  }
  // Ready must be set first, as UpdateVisibility returns early without it. The active scene is
  // then applied by hand, since the group may arrive after that scene's change event.
  IsReady.Next(true);
  UpdateVisibility(world().ActiveScene().name);
}

void VGPromoSidebar::UpdateVisibility(const std::string& sceneName) {
  if (!IsReady.Value()) return;
  // A case-sensitive substring test: "Menu" and "MenuHiddenObjects" both show the sidebar.
  if (sceneName.find("Menu") != std::string::npos)
    Show();
  else
    Hide();
}

void VGPromoSidebar::Show() {
  if (IsReady.Value()) IsShowing.Next(true);
}

void VGPromoSidebar::Hide() {
  if (IsReady.Value()) IsShowing.Next(false);
}

void VGPromoSidebar::Toggle() {
  if (IsReady.Value()) IsShowing.Next(!IsShowing.Value());
}

bool VGPromoSidebar::ShowsIcons() const {
  if (!IsShowing.Value()) return false;
  // Being out is not enough: with no item holding a picture, the answer is false.
  for (const VGSidebarItemBase* item : _items)
    if (item->HasPicture()) return true;
  return false;
}

void VGPromoSidebar::OpenLink(const PromoLinkModel& link) const {
  if (_system) _system->OpenLink(link.Link());
}

}  // namespace Velgra::Promo
