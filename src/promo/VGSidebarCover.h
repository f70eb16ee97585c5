#pragma once
// Marks an object that covers the menus (a box, a prompt, a choice): while it is active, the promo
// sidebar keeps its icons in.
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Velgra::Promo {

class VGPromoSidebar;

class VGSidebarCover : public platform::Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  platform::Ref<VGPromoSidebar> m_sidebar;
};

}  // namespace Velgra::Promo
