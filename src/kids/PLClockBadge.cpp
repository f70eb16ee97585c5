/*
 * Switches the badge by the time limit of one pack and mode, worked out anew at each Refresh.
 */
#include "kids/PLClockBadge.h"

#include "content/HogSystem.h"
#include "content/Settings.h"
#include "core/KEngine.h"
#include "platform/scene/GameObject.h"

namespace Velgra::Peeklet {

void PLClockBadge::Refresh() {
  auto* badge = img.Get();
  if (!badge) return;
  Kibero::Core::KEngine* engine = Kibero::Core::KEngine::Instance();
  auto* content = engine ? engine->GetSystem<Velgra::Hog::HogSystem>(false) : nullptr;
  std::string pack = hogId;
  // A hogId that is set wins over the selected pack.
  if (pack.empty() && content)
    if (Velgra::Hog::HogPtr selected = content->SelectedHog()) pack = selected->id;
  // Without the content system the clock counts as on, so IsTimed alone decides.
  const bool clockOff = content && content->PlaysWithoutClock();
  badge->gameObject()->SetActive(!clockOff && Velgra::Hog::Settings::IsTimed(pack, gameplayMode));
}

bool PLClockBadge::Shows() const {
  const auto* badge = img.Get();
  return badge && badge->gameObject()->ActiveSelf();
}

}  // namespace Velgra::Peeklet
