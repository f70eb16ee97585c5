/*
 * Sets a rectangle's right offset at start and again whenever the sidebar's showing state changes.
 */
#include "kids/PLSidebarRoom.h"

#include "core/KEngine.h"
#include "promo/VGPromoSidebar.h"
#include "promo/VGPromoSystem.h"

namespace Velgra::Peeklet {

void PLSidebarRoom::Start() {
  Kibero::Core::KEngine* engine = Kibero::Core::KEngine::Instance();
  auto* promo = engine ? engine->GetSystem<Velgra::Promo::VGPromoSystem>(false) : nullptr;
  auto* sidebar = promo ? promo->GetController<Velgra::Promo::VGPromoSidebar>() : nullptr;
  Apply(sidebar && sidebar->ShowsIcons());
  if (sidebar) Listen(sidebar->IsShowing, [this, sidebar](const bool&) { Apply(sidebar->ShowsIcons()); });
}

void PLSidebarRoom::Apply(bool icons) {
  if (!rect) return;
  platform::Vec2 offset = rect->OffsetMax();
  // The offset counts from the parent's right edge, so inward is negative: a room of 240 gives x =
  // -240. The vertical offset is kept.
  offset.x = icons ? -room : -margin;
  rect->SetOffsetMax(offset);
}

}  // namespace Velgra::Peeklet
