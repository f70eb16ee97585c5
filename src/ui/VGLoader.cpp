/*
 * Drives the row of dots from one interpolation, whose value Step turns into an opacity per dot.
 */
#include "ui/VGLoader.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "util/ColorExt.h"

namespace Velgra {

using Kibero::Anim::InterpolationFloat;
using Kibero::Anim::Timing;

VGLoader::VGLoader()
    : _fromCol(Kibero::ColorExt::HexToColor("#f5f6fa")), _toCol(Kibero::ColorExt::HexToColor("#f5f6fa")) {
  Bind(_lerper);
}

void VGLoader::Show(bool flag, bool blockTaps) {
  m_shown = flag;
  if (loadingCanvas) {
    loadingCanvas->SetEnabled(flag);
    loadingCanvas->gameObject()->SetActive(flag);
  }
  if (tapBlocker) tapBlocker->SetActive(flag && blockTaps);
  if (!flag) return;  // the interpolation keeps running behind the hidden canvas
  auto timing = std::make_shared<Timing>(0.5f, 0.1f, Kibero::Tween::Easing::Linear, -1);
  // Replaces the previous run, so each Show(true) starts the dots afresh.
  _lerper = std::make_unique<InterpolationFloat>(timing, 0.0f, 1.0f, true);
  Listen(_lerper->OnLerp, [this](float cur) { Step(cur); });
}

void VGLoader::Step(float cur) {
  float a = std::clamp(cur, 0.0f, 1.0f);
  for (std::size_t i = 0; i < icons.size(); ++i) {
    if (!icons[i]) continue;
    // Each dot trails the one before by 0.1: at cur 0.35 the first has alpha 0.35, the second 0.25
    // and the fifth 0.
    float alpha = std::clamp(cur - 0.1f * static_cast<float>(i), 0.0f, 1.0f);  // below 0 is unseen
    icons[i]->SetColor(platform::Color::Lerp(_fromCol.WithAlpha(alpha), _toCol.WithAlpha(alpha), a));
  }
}

}  // namespace Velgra
