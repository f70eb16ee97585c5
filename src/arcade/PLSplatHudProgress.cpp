/*
 * Mirrors the controller's scores and remaining time into text labels by listening to its signals,
 * so nothing is polled. A hit starts a flash on the current score: Flash picks the starting
 * colour, the tweener advances in UpdateGameObject, and ApplyFlash turns its progress into scale
 * and colour. Unset labels are skipped.
 */
#include "arcade/PLSplatHudProgress.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "arcade/KArcShootGameController.h"
#include "arcade/KArcShootObjectModel.h"
#include "platform/gui/RectTransform.h"
#include "util/ColorExt.h"

namespace Velgra::Peeklet {

using Kibero::ArcadeShooting::KArcShootGameController;

void PLSplatHudProgress::InitGameObject(KArcShootGameController& gc) {
  _normalColor = Kibero::ColorExt::HexToColor("#fab1a0");
  _bonusColor = Kibero::ColorExt::HexToColor("#a29bfe");
  // Read before any flash can tint the label, because each flash fades back to this colour.
  if (txtCurScore) _initColor = txtCurScore->GetColor();
  // Runs from 0 (full flash) to 1 (at rest) in half a second.
  _tweener = std::make_unique<Kibero::Anim::InterpolationFloat>(std::make_shared<Kibero::Anim::Timing>(0.5f),
                                                                0.0f, 1.0f);
  Listen(_tweener->OnLerp, [this](float t) { ApplyFlash(t); });

  Listen(gc.OnInitGame, [this](const Kibero::ArcadeShooting::InitGameEv& ev) {
    Show(txtHighScore, ev.HighScore);
    Show(txtCurScore, 0);
    if (txtTime) txtTime->SetText(fmt::format("{}", ev.Time));
  });
  Listen(gc.CurrentScore, [this](const int& v) { Show(txtCurScore, v); });
  Listen(gc.HighScore, [this](const int& v) { Show(txtHighScore, v); });
  Listen(gc.OnRemainingTime, [this](float left) {
    // 12.9 and 12.1 both give 12, so the text is rebuilt only when the whole second changes.
    const int whole = static_cast<int>(std::floor(left));
    if (whole == m_shownTime) return;  // the label changes once a second
    m_shownTime = whole;
    Show(txtTime, whole);
  });
  Listen(gc.OnObjectTapped, [this](const Kibero::ArcadeShooting::TappedObjectEv& ev) {
    // A hit without a model flashes in the normal colour.
    Flash(ev.Model && ev.Model->tag == BonusTag ? _bonusColor : _normalColor);
  });
  // a flash cut short by the end would stay frozen on the end screen
  Listen(gc.OnEndGame, [this] { ApplyFlash(1); });
}

void PLSplatHudProgress::UpdateGameObject(float dt) {
  if (_tweener) _tweener->Run(dt);
}

void PLSplatHudProgress::Show(const platform::Ref<platform::Text>& label, int value) {
  if (label) label->SetText(std::to_string(value));
}

void PLSplatHudProgress::Flash(platform::Color from) {
  _flashColor = from;
  _tweener->Start();
  // Shows the full flash at once instead of waiting for the next update; a hit during a flash
  // starts it over.
  ApplyFlash(0);
}

void PLSplatHudProgress::ApplyFlash(float t) {
  if (!txtCurScore) return;
  // The scale falls from 1.1 at t 0 through 1.05 at t 0.5 to 1 at t 1.
  const float s = 1.1f - 0.1f * t;
  if (auto* rt = txtCurScore->gameObject()->GetComponent<platform::RectTransform>())
    rt->SetLocalScale({s, s, 1});
  const platform::Color& a = _flashColor;
  const platform::Color& b = _initColor;
  txtCurScore->SetColor(
      {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t});
}

}  // namespace Velgra::Peeklet
