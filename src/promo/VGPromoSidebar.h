#pragma once
// A column of promoted apps' icons, shown in menu scenes and hidden elsewhere. Filled from the
// groups the promo system announces; the menus may show, hide or toggle it once it is ready.
// While anything covers the menus (a VGSidebarCover is active) the icons stay in.
#include <string>
#include <vector>

#include "platform/gui/RectTransform.h"
#include "platform/scene/Component.h"
#include "platform/scene/Links.h"
#include "platform/scene/Ref.h"
#include "platform/scene/World.h"
#include "promo/IPromoController.h"
#include "promo/PromoGroupModel.h"
#include "util/KObservable.h"

namespace Velgra::Promo {

class VGSidebarItemBase;
class VGSidebarCover;

class VGPromoSidebar : public platform::Component, public IPromoController {
 public:
  Kibero::Generic::KObservable<bool> IsShowing{false};
  Kibero::Generic::KObservable<bool> IsReady{false};
  // Links of the last group announced, of the sidebar's picture type.
  std::vector<Kibero::Promo::PromoLinkModel> Models;

  // Scene data.
  std::string type = "icon";
  platform::Template itemTemplate;  // builds one icon: an object with a VGSidebarItemBase
  platform::Ref<platform::RectTransform> parentItem;
  float moveDuration = 0.5f;

  void InitPromoController(VGPromoSystem& system) override;
  void UpdatePromoController(float dt) override;

  // Only while IsReady: publish true, false or the opposite of the current value on IsShowing.
  void Show();
  void Hide();
  void Toggle();

  // Asks the parental gate to open the item's store page.
  void OpenLink(const Kibero::Promo::PromoLinkModel& link) const;
  const std::vector<VGSidebarItemBase*>& Items() const { return _items; }
  // Out, with at least one icon that has its picture (the room the menus keep for it).
  bool ShowsIcons() const;
  // The icons are on the screen: showing, ready, and nothing covers the menus.
  bool IsOut() const { return IsShowing.Value() && !_items.empty() && m_covers.empty(); }
  void AddCover(const VGSidebarCover* cover);
  void RemoveCover(const VGSidebarCover* cover);

 private:
  void OnGroup(Kibero::Promo::PromoGroupModel& group);
  void UpdateVisibility(const std::string& sceneName);
  void ApplyToItems();

  platform::Lasting<VGPromoSystem> _system = nullptr;
  std::vector<platform::Child<VGSidebarItemBase>> _items;
  std::vector<platform::Ref<const VGSidebarCover>> m_covers;
};

}  // namespace Velgra::Promo
