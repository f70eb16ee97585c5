/*
 * Fades a screen by running its group alpha from the menu's tick. Show prepares the fade,
 * UpdateMenuObject advances it, and the shown state changes when it ends.
 */
#include "kids/PLHogMenuScreenBase.h"

#include "platform/scene/GameObject.h"

namespace Velgra::Peeklet {

Kibero::Core::ISceneStarter* PLHogMenuScreenBase::SceneStarter() const {
  PLHogMenu* c = MainController();
  return c ? c->SceneStarter : nullptr;
}

void PLHogMenuScreenBase::SetAlpha(float a) {
  if (auto* g = canvasGroup.Get()) g->SetAlpha(a);
}

void PLHogMenuScreenBase::Show(bool flag, bool force) {
  if (force) {
    // Drops a running fade, whose OnDone would otherwise overwrite the forced state later.
    _tw.reset();
    gameObject()->SetActive(flag);
    SetAlpha(flag ? 1.0f : 0.0f);
    m_isShowing = flag;
    return;
  }
  if (flag) gameObject()->SetActive(true);
  // an interrupted fade goes on from where it stands, so nothing jumps
  const float from = _tw ? (canvasGroup ? canvasGroup->Alpha() : (flag ? 0.0f : 1.0f)) : (flag ? 0.0f : 1.0f);
  const float to = flag ? 1.0f : 0.0f;
  // Time shrinks with the distance left: hiding from alpha 0.4 takes 0.4 * 0.25 = 0.1 s.
  const float duration = durationFade * (from > to ? from - to : to - from);
  SetAlpha(from);
  m_fadingIn = flag;
  _tw = std::make_unique<Kibero::Anim::InterpolationFloat>(from, to, duration > 0 ? duration : 0.0001f);
  Listen(_tw->OnLerp, [this](float a) { SetAlpha(a); });
  Listen(_tw->OnDone, [this, flag] {
    // A screen fading out stays active until here, or it would vanish at once.
    gameObject()->SetActive(flag);
    m_isShowing = flag;
  });
}

void PLHogMenuScreenBase::UpdateMenuObject(float dt) {
  if (!_tw) return;
  _tw->Run(dt);
  if (!_tw->IsRunning()) _tw.reset();
}

}  // namespace Velgra::Peeklet
