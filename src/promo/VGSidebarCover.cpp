/*
 * Adds the cover to the promo sidebar's list on enabling and takes it off on disabling; with no
 * sidebar found it does nothing.
 */
#include "promo/VGSidebarCover.h"

#include "core/KEngine.h"
#include "promo/VGPromoSidebar.h"
#include "promo/VGPromoSystem.h"

namespace Velgra::Promo {

void VGSidebarCover::OnEnable() {
  Kibero::Core::KEngine* engine = Kibero::Core::KEngine::Instance();
  auto* promo = engine ? engine->GetSystem<VGPromoSystem>(false) : nullptr;
  m_sidebar = promo ? promo->GetController<VGPromoSidebar>() : nullptr;
  if (auto* sidebar = m_sidebar.Get()) sidebar->AddCover(this);
}

// Uses the sidebar found on enabling, so the cover leaves the list it joined.
void VGSidebarCover::OnDisable() {
  if (auto* sidebar = m_sidebar.Get()) sidebar->RemoveCover(this);
  m_sidebar = nullptr;
}

}  // namespace Velgra::Promo
