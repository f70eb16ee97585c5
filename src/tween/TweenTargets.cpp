#include "tween/TweenTargets.h"

#include <cmath>
#include <string>

#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/SpriteRenderer.h"
#include "platform/gui/Text.h"
#include "platform/scene/GameObject.h"

namespace Kibero::Tween {

float ReadRotation(float localDegrees) {
  float r = std::fmod(localDegrees, 360.0f);
  if (r < 0) r += 360.0f;
  return r > 180.0f ? r - 360.0f : r;
}

TargetRectTransform::TargetRectTransform(platform::GameObject* go)
    : m_rect(platform::RectTransform::Of(go)) {}

TweenMoveData& TargetRectTransform::GetTargetData(TweenMoveData& data) {
  data.TargetData = TweenValues(m_rect->AnchoredPosition());
  return data;
}
void TargetRectTransform::SetTargetData(const TweenMoveData& data) {
  m_rect->SetAnchoredPosition(data.TargetData.ToVec2());
}
TweenRotationData& TargetRectTransform::GetTargetData(TweenRotationData& data) {
  data.TargetData = TweenValues(ReadRotation(m_rect->gameObject()->transform().LocalRotation()));
  return data;
}
void TargetRectTransform::SetTargetData(const TweenRotationData& data) {
  m_rect->gameObject()->transform().SetLocalRotation(data.TargetData.At(0));
}
TweenScaleData& TargetRectTransform::GetTargetData(TweenScaleData& data) {
  data.TargetData = TweenValues(m_rect->LocalScale().xy());
  return data;
}
void TargetRectTransform::SetTargetData(const TweenScaleData& data) {
  m_rect->SetLocalScale({data.TargetData.At(0), data.TargetData.At(1), 0.0f});
}

template <typename Widget>
ColorTarget<Widget>::ColorTarget(platform::GameObject* go, bool clampAlpha)
    : m_widget(go->GetComponent<Widget>()), m_clampAlpha(clampAlpha) {}
template <typename Widget>
TweenFadeData& ColorTarget<Widget>::GetTargetData(TweenFadeData& data) {
  data.TargetData = TweenValues(m_widget->Alpha());
  return data;
}
template <typename Widget>
void ColorTarget<Widget>::SetTargetData(const TweenFadeData& data) {
  const float alpha = data.TargetData.At(0);
  m_widget->SetAlpha(m_clampAlpha ? platform::Clamp01(alpha) : alpha);
}
template <typename Widget>
TweenColorData& ColorTarget<Widget>::GetTargetData(TweenColorData& data) {
  data.TargetData = TweenValues(m_widget->GetColor());
  return data;
}
template <typename Widget>
void ColorTarget<Widget>::SetTargetData(const TweenColorData& data) {
  platform::Color c = m_widget->GetColor();
  float* parts[] = {&c.r, &c.g, &c.b, &c.a};
  for (std::size_t i = 0; i < data.TargetData.size() && i < 4; ++i) *parts[i] = data.TargetData[i];
  m_widget->SetColor(c);
}
template class ColorTarget<platform::Image>;
template class ColorTarget<platform::Text>;
template class ColorTarget<platform::SpriteRenderer>;

TargetImage::TargetImage(platform::GameObject* go) : TargetRectTransform(go), ColorTarget(go, true) {}
TargetText::TargetText(platform::GameObject* go) : ColorTarget(go, false) {}
TargetSpriteRenderer::TargetSpriteRenderer(platform::GameObject* go) : ColorTarget(go, false) {}

TargetCanvasGroup::TargetCanvasGroup(platform::GameObject* go)
    : m_group(go->GetComponent<platform::CanvasGroup>()) {
  if (!m_group) m_group = go->AddComponent<platform::CanvasGroup>();
}
TweenFadeData& TargetCanvasGroup::GetTargetData(TweenFadeData& data) {
  data.TargetData = TweenValues(m_group->Alpha());
  return data;
}
void TargetCanvasGroup::SetTargetData(const TweenFadeData& data) {
  const float alpha = data.TargetData.At(0);
  m_group->SetAlpha(alpha);
  m_group->SetInteractable(alpha >= 1.0f);
  m_group->SetBlocksRaycasts(alpha >= 1.0f);
}

TweenNumberData& TargetText::GetTargetData(TweenNumberData& data) { return data; }
void TargetText::SetTargetData(const TweenNumberData& data) {
  // Whole number, halves away from zero; never "-0".
  const long n = std::lround(data.TargetData.At(0));
  m_widget->SetText(std::to_string(n));
}

TargetTransform::TargetTransform(platform::GameObject* go) : m_transform(&go->transform()) {}

TweenMoveData& TargetTransform::GetTargetData(TweenMoveData& data) {
  data.TargetData = TweenValues(m_transform->Position().xy());
  return data;
}
void TargetTransform::SetTargetData(const TweenMoveData& data) {
  m_transform->SetPosition({data.TargetData.At(0), data.TargetData.At(1), 0.0f});
}
TweenScaleData& TargetTransform::GetTargetData(TweenScaleData& data) {
  data.TargetData = TweenValues(m_transform->LocalScale().xy());
  return data;
}
void TargetTransform::SetTargetData(const TweenScaleData& data) {
  m_transform->SetLocalScale({data.TargetData.At(0), data.TargetData.At(1), 0.0f});
}

}  // namespace Kibero::Tween
