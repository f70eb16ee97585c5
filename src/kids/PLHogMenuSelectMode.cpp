/*
 * Turns the ids of the screen's buttons into menu calls and fades the information panel. ShowInfo
 * only sets up the fade; UpdateMenuObject has to run for it to advance.
 */
#include "kids/PLHogMenuSelectMode.h"

#include "kids/Constants.h"
#include "platform/scene/GameObject.h"
#include "util/StringExt.h"

namespace Velgra::Peeklet {

void PLHogMenuSelectMode::InitMenuObject() {
  if (PLHogMenu* menu = MainController()) _sfx = menu->SfxManager;
}

void PLHogMenuSelectMode::UpdateMenuObject(float dt) {
  PLHogMenuScreenBase::UpdateMenuObject(dt);
  if (_twShow) _twShow->Run(dt);
}

void PLHogMenuSelectMode::SelectItem(const std::string& id) {
  PLHogMenu* menu = MainController();
  if (!menu) return;
  // Only "bonus" is special; any other id is passed on as a pack id.
  if (Kibero::StringExt::CompareStandard(id, "bonus"))
    menu->ToBonusLevel();
  else
    menu->SelectNormalHog(id);
}

void PLHogMenuSelectMode::ShowInfo(bool flag) {
  if (auto* sfx = _sfx.Get()) sfx->PlaySound(Constants::SfxTap);
  platform::CanvasGroup* panel = bgInfo.Get();
  if (!panel) return;
  // A panel to be shown is activated before the fade, while one to be hidden stays active until
  // OnDone, or its fade could not be seen.
  if (flag) panel->gameObject()->SetActive(true);
  const float from = flag ? 0.0f : 1.0f, to = flag ? 1.0f : 0.0f;
  // Replacing the tween drops a fade still under way, so an unfinished hide cannot switch off a
  // panel that was just opened again.
  _twShow = std::make_unique<Kibero::Anim::InterpolationFloat>(0.0f, 1.0f, 0.3f);
  platform::Ref<platform::CanvasGroup> target = panel;
  Listen(_twShow->OnLerp, [target, from, to](float t) {
    // When hiding, t = 0.25 gives 1 + 0.25 * (0 - 1) = 0.75.
    if (auto* g = target.Get()) g->SetAlpha(from + t * (to - from));
  });
  Listen(_twShow->OnDone, [target, flag] {
    if (auto* g = target.Get()) g->gameObject()->SetActive(flag);
  });
}

}  // namespace Velgra::Peeklet
